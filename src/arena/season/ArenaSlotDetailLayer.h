#pragma once

#include <functional>

#include "core/model/Season.h"
#include "core/ui/ApiClient.h"
#include "core/ui/PagedDialog.h"

namespace lumora {

/// The season of one arena machine: a page with the time left and the awards, and a page with the ranking. Each
/// opening asks the server for both anew.
class ArenaSlotDetailLayer : public PagedDialog {
public:
    [[nodiscard]] static ArenaSlotDetailLayer* createWithId(SceneId id) {
        return engine::make<ArenaSlotDetailLayer>(id);
    }

    explicit ArenaSlotDetailLayer(SceneId id);
    bool init() override;

private:
    void _loadRuleData();
    void _loadRankData();
    void _load(const char* endpoint, std::function<void(const Json& detail)> take);
    void _refreshRuleData();
    void _refreshRankData();

    engine::Ref<Season> _season = Season::create();
    ApiClient _api{*this};
};

} // namespace lumora

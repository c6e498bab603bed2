#pragma once

#include "arena/lobby/ArenaSlotIconLayer.h"
#include "core/ui/ApiClient.h"
#include "core/ui/Toasts.h"
#include "hall/lobby/LobbyLayer.h"

namespace lumora {

/// The arena hall: a row with a tile for each tournament machine. A tile's upper area leads to its table. Its lower
/// area opens the season, or first claims the last season's award while one waits.
class GameArenaScene : public LobbyLayer {
public:
    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<GameArenaScene>()); }

    bool init() override;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

private:
    void _refreshData();
    void _addTile(const Slot& slot);
    void _enterTable(const ArenaSlotIconLayer& tile);
    void _openSeason(ArenaSlotIconLayer& tile);
    void _claimAward(ArenaSlotIconLayer& tile);
    void _takeAward(ArenaSlotIconLayer& tile, const Json& detail);
    static void _backAction();

    ApiClient _api{*this};
    LoadingToast _loadingToast;
};

} // namespace lumora

#pragma once

#include "core/ui/ApiClient.h"
#include "core/ui/Toasts.h"
#include "hall/levels/LevelCard.h"

namespace lumora {

/// "NEXT LEVEL": the XP still missing, and what the server says lies ahead. It opens only when that has come.
class NextLevelDialogLayerEx : public LevelCard {
public:
    [[nodiscard]] static NextLevelDialogLayerEx* create() { return engine::make<NextLevelDialogLayerEx>(); }

    bool init() override;

protected:
    void onEnter() override;

private:
    void _showNextLevel(const Json& detail);

    LoadingToast _loadingToast;
    ApiClient _api{*this};
};

} // namespace lumora

#pragma once

#include "core/ui/ObserverDialog.h"

namespace lumora {

class BaseProfileLayer;

/// The seven-day login award. Once today's is collected, chips fly from its cell to the top bar and the dialog closes
/// itself; the bar's figures are its opener's to refresh.
class DailyBonusDialogLayer : public ObserverDialog {
    /// Where the chips fly to. Without one, collecting closes the dialog at once.
    LUMORA_PROPERTY(BaseProfileLayer*, baseProfileLayer, BaseProfileLayer);

    [[nodiscard]] static DailyBonusDialogLayer* create() { return engine::make<DailyBonusDialogLayer>(); }

    DailyBonusDialogLayer() : ObserverDialog("DailyBonusNode.csb") {}
    bool init() override;

protected:
    void onExit() override { _stopClinking(); }

private:
    void _stampReceived(int day);
    void _collect();
    void _collectAnimation();
    void _showChipAwardAnimation();
    void _stopClinking();

    engine::Button* _collectButton = nullptr;
    bool _areChipsFlying = false;
};

} // namespace lumora

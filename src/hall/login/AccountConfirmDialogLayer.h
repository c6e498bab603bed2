#pragma once

#include <functional>
#include <string_view>

#include "core/model/Player.h"
#include "core/ui/DialogBaseLayer.h"

namespace lumora {

/// "WELCOME BACK": shows the account behind a Facebook login and asks whether to switch to it. Only its two buttons
/// close it.
class AccountConfirmDialogLayer : public DialogBaseLayer {
    LUMORA_PROPERTY(engine::Ref<Player>, player, Player);

    [[nodiscard]] static AccountConfirmDialogLayer* createWithPlayer(Player* player) {
        return engine::make<AccountConfirmDialogLayer>(player);
    }

    explicit AccountConfirmDialogLayer(Player* player) : _player(player) {}
    bool init() override;

    void onYes(std::function<void()> callback) { _yesCallback = std::move(callback); }
    void onNo(std::function<void()> callback) { _noCallback = std::move(callback); }

private:
    struct Balance;

    void _addHeading();
    void _addPortrait(const engine::Node& ring);
    void _addBalance(const Balance& balance, int amount, float x);
    void _addButton(std::string_view title, float x, const std::function<void()>& callback);

    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
    engine::Node* _strip = nullptr;
};

} // namespace lumora

#pragma once

#include "core/platform/Facebook.h"
#include "core/ui/ApiClient.h"
#include "core/ui/Toasts.h"

namespace lumora {

/// The first screen of a player without a stored account. Both ways in, as a guest and with Facebook, store the account
/// and go on to the hall.
class LoginScene : public engine::Layer, public Observer {
public:
    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<LoginScene>()); }

    bool init() override;

    void OnNotify(int source, int type, const std::string& text) override;

protected:
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

private:
    void _askFacebook();
    void _register();
    void _fbLogin();
    void _logIn(std::string endpoint, std::string body);
    void _showLoadingToast();

    LoadingToast _loadingToast;
    ExitQuestion _exitQuestion;
    ApiClient _api{*this};
};

} // namespace lumora

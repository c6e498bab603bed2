#pragma once

#include <string>

#include "core/platform/Facebook.h"
#include "core/ui/ApiClient.h"

namespace lumora {

/// Binds a Facebook login to the current account. It is pushed over the running scene, and ends either by popping
/// itself, with nothing changed, or by restarting the game: with the account bound, or switched to the one that this
/// Facebook user already has.
class FBLoginLoadingScene : public engine::Layer, public Observer {
public:
    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<FBLoginLoadingScene>()); }

    bool init() override;

    void OnNotify(int source, int type, const std::string& text) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void _fbLogin(const std::string& fbToken);
    void _offerSwitch(const Json& otherAccount, const std::string& fbToken);
    static void _backAction();

    ApiClient _api{*this};
};

} // namespace lumora

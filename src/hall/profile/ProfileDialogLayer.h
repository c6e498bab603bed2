#pragma once

#include <string>

#include "core/model/Player.h"
#include "core/ui/ApiClient.h"
#include "hall/profile/ProfileCard.h"

namespace lumora {

/// Another player's card, to like or to report them. It acts only on the replies to its own requests.
class ProfileDialogLayer : public ProfileCard, public HttpObserver {
public:
    [[nodiscard]] static ProfileDialogLayer* createWithPlayer(Player* player) {
        return engine::make<ProfileDialogLayer>(player);
    }

    explicit ProfileDialogLayer(Player* player) : _player(player) {}
    bool init() override;

    [[nodiscard]] Player* getPlayer() const { return _player.get(); }
    void setPlayer(Player* player) { _player = player; }

    void OnNotify(const std::string& tag, const engine::HttpResponse& response) override;

private:
    void _like();
    void _showLikes();
    void _confirmReport();
    void _report();
    void _send(ApiCall call);

    engine::Ref<Player> _player;
    ApiClient _api{*this};
};

} // namespace lumora

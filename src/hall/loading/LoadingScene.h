#pragma once

// Every move from one scene to another goes through the loading scene. It waits for three things at once: the
// target's resources, its server data, and for an arena table the connection. Then it replaces itself with the target.
//
// A stored account skips the login, and a target that has no scene leads to the hall.

#include "core/model/SceneId.h"
#include "core/net/WebSocketDelegate.h"
#include "core/ui/ApiClient.h"
#include "hall/loading/Preloader.h"

namespace lumora {

class LoadingScene : public engine::Layer, public WebSocketDelegate {
public:
    /// `purge` drops what the caches hold and nothing uses any more.
    [[nodiscard]] static engine::Scene* createScene(SceneId from, SceneId to, bool purge);
    [[nodiscard]] static LoadingScene* create(SceneId from, SceneId to, bool purge) {
        return engine::make<LoadingScene>(from, to, purge);
    }

    LoadingScene(SceneId from, SceneId to, bool purge) : _from(from), _to(to), _purges(purge) {}
    bool init() override;

    bool onOpen(engine::WebSocket& socket) override;
    bool onMessage(engine::WebSocket& socket, const engine::WebSocket::Message& message) override;
    bool onClose(engine::WebSocket& socket) override;
    bool onError(engine::WebSocket& socket, engine::WebSocket::Error error) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void _jumpNextLetter();
    void _loadData();
    void _requestList(const char* endpoint, void (*take)(const Json& detail));
    void _loadSocket();
    void _reconnectOrGiveUp();
    void _takeJoinReply(const Json& detail);
    void _showSocketBox(const MessageBox& box);
    void _update();
    void _loadDone();
    void _backAction();
    void _goTo(SceneId scene);

    SceneId _from;
    SceneId _to;
    bool _purges;
    bool _isDataPending = false;
    bool _isSocketPending = false;
    int _retries = 0;
    Preloader _preloader{*this};
    ApiClient _api{*this};
    engine::Label* _loadingLabel = nullptr;
    int _nextLetter = 0;
    engine::Weak<DialogLayer> _socketBox;
};

/// How a scene leaves: removes all HTTP observers and has a loading scene take its place.
void leaveFor(SceneId from, SceneId to, bool purge = false);

/// After the stored account has changed: drops every scene and begins again as at start-up.
void restartGame();

} // namespace lumora

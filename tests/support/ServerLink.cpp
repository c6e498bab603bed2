/*
 * Joins the game's fake transports to a server object in the same process. A hook before each
 * frame first answers the pending HTTP requests, then carries socket frames to the server, lets it
 * tick, and delivers what it has queued in _toClient. Both ways to the client ask _mayPass() and
 * run through the edit hooks, so a test can stall or falsify them. signIn() and ask() bypass all
 * that and call the server directly.
 */
#include "support/ServerLink.h"

#include "core/model/DataManager.h"
#include "core/net/ApiRequest.h"
#include "core/net/Replies.h"
#include "core/net/ServerAddress.h"
#include "engine/io/Files.h"

namespace support {

using namespace engine;
using namespace lumora;

ServerLink::ServerLink(Harness& harness, server::Welcome welcome, std::uint64_t seed)
    : _harness(harness),
      _server({.pictureFolder = installedResourceFolder("lumorastar") + "/server",
               .seed = seed,
               .clock = wallClock,
               .welcome = welcome}) {
    _harness.beforeEachFrame([this] {
        _serveRequests();
        _serveSocket();
    });
}

ServerLink::~ServerLink() {
    // The hook captures this, so it must not outlive the link.
    _harness.beforeEachFrame({});
}

void ServerLink::signIn() {
    const Json guest = Json::parse(ask("user/register"))["detail"];
    Account& account = currentAccount();
    // Id and token go in first, because the profile below is asked for with the client's token.
    account.setId(std::to_string(guest["id"].asInt()));
    account.setToken(guest["token"].asText());
    DataManager::getInstance()->createAccount();

    const Json profile = Json::parse(ask("user/singleMachineList"))["detail"]["profile"];
    account.setName(profile["name"].asText());
    account.setAvatar(profile["avatar"].asText());
    takeLevel(profile);
    takeChips(profile);
    takeCoins(profile);
}

std::string ServerLink::ask(std::string_view endpoint, std::string_view moreFields) {
    return _server.post("/" + std::string(endpoint), tokenForm() + std::string(moreFields), serverAddress().baseUrl)
        .body;
}

HttpResponse ServerLink::_respond(const HttpRequest& request) {
    const std::string& baseUrl = serverAddress().baseUrl;
    if (!request.url.starts_with(baseUrl)) {
        return {.error = "no such host"};
    }
    const std::string path = request.url.substr(baseUrl.size() - 1);
    auto reply = request.method == HttpMethod::Post ? _server.post(path, request.body, baseUrl) : _server.get(path);
    return {.request = request, .status = reply.status, .body = std::move(reply.body)};
}

void ServerLink::_serveRequests() {
    for (const HttpRequest& request : _harness.server.allPending()) {
        // Asked again for each request, so letsThrough can stop in the middle. The rest stay
        // pending for a later frame.
        if (!_mayPass()) {
            return;
        }
        HttpResponse response = _respond(request);
        if (editResponse) {
            editResponse(response);
        }
        _harness.server.answer(0, std::move(response));
    }
}

void ServerLink::_serveSocket() {
    FakeServer& fake = _harness.server;
    // Another socket count means that the client has since opened a new socket, even if that one
    // is open by now.
    if (_connection && (fake.socketCount() != _socketNumber || !fake.isSocketOpen())) {
        _server.disconnect(*std::exchange(_connection, std::nullopt));
        // Comes after the disconnect, so that whatever the server queues while disconnecting is
        // dropped too.
        _toClient.clear();
    }
    if (fake.isSocketConnecting() && _mayPass()) {
        _accept();
    }
    // Frames are taken even without a connection and then dropped, so they cannot reach a later
    // one.
    for (const std::string& frame : fake.takeFrames()) {
        if (_connection) {
            _server.receive(*_connection, frame);
        }
    }
    // The server's time goes on during a stall. What it sends meanwhile waits in _toClient, in
    // order.
    _server.tick();
    for (; !_toClient.empty() && _mayPass(); _toClient.pop_front()) {
        if (editFrame && _toClient.front().kind == SocketEvent::Kind::Message) {
            editFrame(_toClient.front().message.data);
        }
        fake.postSocketEvent(std::move(_toClient.front()));
    }
}

void ServerLink::_accept() {
    // Remembered so that _serveSocket() can tell this socket from a later one.
    _socketNumber = _harness.server.socketCount();
    _harness.server.postSocketEvent({SocketEvent::Kind::Opened});
    _connection = _server.connect({
        .baseUrl = serverAddress().baseUrl,
        .send =
            [this](std::string frame) {
                _toClient.push_back({SocketEvent::Kind::Message, {std::move(frame)}});
            },
        .close = [this] { _toClient.push_back({SocketEvent::Kind::Closed}); },
    });
}

} // namespace support

/*
 * Joins the request handlers, the arena and the pictures behind one object. Posts go to
 * answerRequest with the shared World, gets go to the picture folder, and socket events and ticks
 * go to the Arena, which is built on that same World. Posts and tables thus share one database,
 * one random source and one clock.
 */
#include "server/GameServer.h"

#include <fmt/core.h>

#include "server/Pictures.h"
#include "server/api/Api.h"
#include "server/arena/Arena.h"

namespace server {
namespace {

Time systemTime() {
    return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

HttpReply found(std::optional<std::string> body, std::string_view contentType) {
    constexpr int kNotFound = 404;
    // A missing body becomes a 404, for posts and gets alike.
    return body ? HttpReply{.contentType = contentType, .body = std::move(*body)}
                : HttpReply{.status = kNotFound, .contentType = "text/plain", .body = "Not found.\n"};
}

} // namespace

struct GameServer::Parts {
    explicit Parts(const Options& options)
        : world{Database(options.dataFolder), Random(options.seed ? *options.seed : std::random_device()()),
                options.clock ? options.clock : systemTime, options.welcome},
          pictureFolder(options.pictureFolder) {}

    // Declared before the arena, which is built from it and must be destroyed first.
    World world;
    Arena arena{world};
    std::string pictureFolder;
    std::optional<StartFailure> failure;
};

GameServer::GameServer(const Options& options) : _parts(std::make_unique<Parts>(options)) {
    // The failure is kept rather than thrown: the object still gets built, so its owner has to ask
    // failure().
    if (const std::string& error = _parts->world.database.openError(); !error.empty()) {
        _parts->failure = {
            fmt::format("Cannot keep the server's data in {} ({}): choose another folder with --data-dir.",
                        options.dataFolder, error)};
    }
}

GameServer::~GameServer() = default;

const std::optional<StartFailure>& GameServer::failure() const {
    return _parts->failure;
}

HttpReply GameServer::post(std::string_view path, std::string_view body, std::string_view baseUrl) {
    return found(answerRequest(_parts->world, path, body, baseUrl), "application/json");
}

HttpReply GameServer::get(std::string_view path) const {
    return found(readPicture(_parts->pictureFolder, path), "image/png");
}

ConnectionId GameServer::connect(Connection connection) {
    return _parts->arena.connect(std::move(connection));
}

void GameServer::receive(ConnectionId id, std::string_view frame) {
    _parts->arena.receive(id, frame);
}

void GameServer::disconnect(ConnectionId id) {
    _parts->arena.disconnect(id);
}

void GameServer::tick() {
    _parts->arena.advance();
}

} // namespace server

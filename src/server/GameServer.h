#pragma once

// The game server without its sockets. It decides every spin, keeps every balance and runs the arena's tables; the
// messages are those of docs/protocol.md.
//
// It has no thread and no timer of its own: things happen only inside its calls, which one thread at a time may make.
// Each change is one database transaction, committed before the reply or frame that tells of it. A refused request
// changes nothing. It cannot verify Facebook tokens or receipts, so it is not for real money or the open internet.

#include <memory>
#include <string_view>

#include "server/Connection.h"
#include "server/Options.h"

namespace server {

struct HttpReply {
    int status = 200;
    std::string_view contentType;
    std::string body;
};

class GameServer {
public:
    explicit GameServer(const Options& options = {});
    ~GameServer();

    /// Set when the database could not be opened; every request is then refused.
    [[nodiscard]] const std::optional<StartFailure>& failure() const;

    /// Answers an API request such as "/user/spin". Picture URLs in the reply begin with `baseUrl`, the address at
    /// which this client reached the server, ending in "/".
    [[nodiscard]] HttpReply post(std::string_view path, std::string_view body, std::string_view baseUrl);

    /// Answers the download of a picture, such as "/pictures/avatar-01.png".
    [[nodiscard]] HttpReply get(std::string_view path) const;

    [[nodiscard]] ConnectionId connect(Connection connection);
    void receive(ConnectionId id, std::string_view frame);

    /// Tells of a connection that the client or the network ended. An id that is already gone is ignored.
    void disconnect(ConnectionId id);

    /// Does what the clock has made due at the tables. Call it a few times in each of the clock's seconds.
    void tick();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace server

#pragma once

#include <list>

#include "server/arena/Table.h"

namespace server {

/// Reads the clients' frames and finds each player a table. Frames that are malformed or out of turn are ignored.
class Arena {
public:
    explicit Arena(World& world) : _world(world) {}

    [[nodiscard]] ConnectionId connect(Connection connection);
    void receive(ConnectionId id, std::string_view frame);
    void disconnect(ConnectionId id);
    void advance();

private:
    void _join(const std::shared_ptr<Client>& client, std::string_view frame);
    void _play(Table& table, Seat& seat, int type, std::string_view frame);
    void _unseat(const Client& client);
    void _closeOlderClient(AccountId account);
    [[nodiscard]] Table& _tableFor(AccountId account, const rules::Machine& machine);

    World& _world;
    std::map<ConnectionId, std::shared_ptr<Client>> _clients;
    std::list<Table> _tables;
    ConnectionId _lastId = 0;
};

} // namespace server

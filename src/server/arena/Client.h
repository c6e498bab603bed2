#pragma once

#include <utility>

#include "server/Connection.h"

namespace server {

/// A connection to the arena, which falls silent once it has ended.
class Client {
public:
    explicit Client(Connection connection) : _connection(std::move(connection)) {}

    [[nodiscard]] const std::string& baseUrl() const { return _connection.baseUrl; }
    [[nodiscard]] bool isOpen() const { return _isOpen; }

    void send(std::string frame) const {
        if (_isOpen) {
            _connection.send(std::move(frame));
        }
    }

    void close() {
        if (std::exchange(_isOpen, false)) {
            _connection.close();
        }
    }

private:
    Connection _connection;
    bool _isOpen = true;
};

} // namespace server

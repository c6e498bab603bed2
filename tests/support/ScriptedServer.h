/*
 * Runs a small TCP server on real loopback sockets, for tests that dictate byte by byte what a
 * client gets. The constructor binds, listens and starts the accepting thread, which hands every
 * new socket to the script as a Peer. The script talks through that Peer until it returns. The
 * destructor stops the accepting first, then cuts the connections and joins their threads, so that
 * a script blocked in a read comes to its end.
 */
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Loopback.h"

/// The server's end of one TCP connection.
struct Peer {
    int socket;

    /// Fewer bytes when the connection ends first.
    [[nodiscard]] std::string read(std::size_t count) const {
        std::string bytes(count, '\0');
        // MSG_WAITALL blocks until all the bytes are in. An error gives -1, which ends up as an
        // empty text.
        const ssize_t received = count == 0 ? 0 : ::recv(socket, bytes.data(), count, MSG_WAITALL);
        return bytes.substr(0, received < 0 ? 0 : static_cast<std::size_t>(received));
    }

    /// An HTTP request up to its body.
    [[nodiscard]] std::string readHead() const {
        // Goes byte by byte, so that nothing of the body is taken off the socket. The end of the
        // connection stops it too.
        std::string head;
        for (std::string byte; !head.ends_with("\r\n\r\n") && !(byte = read(1)).empty();) {
            head += byte;
        }
        return head;
    }

    // False for an empty text as well. MSG_NOSIGNAL makes writing to a closed connection an error
    // rather than a signal that ends the process.
    bool write(std::string_view bytes) const { return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    void waitForHangUp() const {
        while (!read(1).empty()) {
        }
    }
};

// Case counts, and a missing header gives an empty text. The 4 is the line break before the name
// and the ": " after it: in "GET / HTTP/1.1\r\nHost: a\r\n" the line is at 14 and the value at 22.
inline std::string headerOf(const std::string& head, const std::string& name) {
    const std::size_t line = head.find("\r\n" + name + ": ");
    const std::size_t value = line + name.size() + 4;
    return line == head.npos ? "" : head.substr(value, head.find('\r', value) - value);
}

/// Runs the script for each connection, on a thread of its own, and then hangs up.
class ScriptedServer {
public:
    /// Port 0 takes any that is free.
    explicit ScriptedServer(std::function<void(Peer)> script, std::uint16_t port = 0) : _script(std::move(script)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        socklen_t size = sizeof address;
        ::inet_pton(AF_INET, support::ownLoopbackAddress().c_str(), &address.sin_addr);
        auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
        // Once listening, clients can connect even before the acceptor thread runs. getsockname
        // puts the real port in place of a 0.
        if (::bind(_listener, anyAddress, size) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
            ::getsockname(_listener, anyAddress, &size) != 0) {
            std::abort();
        }
        _authority = support::ownLoopbackAddress() + ":" + std::to_string(ntohs(address.sin_port));
        _acceptor = std::thread([this] { _accept(); });
    }

    ~ScriptedServer() {
        ::shutdown(_listener, SHUT_RDWR);
        // The shutdown makes accept() fail, which ends the thread. Only after the join may
        // _connections be walked, since that thread adds to it.
        _acceptor.join();
        ::close(_listener);
        for (auto& [socket, thread] : _connections) {
            ::shutdown(socket, SHUT_RDWR);
            thread.join();
            ::close(socket);
        }
    }

    [[nodiscard]] std::string url(const std::string& scheme, const std::string& path = "/") const {
        return scheme + "://" + _authority + path;
    }
    [[nodiscard]] int connectionCount() const { return _connectionCount; }

private:
    void _accept() {
        for (int socket; (socket = ::accept(_listener, nullptr, nullptr)) >= 0; ++_connectionCount) {
            _connections.emplace_back(socket, [this, socket] {
                // The socket is closed in the destructor and not here, since a closed number could
                // be reused while the list still holds it.
                _script({socket});
                ::shutdown(socket, SHUT_WR);
            });
        }
    }

    std::function<void(Peer)> _script;
    int _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string _authority;
    std::atomic<int> _connectionCount = 0;
    std::list<std::pair<int, std::thread>> _connections;
    std::thread _acceptor;
};

/// Where nobody listens.
inline std::string deadUrl(const std::string& scheme) {
    // The temporary server is gone when this returns, and its port with it.
    return ScriptedServer([](Peer) {}).url(scheme);
}

inline std::chrono::duration<double> timeTakenBy(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

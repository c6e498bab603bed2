/*
 * Opens a blocking IPv4 connection and speaks HTTP on it; ArenaWire then upgrades it to WebSocket
 * in its constructor. Whatever arrives comes through read(), which gives the full count or
 * nothing, so the methods above it take an empty string as the end. write() reports no failure,
 * and a test notices a broken connection by the empty read that follows. The destructor closes the
 * socket, which is why a Wire cannot be copied.
 */
#pragma once

// Just enough HTTP and WebSocket over a plain socket, which can also say what no proper client would.

#include <string>

#include <arpa/inet.h>
#include <unistd.h>

#include "server/LocalServer.h"
#include "server/Playing.h"

namespace server::test {

class Wire {
public:
    Wire(const std::string& host, std::uint16_t port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A read gives up after 15 seconds, so a silent server fails a test instead of hanging it.
        const timeval patience{.tv_sec = 15};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        _isConnected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Wire() { ::close(_socket); }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    [[nodiscard]] bool isConnected() const { return _isConnected; }

    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the test program.
    void write(const std::string& bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Empty unless all of them came.
    [[nodiscard]] std::string read(std::size_t count) const {
        std::string bytes(count, '\0');
        return count > 0 && ::recv(_socket, bytes.data(), count, MSG_WAITALL) == std::ssize(bytes) ? bytes : "";
    }

    /// Whether the server hangs up, whatever it says first.
    [[nodiscard]] bool ends() const {
        // A successful call does not reset errno, so it is cleared first. An orderly close then
        // leaves it at 0, while a read that ran out of patience sets EAGAIN, the one outcome that
        // means the connection is still open.
        errno = 0;
        while (!read(1).empty()) {
        }
        return errno != EAGAIN;
    }

    /// Sends a request, and returns the body of its reply.
    std::string ask(const std::string& methodAndPath, const std::string& body = "",
                    const std::string& fields = "") const {
        write(methodAndPath + " HTTP/1.1\r\nHost: game\r\n" + fields + kLength + std::to_string(body.size()) +
              "\r\n\r\n" + body);
        std::string head;
        // Read byte by byte, so that nothing of the body is taken along with the head.
        for (std::string byte; !head.ends_with("\r\n\r\n") && !(byte = read(1)).empty();) {
            head += byte;
        }
        // The header is matched in exactly this spelling. A reply without it gives an empty body,
        // and nothing more is read.
        const std::size_t length = head.find(kLength);
        return length != std::string::npos ? read(std::atoi(head.c_str() + length + kLength.size())) : "";
    }

    Message post(const std::string& endpoint, const std::string& body) const {
        return Message(ask("POST /" + endpoint, body));
    }

private:
    static inline const std::string kLength = "Content-Length: ";

    int _socket;
    bool _isConnected = false;
};

class ArenaWire : public Wire {
public:
    static constexpr char kText = '\x81';
    static constexpr char kBinary = '\x82';
    static constexpr char kPing = '\x89';

    explicit ArenaWire(const std::string& host) : Wire(host, kArenaPort) {
        ask("GET /websocket", "",
            "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n");
    }

    /// Masked with zeros, which leave the payload as it is.
    void send(const std::string& payload, char kind = kText) const {
        // Up to 125 the length sits beside the mask bit 0x80. From 126 on the byte is 0xfe and two
        // more follow, high byte first: 300 becomes fe 01 2c. The payload must stay below 65,536
        // bytes.
        const auto size = payload.size();
        const std::string length = size < kLongForm
                                       ? std::string{static_cast<char>(0x80 | size)}
                                       : std::string{'\xfe', static_cast<char>(size >> 8), static_cast<char>(size)};
        write(kind + length + std::string(4, '\0') + payload);
    }

    /// The payload of the next message or pong.
    [[nodiscard]] std::string receive() const {
        constexpr unsigned kFinal = 0x8000;
        // The high byte holds the final bit and the opcode, the low byte the length: 0x8105 is a
        // final text frame of 5 bytes. Fragments are joined by recursion, which a head of 0, from
        // a lost connection, also ends.
        const unsigned head = _readWord();
        const unsigned size = head & 0x7f;
        const std::string payload = read(size < kLongForm ? size : _readWord());
        return head == 0 || (head & kFinal) != 0 ? payload : payload + receive();
    }

    /// Passes over frames with other codes.
    Message await(int code) const {
        Message frame(receive());
        // A code of zero or less ends the wait too, so the caller still has to check the frame it
        // gets.
        while (frame.code() != code && frame.code() > 0) {
            frame = Message(receive());
        }
        return frame;
    }

private:
    static constexpr unsigned kLongForm = 126;

    [[nodiscard]] unsigned _readWord() const {
        const std::string bytes = read(2);
        return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    }
};

} // namespace server::test

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"

namespace support {

/// The far end of both transports. Nothing is answered until the test says so, and each answer ends with a frame, so
/// that it has arrived when the call returns. A request is named by its tag or by the end of its URL, the oldest
/// first; naming one that is not pending fails the test.
class FakeServer {
public:
    [[nodiscard]] engine::HttpRequest pending(std::string_view request) const;
    [[nodiscard]] int pendingCount(std::string_view request) const;
    /// All that were ever sent, answered or not.
    [[nodiscard]] int sentCount(std::string_view request) const;

    /// Success in the API's envelope.
    void reply(std::string_view request, std::string_view detailJson = "{}");
    /// A refusal in the envelope.
    void refuse(std::string_view request, int retCode, std::string_view retMessage);
    /// -1 for no connection.
    void fail(std::string_view request, long status);
    /// Status 200 with exactly these bytes.
    void replyRaw(std::string_view request, std::string_view body);

    // The newest WebSocket connection. Pings are answered by themselves.
    [[nodiscard]] int socketCount() const;
    [[nodiscard]] std::string socketUrl() const;
    [[nodiscard]] bool isSocketOpen() const;
    void acceptSocket();
    /// Fails it while it connects, or cuts it when it is open.
    void dropSocket();
    void sendFrame(std::string_view text);
    /// The client's frames since the last call.
    [[nodiscard]] std::vector<std::string> takeFrames();
};

} // namespace support

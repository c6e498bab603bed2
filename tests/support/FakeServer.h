#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/FakeSockets.h"

namespace support {

/// The far end of both transports. Nothing is answered until the test says so, and each answer ends with a frame, so
/// that it has arrived when the call returns. A request is named by its tag or by the end of its URL, the oldest
/// first; naming one that is not pending fails the test.
class FakeServer : public FakeSockets {
public:
    using FakeSockets::FakeSockets;

    /// Becomes the engine's two transports.
    void install();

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

    /// The oldest first.
    [[nodiscard]] std::vector<engine::HttpRequest> allPending() const;
    /// Answers allPending()[index], which it puts into the response, without a frame.
    void answer(std::size_t index, engine::HttpResponse response);

    /// Starts sentCount() from zero again.
    void clear() { _timesSent.clear(); }

private:
    class Transport;

    struct Exchange {
        engine::HttpRequest request;
        std::function<void(engine::HttpResponse)> done;
    };

    [[nodiscard]] std::optional<std::size_t> _indexOf(std::string_view request) const;
    void _deliver(std::string_view request, engine::HttpResponse response);

    std::vector<Exchange> _pending;
    std::map<std::pair<std::string, std::string>, int> _timesSent; ///< By tag and URL.
};

} // namespace support

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/net/HttpManager.h"
#include "core/net/Json.h"

namespace lumora {

/// A pair of a request body. Its value is written as it stands.
struct FormField {
    FormField(std::string_view name, std::string_view value);
    FormField(std::string_view name, int value) : FormField(name, std::to_string(value)) {}

    std::string pair;
};

[[nodiscard]] std::string form(std::initializer_list<FormField> fields);
/// The current account's token, then the fields.
[[nodiscard]] std::string tokenForm(std::initializer_list<FormField> fields = {});

/// Posts to the game server, with the endpoint as the tag. A screen that shows the outcome uses an ApiClient.
RequestId postToApi(const std::string& endpoint, std::string body, HttpManager::Callback callback = {});

/// A response of the API, out of its envelope.
struct ApiReply {
    enum class Outcome {
        NetworkError,
        Unreadable, ///< Not an object with an integer `retCode`.
        Refused,
        Success,
    };

    [[nodiscard]] static ApiReply read(const engine::HttpResponse& response);

    Outcome outcome = Outcome::NetworkError;
    int retCode = 0;
    std::string message; ///< What to tell the player of a failure.
    Json detail;
};

inline constexpr const char* kNetworkUnavailable = "Network unavailable.";
inline constexpr const char* kNetworkErrorOccurred = "Network error occurred.";

} // namespace lumora

/*
 * Builds form bodies, posts them to the game server and turns the raw response into an ApiReply.
 * Reading goes from the outside in: first the transport and HTTP status, then the envelope, then
 * its return code.
 */
#include "core/net/ApiRequest.h"

#include <fmt/core.h>

#include "core/model/DataManager.h"
#include "core/net/ServerAddress.h"

namespace lumora {

using engine::HttpResponse;

namespace {

constexpr long kStatusOk = 200;

} // namespace

FormField::FormField(std::string_view name, std::string_view value) : pair(fmt::format("{}={}", name, value)) {}

std::string form(std::initializer_list<FormField> fields) {
    std::string body;
    for (const FormField& field : fields) {
        // The separator goes before every pair but the first: a=1 and b=2 become a=1&b=2, and an
        // empty list gives an empty body.
        body += (body.empty() ? "" : "&") + field.pair;
    }
    return body;
}

std::string tokenForm(std::initializer_list<FormField> fields) {
    return form({{"token", currentAccount().getToken()}}) + (std::empty(fields) ? "" : "&") + form(fields);
}

RequestId postToApi(const std::string& endpoint, std::string body, HttpManager::Callback callback) {
    return HttpManager::create()->post(serverAddress().baseUrl + endpoint, endpoint, std::move(body),
                                       std::move(callback));
}

ApiReply ApiReply::read(const HttpResponse& response) {
    if (!response.succeeded() || response.status != kStatusOk) {
        return {
            .outcome = Outcome::NetworkError,
            .message = response.status == HttpResponse::kNoConnection ? kNetworkUnavailable : kNetworkErrorOccurred};
    }
    const Json envelope = Json::parse(response.body);
    // One check covers text that does not parse, a reply that is no object and a missing code,
    // because each of them yields an empty Json here.
    if (!envelope["retCode"].isInt()) {
        return {.outcome = Outcome::Unreadable, .message = kNetworkErrorOccurred};
    }
    const int retCode = envelope["retCode"].asInt();
    // Zero alone means success; with any other code the server's own message is passed on.
    return {.outcome = retCode == 0 ? Outcome::Success : Outcome::Refused,
            .retCode = retCode,
            .message = envelope["retMessage"].asText(),
            .detail = envelope["detail"]};
}

} // namespace lumora

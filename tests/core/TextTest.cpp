/*
 * Tables of inputs and expected results for the text helpers, the server address and the reading
 * of API replies. Nothing here needs a running game, so the tests use no fixture. Many rows sit
 * right at a limit or hold malformed input.
 */
#include <gtest/gtest.h>

#include "core/net/ApiRequest.h"
#include "core/net/ServerAddress.h"
#include "core/platform/CommonHelper.h"

namespace lumora {
namespace {

TEST(CommonHelper, FormatsAmounts) {
    // The unit is chosen before rounding, so 999,999 becomes 1000.0K and not 1M. Decimals shrink
    // as the whole part grows, as in 2.500M, 15.50M and 150.5M, and exact thousands or billions
    // have none. Amounts below 10,000 and negative ones are not shortened.
    const std::tuple<long, const char*, const char*> cases[]{
        {0, "0", "0"},
        {9'999, "9999", "9,999"},
        {10'000, "10K", "10,000"},
        {12'345, "12.35K", "12,345"},
        {125'500, "125.5K", "125,500"},
        {999'999, "1000.0K", "999,999"},
        {2'500'000, "2.500M", "2,500,000"},
        {15'500'000, "15.50M", "15,500,000"},
        {150'500'000, "150.5M", "150,500,000"},
        {2'000'000'000, "2B", "2,000,000,000"},
        {2'147'483'647, "2.147B", "2,147,483,647"},
        {-500'000, "-500000", "-500,000"},
    };
    for (const auto& [amount, compact, grouped] : cases) {
        EXPECT_EQ(CommonHelper::formatCurrency(amount), compact);
        EXPECT_EQ(CommonHelper::formatCurrencyWithSeparator(amount), grouped);
    }
}

TEST(CommonHelper, EncodesSplitsAndReplaces) {
    using Texts = std::vector<std::string>;
    // A space becomes a plus, so a real plus must be escaped. The accented letter is two bytes in
    // UTF-8 and gives two escapes.
    EXPECT_EQ(CommonHelper::urlEncode("a-_.~ &=+/\xc3\xa9"), "a-_.~+%26%3D%2B%2F%C3%A9");
    // The second argument is a set of single characters and not one separator: the text is cut at
    // each dash and at the semicolon. The flag drops the empty pieces, and an empty set leaves the
    // text whole.
    EXPECT_EQ(CommonHelper::split("a--b;", "-;", false), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(CommonHelper::split("a--b;", "-;", true), (Texts{"a", "b"}));
    EXPECT_EQ(CommonHelper::split("a-b", "", true), Texts{"a-b"});

    std::string text = "a.a";
    // The replacement contains what is searched for, so the search has to go on behind the
    // inserted text or it would never end. An empty search text changes nothing.
    CommonHelper::string_replace(text, "a", "aa");
    CommonHelper::string_replace(text, "", "x");
    EXPECT_EQ(text, "aa.aa");
}

TEST(ServerAddress, PutsTheSocketOnTheApisHost) {
    // The socket takes over the host but neither port nor path of the API. The colons inside an
    // IPv6 address must not be read as the start of a port.
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"http://game.example", "http://game.example/", "ws://game.example:18090/websocket"},
        {"http://127.0.0.2:81/api/", "http://127.0.0.2:81/api/", "ws://127.0.0.2:18090/websocket"},
        {"http://[::1]:81", "http://[::1]:81/", "ws://[::1]:18090/websocket"},
    };
    for (const auto& [url, baseUrl, socketUrl] : cases) {
        const ServerAddress address = ServerAddress::parse(url).value();
        EXPECT_EQ(address.baseUrl, baseUrl);
        EXPECT_EQ(address.socketUrl(), socketUrl);
    }
}

TEST(ApiReply, IsASuccessOnlyWithAnIntegerRetCodeOfZero) {
    using enum ApiReply::Outcome;
    const auto outcomeOf = [](std::string body, long status = 200) {
        return ApiReply::read({.status = status, .body = std::move(body)}).outcome;
    };
    EXPECT_EQ(outcomeOf(R"({"retCode":0})"), Success);
    EXPECT_EQ(outcomeOf(R"({"retCode":3,"retMessage":[]})"), Refused);
    EXPECT_EQ(outcomeOf(R"({"retCode":0})", 201), NetworkError);
    // 4294967296 is 2 to the power of 32 and would become 0, a success, if it were cut to 32 bits.
    // A zero given as text or with a decimal point does not count either.
    for (const char* body : {"", "<html>", "0", "[]", "{}", R"({"retCode":"0"})", R"({"retCode":0.0})",
                             R"({"retCode":4294967296})", R"({"retCode":0)"}) {
        EXPECT_EQ(outcomeOf(body), Unreadable) << body;
    }
    // A parser that calls itself for each bracket would run out of stack at this depth.
    constexpr int kDepth = 1'000'000;
    EXPECT_EQ(outcomeOf(std::string(kDepth, '[') + std::string(kDepth, ']')), Unreadable);
}

} // namespace
} // namespace lumora

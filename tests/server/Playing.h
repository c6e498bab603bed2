/*
 * Builds the requests that a registered player sends, and reads grids and sums out of what comes
 * back. A Guest is made from the reply to a registration and keeps its id and token. Its methods
 * put that token either into form fields for HTTP or into JSON frames for the arena. The codes,
 * such as kJoined, are what a test compares with the code of an arena frame.
 */
#pragma once

// What the tests with and without sockets share.

#include <numeric>
#include <sstream>

#include "server/Message.h"
#include "server/Options.h"
#include "server/slots/Grid.h"

namespace server::test {

using namespace std::chrono_literals;

/// Monday, 5 January 2026, 09:00 UTC.
inline constexpr Time kMondayMorning = 1'767'603'600s;

inline constexpr int kJoined = 1001;
inline constexpr int kArrival = 1002;
inline constexpr int kBanker = 1004;
inline constexpr int kSpinResult = 1005;
inline constexpr int kRoundOver = 1006;
inline constexpr int kDeparture = 1007;
inline constexpr int kIdlePrompt = 1008;
inline constexpr int kRoundStatus = 1010;
inline constexpr int kError = 1011;

// Ten lines at 5 each, so a paid spin costs 50 chips. The leading ampersand is needed because
// form() appends the text straight to the token.
inline const std::string kClassicBet = "&machineId=1001&lineCount=10&bet=5";

struct Guest {
    explicit Guest(const Message& login) : id(login["id"]), token(login.text("token")) {}

    [[nodiscard]] std::string form(const std::string& fields = "") const { return "token=" + token + fields; }

    [[nodiscard]] std::string join(int machineId = 2001) const {
        return _frame("2", R"("machineId":")" + std::to_string(machineId) + '"');
    }
    [[nodiscard]] std::string spin() const { return _frame("4", R"("spinType":"1")"); }
    [[nodiscard]] std::string countdownSpin() const { return _frame("4", R"("spinType":"2")"); }
    [[nodiscard]] std::string ready() const { return _frame("6", ""); }
    [[nodiscard]] std::string stillHere() const { return _frame("7", ""); }

    int id;
    std::string token;

private:
    // Nothing is escaped, so detail must be empty or the inside of a JSON object: join() gives
    // "detail":{"machineId":"2001"}.
    [[nodiscard]] std::string _frame(const std::string& type, const std::string& detail) const {
        return R"({"token":")" + token + R"(","type":")" + type + R"(","detail":{)" + detail + "}}";
    }
};

inline std::string purchase(const std::string& orderId, const std::string& product = "p1") {
    return R"(&productId=&transId=a%2Bb&receipt={"orderId":")" + orderId + R"(","productId":"com.tqrel.lumora.)" +
           product + R"(","purchaseTime":123})";
}

// Skips the one character after each number, so commas and semicolons count alike: "1,2,3;4,5,6"
// fills reel 0 with 1, 2, 3 and reel 1 with 4, 5, 6. Cells for which the text has no number stay
// zero.
inline Grid toGrid(const std::string& showResult) {
    std::istringstream text(showResult);
    Grid grid{};
    for (auto& reel : grid) {
        for (int& cell : reel) {
            text >> cell;
            text.ignore();
        }
    }
    return grid;
}

inline int sumOf(const std::vector<Message>& elements, const std::string& member) {
    return std::accumulate(elements.begin(), elements.end(), 0,
                           [&](int sum, const Message& element) { return sum + element[member]; });
}

} // namespace server::test

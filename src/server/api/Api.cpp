/*
 * Answers an API request by looking up its path in a fixed table, resolving its token to an
 * account and calling the endpoint's function inside one database transaction. The endpoint
 * changes the account held by the request, which is then saved, and its reply is wrapped in the
 * JSON envelope. The refusal code in that reply decides whether the work is kept or undone.
 */
#include "server/api/Api.h"

#include "server/api/Endpoints.h"
#include "server/store/Accounts.h"

namespace server {
namespace {

struct Endpoint {
    std::string_view path;
    Reply (*answer)(Request&);
    // True unless an entry says otherwise, so a path added without the flag refuses callers with
    // no known token.
    bool needsToken = true;
};

constexpr std::array kEndpoints{
    Endpoint{"/user/register", registerGuest, false},
    Endpoint{"/user/fbLogin", logInWithFacebook, false},
    Endpoint{"/user/rename", renamePlayer},
    Endpoint{"/user/like", likePlayer},
    Endpoint{"/user/report", reportPlayer},
    Endpoint{"/user/updateGcmToken", acceptPushToken},
    Endpoint{"/user/singleMachineList", describeHall},
    Endpoint{"/user/acceptDailyBonus", giveChipBonus},
    Endpoint{"/user/receiveLoginAward", giveLoginAward},
    Endpoint{"/user/nextLevelUnlock", describeNextUnlock},
    Endpoint{"/user/spin", playSpin},
    Endpoint{"/user/getCoinChips", listChipPackages},
    Endpoint{"/user/coinChipExchange", sellChipPackage},
    Endpoint{"/payment/googlePlay", creditPurchase},
    Endpoint{"/user/pvpMachineList", listTables},
    Endpoint{"/ranking/rule", describeSeason},
    Endpoint{"/ranking/list", listRanking},
    Endpoint{"/user/acceptLastLeagueAward", giveSeasonAward},
};

Reply answer(const Endpoint& endpoint, Request request) {
    Database& database = request.world.database;
    const std::string_view token = request.form.text("token");
    // A token is checked wherever one came, even where none is needed: /user/fbLogin works on the
    // token's account, or on id 0 without a token, and refuses an unknown one.
    if (endpoint.needsToken || !token.empty()) {
        std::optional<Account> account = accountOfToken(database, token);
        if (!account) {
            return kUnknownToken;
        }
        request.account = std::move(*account);
    }
    Reply reply = endpoint.answer(request);
    // Runs after a refusal too; the transaction in answerRequest() then undoes it.
    saveAccount(database, request.account);
    return reply;
}

/// The answer that offers another account carries a new token for it, which must be kept.
bool isToBeKept(const Reply& reply) {
    return reply.refusal.code == 0 || reply.refusal.code == kFacebookHasAccount.code;
}

} // namespace

std::optional<std::string> answerRequest(World& world, std::string_view path, std::string_view body,
                                         std::string_view baseUrl) {
    const auto endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
    if (endpoint == kEndpoints.end()) {
        return std::nullopt;
    }
    Reply reply = kServerTrouble;
    const bool isSound = world.database.transact([&] {
        reply = answer(*endpoint, {world, Form(body), baseUrl});
        return isToBeKept(reply);
    });
    // The reply may already tell of success when storing fails, so it is replaced.
    if (!isSound) {
        reply = kServerTrouble;
    }
    return Json()
        .add("retCode", reply.refusal.code)
        .add("retMessage", reply.refusal.message)
        .add("detail", reply.detail)
        .text();
}

} // namespace server

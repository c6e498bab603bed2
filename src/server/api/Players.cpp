/*
 * Registers and logs in players, and handles names, likes and reports. Registration and login put
 * a new or stored account into the request, whose caller saves it, and answer with a description
 * of the player and a token. A Facebook token is kept as a secret that leads back to its account.
 * Likes and reports go straight to their tables.
 */
#include "server/api/Endpoints.h"
#include "server/arena/HousePlayers.h"
#include "server/store/Accounts.h"
#include "server/store/Secrets.h"
#include "server/text/Descriptions.h"

namespace server {
namespace {

constexpr int kLongestName = 12;

Account createGuest(World& world) {
    // Created first because the name needs the id: id 57 gives Guest57.
    Account guest = createAccount(world.database);
    guest.name = "Guest" + std::to_string(guest.id);
    guest.level = world.welcome.level;
    guest.credit({world.welcome.chips, world.welcome.coins});
    return guest;
}

/// Only hashes are stored, so whoever did not bring the account's token gets a new one.
Json describeLogin(const Request& request, const Account& account, std::string_view ownToken = {}) {
    const std::string token = ownToken.empty() ? issueToken(request.world.database, account.id) : std::string(ownToken);
    return describePlayer(account, request.baseUrl).add("token", token);
}

void bindFacebook(Database& database, Account& account, std::string_view facebookToken) {
    // The gift is for an account's first Facebook token. Asking after keepSecret() would find the
    // token just kept.
    if (!ownsAny(database, Secret::FacebookToken, account.id)) {
        account.credit({.chips = kFacebookChips});
    }
    keepSecret(database, Secret::FacebookToken, facebookToken, account.id);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Only spaces are cut: two spaces, Ann and a space give first 2 and last 4, so 4 + 1 - 2 = 3
    // characters. Text of spaces alone must be caught, since substr() throws for npos.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// The player whom a field names, unless that is nobody or the caller.
std::optional<Account> otherPlayer(const Request& request, std::string_view field) {
    Account other = loadAccount(request.world.database, request.form.number(field));
    return other.id != 0 && other.id != request.account.id ? std::optional(std::move(other)) : std::nullopt;
}

} // namespace

Reply registerGuest(Request& request) {
    request.account = createGuest(request.world);
    return describeLogin(request, request.account);
}

Reply logInWithFacebook(Request& request) {
    Database& database = request.world.database;
    const std::string_view facebookToken = request.form.text("fbAccessToken");
    if (facebookToken.empty()) {
        return kNoFacebookToken;
    }
    const std::optional<AccountId> owner = ownerOf(database, Secret::FacebookToken, facebookToken);
    // Id 0 means that no token came. The player then gets the account that owns the Facebook
    // token, or a new guest; a player with a token keeps the account they have.
    if (request.account.id == 0) {
        request.account = owner ? loadAccount(database, *owner) : createGuest(request.world);
    }
    if (!owner) {
        bindFacebook(database, request.account, facebookToken);
    } else if (*owner != request.account.id) {
        // The caller's account stays in the request; only the reply is about the owner's.
        return {kFacebookHasAccount, describeLogin(request, loadAccount(database, *owner))};
    }
    return describeLogin(request, request.account, request.form.text("token"));
}

Reply renamePlayer(Request& request) {
    // Trimmed first, so that spaces in front neither count towards the length nor hide the house
    // prefix.
    const std::string name = trimmed(request.form.decoded("name"));
    const int length = printableLength(name);
    if (length < 1 || length > kLongestName) {
        return kBadName;
    }
    if (name.starts_with(kHousePrefix)) {
        return kHouseName;
    }
    request.account.name = name;
    return Json().add("name", name);
}

Reply likePlayer(Request& request) {
    const std::optional<Account> liked = otherPlayer(request, "likeUserId");
    if (!liked) {
        return kUnknownPlayer;
    }
    // A pair already in the table inserts no row, so RETURNING yields nothing.
    const bool isNew = request.world.database.number("INSERT OR IGNORE INTO likes VALUES (?, ?) RETURNING 1",
                                                     {liked->id, request.account.id});
    // The count was loaded before the insert: 4 likes are reported as 5.
    return isNew ? Reply(Json().add("likeCount", liked->likes + 1)) : kAlreadyLiked;
}

Reply reportPlayer(Request& request) {
    const std::optional<Account> reported = otherPlayer(request, "reportedUserId");
    if (!reported) {
        return kUnknownPlayer;
    }
    request.world.database.run("INSERT OR IGNORE INTO reports VALUES (?, ?)", {reported->id, request.account.id});
    return Json();
}

Reply acceptPushToken(Request& /*request*/) {
    return Json(); // This server sends no notifications, so it does not keep the token.
}

} // namespace server

#pragma once

// An endpoint changes the caller's account in place. It is saved after a reply that is no refusal; after a refusal
// everything is undone.

#include "server/World.h"
#include "server/text/Form.h"
#include "server/text/Json.h"
#include "server/text/Refusals.h"

namespace server {

struct Request {
    World& world;
    Form form;
    std::string_view baseUrl;
    Account account; ///< The token's; has id 0 where an endpoint needs no token and got none.
};

struct Reply {
    Reply(Json detail) : detail(std::move(detail)) {}
    Reply(const Refusal& refusal, Json detail = {}) : refusal(refusal), detail(std::move(detail)) {}

    Refusal refusal{}; ///< Code 0 for success.
    Json detail;
};

// Players.cpp
Reply registerGuest(Request& request);
Reply logInWithFacebook(Request& request);
Reply renamePlayer(Request& request);
Reply likePlayer(Request& request);
Reply reportPlayer(Request& request);
Reply acceptPushToken(Request& request);

// Hall.cpp
Reply describeHall(Request& request);
Reply giveChipBonus(Request& request);
Reply giveLoginAward(Request& request);
Reply describeNextUnlock(Request& request);

// Machines.cpp
Reply playSpin(Request& request);

// Shop.cpp
Reply listChipPackages(Request& request);
Reply sellChipPackage(Request& request);
Reply creditPurchase(Request& request);

// Tournaments.cpp
Reply listTables(Request& request);
Reply describeSeason(Request& request);
Reply listRanking(Request& request);
Reply giveSeasonAward(Request& request);

/// The members that the lists of both halls have for a machine.
[[nodiscard]] Json describeMachine(int machineId, const Account& account);

} // namespace server

/*
 * Plays long runs of spins and checks each reply against what the replies before it imply.
 * Counters mirrors on the test's side how many free, double XP and double win spins are left, and
 * Spins adds the requests and the chip arithmetic. Order matters: a spin is judged by the counters
 * as they stood before it, and only then is its own reply fed to afterSpin().
 */
#include <set>

#include "server/ServerTest.h"
#include "server/economy/Levels.h"

namespace server::test {
namespace {

/// The counters as a machine's scene keeps them.
struct Counters {
    int freeSpin = 0;
    int doubleXp = 0;
    int doubleWin = 0;

    [[nodiscard]] int total() const { return freeSpin + doubleXp + doubleWin; }

    // Counts down first and looks for a hit second, so the spin that uses up the last counter may
    // itself hit. A hit is expected only at a total of zero, and sets exactly one counter.
    void afterSpin(const Message& reply) {
        *this = {std::max(0, freeSpin - 1), std::max(0, doubleXp - 1), std::max(0, doubleWin - 1)};
        if (reply.has("hitBonus/miniGame")) {
            EXPECT_EQ(total(), 0);
            *this = {reply["hitBonus/freeSpin"], reply["hitBonus/doubleXp"], reply["hitBonus/doubleWin"]};
            const std::array byResult{freeSpin, doubleXp, doubleWin};
            EXPECT_EQ(std::ranges::count(byResult, 0), 2);
            if (reply.isTrue("hitBonus/miniGame")) {
                // Results 1, 2 and 3 stand for free spins, double XP and double win, hence the
                // minus one.
                EXPECT_GT(byResult.at(reply["hitBonus/miniGameResult"] - 1), 0);
            }
        }
    }
};

class Spins : public ServerTest {
protected:
    Message spin(const Guest& guest, const std::string& bet = kClassicBet) {
        return post("user/spin", guest.form(bet));
    }

    // Returns the reply that brought the hit, so the first free spin is still to come. An error
    // code ends the loop as well.
    Message spinUntilFreeSpins(const Guest& guest) {
        Message reply = spin(guest);
        while (reply.code() == 0 && !(reply.has("hitBonus") && reply["hitBonus/freeSpin"] > 0)) {
            reply = spin(guest);
        }
        return reply;
    }

    // What was there plus what came in, less what is left, is the charge: 1000 + 30 + 0 - 980 =
    // 50. Nothing else may change the balance between the two replies.
    static int costOf(const Message& before, const Message& reply) {
        return before["chip"] + reply["winSpinChip"] + reply["awardChip"] - reply["chip"];
    }
};

TEST_F(Spins, AgreeWithTheGridAndWithTheGamesCounters) {
    // The 701 spins cost at most 15 x 40 = 600 chips each, 420,600 in all, so the chips cannot run
    // out.
    restart({.welcome = {.level = 60, .chips = 1'000'000}});
    const Guest guest = newGuest();
    const std::string bet = "&machineId=1002&lineCount=15&bet=40";
    Message before = spin(guest, bet);
    Counters counters;
    counters.afterSpin(before);
    std::set<int> seen;
    for (int count = 1; count <= 700; ++count) {
        // A visit to the hall ends what is running, so the mirror is cleared at the same moment.
        if (count % 25 == 0) {
            hallOf(guest);
            counters = {};
        }
        const Message reply = spin(guest, bet);
        const int lineWin = payGrid(*rules::findMachine(1002), toGrid(reply.text("showResult")), 15, 40);
        ASSERT_EQ(reply["winSpinChip"], lineWin * (counters.doubleWin > 0 ? 2 : 1));
        ASSERT_EQ(costOf(before, reply), counters.freeSpin > 0 ? 0 : 600);
        // XP starts afresh on a new level, so the old level's nextXp is added back: from 90 of 100
        // to 15 is 15 - 90 + 100 = 25.
        const int xp = reply["xp"] - before["xp"] + (reply["level"] > before["level"] ? before["nextXp"] : 0);
        ASSERT_EQ(xp, xpForSpin(600) * (counters.doubleXp > 0 ? 2 : 1));
        // At most one counter runs at a time, so the sum is 0 for none and 1, 2 or 3 for the one
        // that does. The check after the loop makes sure that all four states were met.
        seen.insert((counters.freeSpin > 0) + 2 * (counters.doubleXp > 0) + 3 * (counters.doubleWin > 0));
        counters.afterSpin(reply);
        before = reply;
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3}));
}

TEST_F(Spins, FreeSpinsLeftBehindAreAwardedAgainOnComingBack) {
    const Guest guest = newGuest();
    const int awarded = spinUntilFreeSpins(guest)["hitBonus/freeSpin"];
    const Message last = spin(guest);
    hallOf(guest);

    // One awarded spin went on the last spin, so awarded - 1 are left. The spin that hands them
    // out again is itself paid.
    const Message back = spin(guest);
    EXPECT_EQ(costOf(last, back), 50);
    EXPECT_EQ(back["hitBonus/freeSpin"], awarded - 1);
    EXPECT_EQ(costOf(back, spin(guest)), 0);
}

TEST_F(Spins, AFreeSpinCoversOnlyTheStakeThatWonIt) {
    const Guest guest = newGuest();
    const Message hit = spinUntilFreeSpins(guest);
    // The free spin was won at a stake of 50, so only that much of the 800 is covered.
    EXPECT_EQ(costOf(hit, spin(guest, "&machineId=1001&lineCount=10&bet=80")), 800 - 50);
}

TEST_F(Spins, TheSmallestStakeUnlocksEverythingInAQuarterOfAnHour) {
    const Guest guest = newGuest();
    std::vector<int> unlocked;
    // The promise has to be fetched before the spin that keeps it, and again after each unlock.
    Message promise = post("user/nextLevelUnlock", guest.form());
    int count = 0;
    for (; unlocked.size() < 5 && count < 1000; ++count) {
        const Message reply = spin(guest);
        if (reply["unlockMachineId"] != 0) {
            EXPECT_EQ(reply["level"], promise["unlockLevel"]);
            EXPECT_EQ(reply["unlockMachineId"], promise["unlockMachineId"]);
            EXPECT_EQ(reply["awardChip"], promise["awardChip"]);
            unlocked.push_back(reply["unlockMachineId"]);
            promise = post("user/nextLevelUnlock", guest.form());
        }
    }
    EXPECT_EQ(unlocked, (std::vector{1002, 2002, 1003, 2003, 1004}));
    // 280 spins of three seconds are 840 seconds, or 14 minutes.
    EXPECT_NEAR(count, 280, 60); // At about three seconds each.
    for (const Message& machine : hallOf(guest).list("list")) {
        EXPECT_EQ(machine["lock"], machine["id"] >= 1005);
        EXPECT_EQ(machine["comingSoon"], machine["id"] >= 1005);
    }
}

TEST_F(Spins, BalancesAndLevelStopAtTheirLimits) {
    restart({.welcome = {kHighestLevel, kLargestAmount, kLargestAmount}});
    const Guest guest = newGuest();
    EXPECT_NE(post("user/coinChipExchange", guest.form("&id=1")).code(), 0);
    EXPECT_EQ(post("payment/googlePlay", guest.form(purchase("A")))["coin"], kLargestAmount);
    EXPECT_EQ(post("user/receiveLoginAward", guest.form())["chip"], kLargestAmount);
    EXPECT_EQ(post("user/nextLevelUnlock", guest.form())["unlockLevel"], 0);
    for (int count = 0; count < 500; ++count) {
        const Message reply = spin(guest, "&machineId=1004&lineCount=30&bet=1280");
        // A balance that wrapped around to a negative number would fail here.
        ASSERT_GT(reply["chip"], 0);
        ASSERT_EQ(reply["level"], kHighestLevel);
        ASSERT_LE(reply["xp"], reply["nextXp"]);
    }
}

} // namespace
} // namespace server::test

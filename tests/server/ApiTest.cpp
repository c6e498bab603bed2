/*
 * Posts form-encoded requests to a game object and judges it by reply codes and by the amounts
 * that later requests report. Expected amounts are often built from an earlier reply, so the order
 * of requests within a test matters. Bonuses, login days and offers reach their limits because the
 * tests move `now` by hand. The Files tests restart the game on a temporary folder to check what
 * it leaves on disk and how it starts from there.
 */
#include <fstream>

#include <sqlite3.h>

#include "server/ServerTest.h"
#include "support/TemporaryFolder.h"

namespace server::test {
namespace {

namespace fs = std::filesystem;
using Api = ServerTest;

TEST_F(Api, RefusalsFitAToastAndChangeNothing) {
    restart({.welcome = {.chips = 49, .coins = 9}});
    const Guest guest = newGuest();
    const std::string self = std::to_string(guest.id);
    // Several bodies sit close to an accepted one. The bet 4294967301 is 2^32 + 5 and would turn
    // into 5 if cut to 32 bits, ThirteenChars is one over the twelve characters that another test
    // gets accepted, and %E4%B8 is a three-byte UTF-8 character without its last byte.
    const std::pair<const char*, std::string> requests[] = {
        {"user/spin", "token=nobody" + kClassicBet},
        {"user/updateGcmToken", "token=&gcmToken=x"},
        {"user/singleMachineList", "token=' OR 1=1 --"},
        {"user/fbLogin", "fbAccessToken="},
        {"user/fbLogin", "fbAccessToken=f&token=nobody"},
        {"user/spin", guest.form(kClassicBet)},
        {"user/spin", guest.form("&machineId=1002&lineCount=1&bet=5")},
        {"user/spin", guest.form("&machineId=1005&lineCount=1&bet=5")},
        {"user/spin", guest.form("&machineId=2001&lineCount=1&bet=5")},
        {"user/spin", guest.form("&machineId=1001&lineCount=0&bet=5")},
        {"user/spin", guest.form("&machineId=1001&lineCount=-1&bet=-5")},
        {"user/spin", guest.form("&machineId=1001&lineCount=1&bet=4")},
        {"user/spin", guest.form("&machineId=1001&lineCount=1&bet=5x")},
        {"user/spin", guest.form("&machineId=1001&lineCount=1&bet=4294967301")},
        {"user/coinChipExchange", guest.form("&id=1")},
        {"user/coinChipExchange", guest.form("&id=7")},
        {"payment/googlePlay", guest.form(purchase("A", "p9"))},
        {"payment/googlePlay", guest.form(purchase(""))},
        {"payment/googlePlay", guest.form("&receipt=" + std::string(10'000, '['))},
        {"user/rename", guest.form("&name=+++")},
        {"user/rename", guest.form("&name=ThirteenChars")},
        {"user/rename", guest.form("&name=a%0Ab")},
        {"user/rename", guest.form("&name=a%00b")},
        {"user/rename", guest.form("&name=a%E4%B8")},
        {"user/rename", guest.form("&name=Bot+Ada")},
        {"user/like", guest.form("&likeUserId=" + self)},
        {"user/report", guest.form("&reportedUserId=999")},
        {"ranking/rule", guest.form("&machineId=1001")},
        {"ranking/list", guest.form()},
        {"user/acceptLastLeagueAward", guest.form("&machineId=2001")},
    };
    // The raw body is kept instead of a Message, so the comparison covers whatever the reply says
    // about the guest.
    const auto state = [&] { return game->post("/user/singleMachineList", guest.form(), kBaseUrl).body; };
    const std::string before = state();
    for (const auto& [endpoint, body] : requests) {
        SCOPED_TRACE(body.substr(0, 120));
        const Message reply = post(endpoint, body);
        EXPECT_GT(reply.code(), 1);
        std::istringstream lines(reply.complaint());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 28U);
        }
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(game->post("/user/unknown", guest.form(), kBaseUrl).status, 404);
}

TEST_F(Api, ARichPlayerIsHeldToTheLargestBetAndLineCount) {
    const Guest guest = newGuest();
    // The refused bets cost 55 and 1281 chips, far less than the 12,800 accepted below, so a lack
    // of chips can't explain the refusals.
    EXPECT_NE(post("user/spin", guest.form("&machineId=1001&lineCount=11&bet=5")).code(), 0);
    EXPECT_NE(post("user/spin", guest.form("&machineId=1001&lineCount=1&bet=1281")).code(), 0);
    EXPECT_EQ(post("user/spin", guest.form("&machineId=1001&lineCount=10&bet=1280")).code(), 0);
}

TEST_F(Api, FacebookPaysOnceAndLeadsBackToItsAccount) {
    const Guest first = newGuest();
    const int bound = chipsOf(first) + 50'000;
    // The first pass links the account and pays 50,000 chips. The second repeats the token and the
    // third brings another one; both succeed without a second payment.
    for (const char* facebookToken : {"F+1", "F+1", "F+2"}) {
        EXPECT_EQ(post("user/fbLogin", "fbAccessToken=" + (facebookToken + ("&" + first.form()))).code(), 0);
        EXPECT_EQ(chipsOf(first), bound);
    }

    const Message newDevice = post("user/fbLogin", "fbAccessToken=F+1");
    EXPECT_EQ(newDevice.code(), 0);
    EXPECT_EQ(hallOf(Guest(newDevice))["profile/id"], first.id);

    const Guest second = newGuest();
    // The token already belongs to the first account. The reply is an error and still carries that
    // account's chips and login, so a Guest can be built from it, while the second guest stays
    // unpaid.
    const Message taken = post("user/fbLogin", "fbAccessToken=F+1&" + second.form());
    EXPECT_EQ(taken.code(), 1036);
    EXPECT_EQ(taken["chip"], bound);
    EXPECT_EQ(hallOf(Guest(taken))["profile/id"], first.id);
    EXPECT_EQ(chipsOf(second), bound - 50'000);

    const Guest stranger(post("user/fbLogin", "fbAccessToken=G"));
    EXPECT_NE(stranger.id, first.id);
    EXPECT_EQ(chipsOf(stranger), bound);
}

TEST_F(Api, ANameArrivesAsTypedAndALikeCountsOnce) {
    const Guest guest = newGuest();
    // The middle name has twelve characters but 15 bytes in UTF-8, so it passes only if the limit
    // counts characters. In the last name a percent sign without hex digits stays as it is.
    const std::pair<const char*, const char*> names[] = {
        {"a%26b%3D%22c+%2B%5C", "a&b=\"c +\\"}, {"Zo%C3%AB+%E7%8E%8B1234567", "Zoë 王1234567"}, {"100%", "100%"}};
    for (const auto& [encoded, typed] : names) {
        EXPECT_EQ(post("user/rename", guest.form("&name=") + encoded).code(), 0);
        EXPECT_EQ(hallOf(guest).text("profile/name"), typed);
    }

    const std::string like = newGuest().form("&likeUserId=" + std::to_string(guest.id));
    EXPECT_EQ(post("user/like", like)["likeCount"], 1);
    EXPECT_NE(post("user/like", like).code(), 0);
    EXPECT_EQ(hallOf(guest)["profile/likeCount"], 1);
}

TEST_F(Api, TheChipBonusOpensFourTimesADay) {
    const Guest guest = newGuest();
    for (int count = 1; count <= 4; ++count) {
        const int before = chipsOf(guest);
        const Message bonus = post("user/acceptDailyBonus", guest.form());
        EXPECT_EQ(bonus["acceptCount"], count);
        EXPECT_EQ(bonus["chip"], before + bonus["awardChipCount"]);
        // Timestamps are whole seconds while `now` can hold milliseconds, so the test is refused 1
        // ms early and then steps exactly onto the opening time.
        now = std::chrono::seconds(bonus["nextAcceptTimestamp"]) - 1ms;
        EXPECT_NE(post("user/acceptDailyBonus", guest.form()).code(), 0);
        now += 1ms;
    }
    // A fifth bonus stays refused even after the time named by the fourth reply. The two steps add
    // up to 24 hours, which reaches a new day from any hour, and the count restarts.
    now += 5h;
    EXPECT_NE(post("user/acceptDailyBonus", guest.form()).code(), 0);
    now += 19h;
    EXPECT_EQ(hallOf(guest)["profile/acceptCount"], 0);
    EXPECT_EQ(post("user/acceptDailyBonus", guest.form())["acceptCount"], 1);
}

TEST_F(Api, TheLoginAwardClimbsForSevenDaysAndFallsBackAfterAGap) {
    const Guest guest = newGuest();
    const auto collect = [&](int day) {
        const Message hall = hallOf(guest);
        EXPECT_EQ(hall["loginAward/continueDays"], day);
        EXPECT_EQ(hall["loginAward/isReceive"], 0);
        // Days count from 1 and the list from 0. The amount is read before collecting, so the
        // reply is held to what was promised.
        const int promised = hall.list("loginAward/list").at(day - 1)["count"];
        EXPECT_EQ(post("user/receiveLoginAward", guest.form())["chip"], hall["profile/chip"] + promised);
        EXPECT_NE(post("user/receiveLoginAward", guest.form()).code(), 0);
        EXPECT_EQ(hallOf(guest)["loginAward/isReceive"], 1);
        now += 24h;
    };
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        collect(day);
    }
    // The last collect already moved on by a day, so this one passes without a collection. The
    // next day would have been the third and is the first again.
    now += 24h;
    collect(1);
}

TEST_F(Api, TheOfferRunsOutWithItsBannerAndReturnsNextDay) {
    const Guest guest = newGuest();
    const Message first = hallOf(guest);
    now += 100s;
    EXPECT_EQ(hallOf(guest)["specialOffer/durationTime"], first["specialOffer/durationTime"] - 100);
    now += 12h;
    EXPECT_EQ(hallOf(guest)["specialOffer/durationTime"], 0);
    EXPECT_EQ(hallOf(guest).list("activity/list").size(), first.list("activity/list").size() - 1);
    // The clock is now 24 hours and 100 seconds past the first look, yet the full time is back,
    // not 100 seconds less. The countdown therefore starts with the account's first look of the
    // day.
    now += 12h;
    EXPECT_EQ(hallOf(guest)["specialOffer/durationTime"], first["specialOffer/durationTime"]);
}

TEST_F(Api, TheOfferEndsForTheAccountThatBuysItUntilTheNextDay) {
    const Guest buyer = newGuest();
    const Guest other = newGuest();
    const Message first = hallOf(buyer);
    const int length = first["specialOffer/durationTime"];
    // The reply isn't needed: looking at the hall starts the countdown for this account too, which
    // is why it has length - 100 left later on.
    hallOf(other);
    now += 100s;
    post("payment/googlePlay", buyer.form(purchase("A", "p1")));
    EXPECT_EQ(hallOf(buyer)["specialOffer/durationTime"], length - 100);

    const std::string offer = purchase("B", "offer");
    post("payment/googlePlay", buyer.form(offer));
    EXPECT_EQ(hallOf(buyer)["specialOffer/durationTime"], 0);
    EXPECT_EQ(hallOf(buyer).list("activity/list").size(), first.list("activity/list").size() - 1);
    EXPECT_EQ(hallOf(other)["specialOffer/durationTime"], length - 100);

    now += 24h;
    EXPECT_EQ(hallOf(buyer)["specialOffer/durationTime"], length);
    EXPECT_EQ(post("payment/googlePlay", buyer.form(offer)).code(), 0); // Its reply was lost.
    EXPECT_EQ(hallOf(buyer)["specialOffer/durationTime"], length);
}

TEST_F(Api, AReceiptIsCreditedOnceAndItsCoinsBuyWhatIsListed) {
    const Guest guest = newGuest();
    int coins = hallOf(guest)["profile/coin"] + 15'000;
    // The order text holds &, + and %, which have a meaning in a form. The purchase must still
    // reach the guest and not be taken as a second token.
    const std::string receipt = purchase("A&token=x+%41", "p6");
    EXPECT_EQ(post("payment/googlePlay", guest.form(receipt))["coin"], coins);
    EXPECT_EQ(post("payment/googlePlay", guest.form(receipt))["coin"], coins);
    EXPECT_NE(post("payment/googlePlay", newGuest().form(receipt)).code(), 0);
    // The size of the offer is read before the purchase, because buying it ends it.
    coins += hallOf(guest)["specialOffer/count"];
    EXPECT_EQ(post("payment/googlePlay", guest.form(purchase("B", "offer")))["coin"], coins);

    int id = 0;
    for (const Message& package : post("user/getCoinChips", guest.form()).list("list")) {
        EXPECT_EQ(package["id"], ++id);
        const int chips = chipsOf(guest);
        const Message sale = post("user/coinChipExchange", guest.form("&id=" + std::to_string(id)));
        EXPECT_EQ(sale["chip"], chips + package["chip"]);
        // The subtraction carries the coin total from one sale to the next, so the coins bought
        // above have to pay for all six packages in turn.
        EXPECT_EQ(sale["coin"], coins -= package["coin"]);
    }
    EXPECT_EQ(id, 6);
}

class Files : public ServerTest {
protected:
    // Members are initialized in the order of their declaration, so the folder has to come before
    // the path taken from it.
    const support::TemporaryFolder folder;
    const fs::path root = folder.path();
};

TEST_F(Files, AccountsSurviveARestartInPrivateFilesWithoutSecrets) {
    restart({.dataFolder = root / "new/data"});
    const Guest guest(post("user/fbLogin", "fbAccessToken=FacebookSecret"));
    const int chips = post("user/spin", guest.form(kClassicBet))["chip"];
    // The raw bytes are searched while the game is still running, in whatever files it has
    // created, so a secret in a side file next to the database would be found too.
    for (const fs::directory_entry& file : fs::directory_iterator(root / "new/data")) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(bytes.str().find(guest.token), std::string::npos);
        EXPECT_EQ(bytes.str().find("FacebookSecret"), std::string::npos);
    }
    restart({.dataFolder = root / "new/data"});
    // The old token still opens the account although its text is in none of the files. The new
    // guest shows that a restarted game doesn't hand out the same tokens again.
    EXPECT_EQ(chipsOf(guest), chips);
    EXPECT_NE(newGuest().token, guest.token);
}

TEST_F(Files, AWriteThatFailsIsReportedAndUndoneWhole) {
    restart({.dataFolder = root});
    const Guest guest = newGuest();
    const int coins = hallOf(guest)["profile/coin"];
    sqlite3* meddler = nullptr;
    // This is a second connection to the game's own database. Its statements succeed only while
    // the game holds no transaction open on it, or SQLite would report the file as busy.
    sqlite3_open((root / "server.db").c_str(), &meddler);
    const auto execute = [&](const char* sql) { EXPECT_EQ(sqlite3_exec(meddler, sql, nullptr, nullptr, nullptr), 0); };

    execute("CREATE TRIGGER jam BEFORE UPDATE ON accounts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_NE(post("payment/googlePlay", guest.form(purchase("A"))).code(), 0);
    execute("DROP TRIGGER jam");
    // The same purchase must now add exactly 100 coins. Had the failed try left its receipt
    // behind, nothing would be added; had it left its coins in memory, the total would be 200
    // higher.
    EXPECT_EQ(post("payment/googlePlay", guest.form(purchase("A")))["coin"], coins + 100);
    sqlite3_close(meddler);
}

TEST_F(Files, AFileThatIsNoDatabaseStopsTheStart) {
    std::ofstream(root / "server.db") << std::string(200, 'x');
    restart({.dataFolder = root});
    // The assertion ends the test if there is no failure, as the next line reads through it. A
    // game that failed to start still answers requests, with an error code.
    ASSERT_TRUE(game->failure());
    EXPECT_FALSE(game->failure()->isAddressInUse);
    EXPECT_NE(post("user/register", "").code(), 0);
}

TEST_F(Files, PicturesComeFromTheirFolderAlone) {
    fs::create_directory(root / "server");
    std::ofstream(root / "secret.png") << "secret";
    std::ofstream(root / "server/banner-1001.png") << "banner";
    restart({.pictureFolder = root / "server"});

    EXPECT_EQ(hallOf(newGuest()).text("activity/list/0/url"), kBaseUrl + std::string("pictures/banner-1001.png"));
    EXPECT_EQ(game->get("/pictures/banner-1001.png").body, "banner");
    // The file secret.png does exist one level above the picture folder, so a 404 for it means the
    // path was refused and not that nothing was there.
    for (const char* path : {"/pictures/../secret.png", "/pictures/%2e%2e/secret.png", "/../secret.png",
                             "/pictures/.png", "/pictures/missing.png", ""}) {
        EXPECT_EQ(game->get(path).status, 404) << path;
    }
}

} // namespace
} // namespace server::test

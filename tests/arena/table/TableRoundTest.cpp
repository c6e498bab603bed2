/*
 * Plays rounds at the table, from the choice of the banker through the countdown, the reels and
 * the coins to the new balances. Frames from the server may come long before the screen gets to
 * them, so the table queues them and sends a ready frame when a round has been shown to its end.
 * The tests use that frame as their sign that a round is over, and they vary the order, the timing
 * and the contents of what the server says. The last suite leaves the script and plays against a
 * linked server.
 */
#include <algorithm>
#include <random>

#include "arena/table/ScriptedTable.h"
#include "core/net/Json.h"
#include "support/ServerLink.h"

namespace {

using namespace engine;
using namespace lumora;
using namespace script;

class TableRound : public ScriptedTable {
protected:
    // Seats may be at different pictures of the turning machine, so all three are added up. The
    // own reels are not among them.
    static int turningSeats() { return count("run-1.png") + count("run-2.png") + count("run-3.png"); }

    /// The name on the seat that has the roulette's frame.
    static std::string framedSeat() {
        // A seat counts as framed when a highlighted card contains its name. The own seat has no
        // such name on screen and is known by its button picture instead. The empty string means
        // that nobody is framed.
        for (const char* name : {"P0", "P1", "P2", "P4"}) {
            for (const char* card : {"head-bg-thwartwise-J.png", "head-bg-endways-J.png"}) {
                if (shows(name) && shows(card) && find(card)->contains(locate(name))) {
                    return name;
                }
            }
        }
        return shows("button-R-02.png") ? "own" : "";
    }
};

TEST_F(TableRound, PlaysFromTheStartToTheNewBalances) {
    sitDown();
    beginTurn();
    EXPECT_EQ(framedSeat(), "P0");
    EXPECT_EQ(count("Banker.png"), 1);

    wait(1s);
    tap("SPIN");
    // The second tap must do nothing: one spin frame goes out. Its spinType is 1 for a tap,
    // whereas the countdown sends 2.
    tap("SPIN");
    EXPECT_EQ(server.takeFrames(), Frames{clientFrame(4, R"("spinType":"1")")});
    EXPECT_FALSE(shows("Time-bg.png"));
    // The bet of 200 is taken off the displayed 1000 at once, while the account keeps 1000 until
    // the round has been shown.
    EXPECT_TRUE(shows("800"));
    EXPECT_EQ(turningSeats(), 4);

    // Everything arrives together, so the table has to put it in sequence itself. The numbers
    // agree: 1000 - 200 bet + 340 from the reels + 300 from the others = 1440. Index 9 has no seat
    // and must leave no trace.
    send({spin(kOwnIndex, 340), spin(0, 40), spin(1, 41), spin(2, 42), spin(4, 44), spin(9, 99), roundOver(300, 1440)});
    EXPECT_EQ(count("Done.png"), 4);
    awaitSight("youwin-01.png");
    // The four other seats and the own one.
    EXPECT_EQ(count("N-BG.png"), 5);
    EXPECT_TRUE(shows("340") && shows("40") && shows("41") && shows("42") && shows("44"));

    awaitSight("coin.png");
    EXPECT_GT(locate("coin.png").y, 500) << "The banker pays, and the entry without a seat flies nowhere.";
    EXPECT_EQ(currentAccount().getChip(), 1000);

    awaitReady();
    EXPECT_EQ(currentAccount().getChip(), 1440);
    EXPECT_TRUE(shows("1440") && shows("+300") && shows("4321") && shows("-300"));
    EXPECT_TRUE(sounds.loops().empty());

    server.sendFrame(roundBegins());
    awaitSight("GS-GAME.png");
    // The results stay up between rounds; it is the next round's start that clears them.
    EXPECT_FALSE(shows("N-BG.png") || shows("340") || shows("Done.png") || shows("Banker.png"));
}

TEST_F(TableRound, AFloodOfTransfersStillShowersCoinsOnEveryRoute) {
    sitDown();
    beginTurn();
    tap("SPIN");
    std::ignore = server.takeFrames();
    // The banker at seat 0 pays seat 1 again and again, and then seat 2 once.
    std::string transfers;
    // A negative amount means that toIndex pays, so here coins fly from seat 0 to seat 1. The
    // single payment to seat 2 comes last, where a plain cut after so many entries would lose it.
    for (int entry = 0; entry < 500; ++entry) {
        transfers += R"({"fromIndex":1,"toIndex":0,"winPvpChip":-5},)";
    }
    transfers += R"({"fromIndex":2,"toIndex":0,"winPvpChip":-5})";
    send({spin(kOwnIndex, 340), frame(1006, R"("spinOverResult":[)" + transfers + "]")});
    awaitSight("coin.png");

    const Node* secondCard = nullptr;
    // Seats 2 and 4 use the same card picture. The right one is the card that contains the name
    // "P2".
    for (const Sight& card : sightsOf("head-bg-endways.png")) {
        secondCard = card.node->contains(locate("P2")) ? card.node : secondCard;
    }
    ASSERT_NE(secondCard, nullptr);
    int mostInFlight = 0;
    bool reachesSeat2 = false;
    // Looks at the coins in each frame until the ready frame comes. The spin frame was taken
    // beforehand, as it would have ended the loop at once.
    ASSERT_TRUE(waitUntil([&] {
        mostInFlight = std::max(mostInFlight, count("coin.png"));
        for (const Sight& coin : sightsOf("coin.png")) {
            reachesSeat2 = reachesSeat2 || secondCard->contains(coin.area.origin + coin.area.size.center());
        }
        return !server.takeFrames().empty();
    }));
    EXPECT_GT(mostInFlight, 20);
    // Far fewer coins than 501 transfers would ask for, yet the last route must still get some.
    EXPECT_LE(mostInFlight, 100);
    EXPECT_TRUE(reachesSeat2);
}

TEST_F(TableRound, TheRoulettePassesOverEmptySeatsAndGivesUpOnAnAbsentBanker) {
    sitDown({0, 2});
    server.sendFrame(banker(1));
    std::vector<std::string> visits{""};
    ASSERT_TRUE(waitUntil(
        [&] {
            // Notes a seat only when the frame has moved, so the list holds the path and not the
            // frames drawn.
            if (framedSeat() != visits.back()) {
                visits.push_back(framedSeat());
            }
            return shows("Time-bg.png");
        },
        6s));
    // The number of laps does not matter, so the first six stops are compared. Seats 1 and 4 are
    // empty and do not appear.
    visits.resize(6);
    EXPECT_EQ(visits, (Frames{"", "own", "P0", "P2", "own", "P0"}));
    // Seat 1 was named banker but nobody sits there. The turn begins all the same, without flag or
    // frame.
    EXPECT_FALSE(shows("Banker.png"));
    EXPECT_EQ(framedSeat(), "");
}

TEST_F(TableRound, TheCountdownChangesColourAndThenSpins) {
    sitDown();
    beginTurn();
    // The countdown lasts 12 s and shows the seconds left, rounded up: 6.1 s left reads 7 and is
    // green, 5.9 s reads 6 and is yellow, 2.9 s reads 3 and is red. At 11.9 s nothing has been
    // sent; at 12.1 s the spin has.
    wait(5.9s);
    EXPECT_TRUE(shows("7") && shows("Time-G.png"));
    wait(0.2s);
    EXPECT_TRUE(shows("6") && shows("Time-Y.png"));
    wait(3s);
    EXPECT_TRUE(shows("3") && shows("Time-R.png"));
    wait(2.8s);
    EXPECT_TRUE(server.takeFrames().empty());
    wait(0.2s);
    EXPECT_EQ(server.takeFrames(), Frames{clientFrame(4, R"("spinType":"2")")});
    EXPECT_FALSE(shows("Time-bg.png"));
}

TEST_F(TableRound, ChipsEqualToTheBetAreTooFewUntilMoreAreBought) {
    sitDown();
    // Exactly the bet. The player needs more than that, so 200 is refused and 201 below is enough.
    currentAccount().setChip(200);
    beginTurn();
    tap("SPIN");
    awaitSight("CHIPS LOW");
    EXPECT_TRUE(server.takeFrames().empty());

    choose("BUY CHIPS");
    Node* store = rootLayer().child("storeLayer");
    ASSERT_NE(store, nullptr);
    store->remove();
    currentAccount().setChip(201);
    step();
    tap("SPIN");
    EXPECT_EQ(server.takeFrames().size(), 1U);
}

TEST_F(TableRound, ResultsThatComeBeforeTheTurnAreKeptForIt) {
    sitDown();
    send({roundBegins(), banker(0), spin(1, 10), spin(kOwnIndex, 77)});
    awaitSight("Choosing a Banker...");
    // This one comes while the roulette is running, after the two that came before it.
    server.sendFrame(spin(2, 20));
    awaitSight("Time-bg.png");
    wait(0.2s);
    // Seats 1 and 2 have their results already; seats 0 and 4 have none and turn.
    EXPECT_EQ(count("Done.png"), 2);
    EXPECT_EQ(turningSeats(), 2);
    tap("SPIN");
    // No further frame was sent for the own seat, so the 77 kept from before the turn must be what
    // the reels land on.
    awaitSight("77");
}

TEST_F(TableRound, TheNextRoundsStatusComingEarlyLeavesTheOwnResultToItsRound) {
    for (const bool isPressedFirst : {true, false}) {
        SCOPED_TRACE(isPressedFirst);
        sitDown();
        beginTurn();
        if (isPressedFirst) {
            tap("SPIN");
        }
        // The next round's status overtakes the end of this one. It must not wipe the own result,
        // whether SPIN was pressed before or is pressed afterwards.
        send({spin(kOwnIndex, 340), roundBegins()});
        wait(0.1s);
        if (!isPressedFirst) {
            tap("SPIN");
        }
        EXPECT_EQ(server.takeFrames().size(), 1U);
        server.sendFrame(roundOver(300, 1440));
        awaitSight("340"); // Only once the reels have landed by themselves.
        awaitReady();
        EXPECT_EQ(currentAccount().getChip(), 1440);
    }
}

TEST_F(TableRound, AResultWhoseRoundEndedBeforeTheTurnIsNotUsedByTheNext) {
    sitDown();
    // A whole round passes before the player gets a turn. Its 77 belongs to that round and must go
    // with it.
    send({roundBegins(), banker(0), spin(kOwnIndex, 77), roundOver(0, 1000)});
    awaitReady();
    beginTurn();
    tap("SPIN");
    // With the old result thrown away the reels have nothing to land on, and they turn until the
    // 55 comes.
    wait(5s);
    EXPECT_FALSE(shows("77"));
    server.sendFrame(spin(kOwnIndex, 55));
    awaitSight("55");
}

TEST_F(TableRound, NumbersThatAFrameLeavesOutKeepWhatTheyWere) {
    enter();
    awaitSight("Finding you a seat...");
    std::ignore = server.takeFrames();
    // The entry for seat 4 has no level, which must not turn into "Lv0".
    server.sendFrame(frame(1001, R"("playerList":[)" + player(kOwnIndex) + "," + player(0) +
                                     R"(,{"index":4,"id":104,"name":"P4","chip":5000,"avatar":""}])"));
    awaitReady();
    EXPECT_TRUE(shows("P4") && !shows("Lv0"));
    Account& account = currentAccount();
    account.setLevel(5);
    account.setExp(40);

    beginTurn();
    tap("SPIN");
    std::ignore = server.takeFrames();
    // The own result has neither index nor level nor xp, so the client has to find its seat by the
    // id. What is left out keeps the values set above.
    send({frame(1005, fmt::format(R"("spinResult":{{"id":{},"showResult":"{}","winSpinChip":340}})", kOwnId, kGrid)),
          frame(1005, R"("spinResult":{"id":104,"index":4,"winSpinChip":10})")});
    EXPECT_EQ(std::tuple(account.getLevel(), account.getExp(), account.getNextExp()), std::tuple(5, 40, 100));
    EXPECT_TRUE(shows("Lv5") && shows("Lv1") && !shows("Lv0"));
    // Level 5 is what the account has already, so there is nothing to celebrate.
    server.sendFrame(spin(kOwnIndex, 340, kGrid, 5));
    EXPECT_FALSE(shows("LEVEL UP"));

    server.sendFrame(frame(1006, R"("playerList":[{"index":3,"totalWinPvpChip":300},
                                                  {"index":4,"totalWinPvpChip":-300}])"));
    awaitSight("youwin-01.png");
    awaitReady();
    // The frame named a total but no chips. The balance stays at 1000, and the 200 taken off on
    // screen for the bet comes back.
    EXPECT_EQ(account.getChip(), 1000);
    EXPECT_TRUE(shows("1000") && shows("+300") && shows("-300"));
    EXPECT_EQ(count("5000"), 2);
}

TEST_F(TableRound, ANewcomerDoesNotInheritTheLeaversPartInTheRound) {
    sitDown();
    // Somebody leaves seat 1 and another sits down there after the round's status came. The
    // newcomer has no status of their own, so three seats turn and not four.
    send({roundBegins(), banker(0), departure(1), arrival(1)});
    awaitSight("Time-bg.png");
    wait(0.2s);
    EXPECT_EQ(turningSeats(), 3);
}

TEST_F(TableRound, AnUnusableResultStillBringsTheLevelAndTheRoundEnds) {
    sitDown();
    beginTurn();
    tap("SPIN");
    // The grid cannot be read but the level can. One must not hold up the other.
    server.sendFrame(spin(kOwnIndex, 50, "1,2;x", 2));
    wait(10s);
    EXPECT_TRUE(shows("LEVEL UP") && shows("Lv2"));
    EXPECT_FALSE(logged("SPIN - DONE"));

    // The reels never landed, yet the end of the round must get through and apply its balance.
    server.sendFrame(roundOver(-300, 500));
    awaitSight("lose-01.png");
    awaitReady();
    EXPECT_EQ(currentAccount().getChip(), 500);
}

TEST_F(TableRound, NoOrderOfFramesStallsTheQueueOnceTheRoundIsOver) {
    // The loop draws more often from the first six entries, so new frames belong further down. The
    // rest mixes seats and ids that do not exist, extreme numbers, fields of the wrong type, an
    // unknown code and a text cut off in the middle.
    const Frames pool{roundBegins(),
                      banker(0),
                      banker(kOwnIndex),
                      banker(-2147483647),
                      spin(kOwnIndex, 2147483647),
                      spin(kOwnIndex, -5, ""),
                      spin(0, -2147483647),
                      spin(77, 1),
                      roundOver(300, 2147483647),
                      roundOver(-2147483647, 900),
                      roundOver(0, -2147483647),
                      joinReply({1}),
                      frame(1001, R"("playerList":[{"id":7,"index":2147483647},3,null])"),
                      arrival(0),
                      departure(0),
                      frame(1002),
                      frame(1005, R"("spinResult":[])"),
                      frame(1006, R"("spinOverResult":{},"playerList":[[],{"index":"3"}])"),
                      frame(1010, R"("otherGameStatus":7)"),
                      frame(4242),
                      R"({"retCode":10)"};
    sitDown();
    // Remembered once, so the taps land there whatever lies over the button at the time.
    const Vec2 spinButton = locate("SPIN");
    setFrameTime(50ms);
    // The fixed seed deals the same sequence in each run, so a failing deal can be repeated.
    std::mt19937 random(1);

    // Each join reply and each end of a round is answered by one ready frame, when the queue gets to it.
    std::ptrdiff_t readiesOwed = 0;
    const auto say = [&](const std::string& text) {
        const int code = Json::parse(text)["retCode"].asInt();
        readiesOwed += code == 1001 || code == 1006;
        server.sendFrame(text);
    };
    const auto hasCaughtUp = [&] {
        // Subtracts the ready frames taken since the last poll; each is taken once and so counted
        // once. Zero means that the queue has dealt with all that it owed.
        return (readiesOwed -= std::ranges::count(server.takeFrames(), clientFrame(6))) == 0;
    };

    for (int deal = 0; deal < 40; ++deal) {
        SCOPED_TRACE(deal);
        for (int sent = 0; sent < 8; ++sent) {
            // The frames that open a round come more often, so that turns do begin.
            const std::size_t choices = random() % 2 == 0 ? 6 : pool.size();
            say(pool[random() % choices]);
            wait(Seconds(random() % 2 == 0 ? random() % 9 : 0));
            if (random() % 2 == 0) {
                tap(spinButton);
            }
        }
        // Different for each deal, so a balance left from the one before cannot pass.
        const int balance = 5000 + deal;
        // A full join reply and a regular end bring the table back to a known state, whatever the
        // random frames did.
        say(joinReply());
        say(roundOver(0, balance));
        ASSERT_TRUE(waitUntil(hasCaughtUp, 200s));
        EXPECT_EQ(currentAccount().getChip(), balance);
        for (const Sight& box : sightsOf("CHIPS LOW")) { // Or it would keep all later taps from SPIN.
            box.node->parent()->parent()->remove();
        }
    }
    EXPECT_GE(sounds.played("sound-spin.mp3"), 10) << "Too few of the deals got as far as the reels.";
}

class HouseTable : public ScriptedTable, public testing::WithParamInterface<SceneId> {};

TEST_P(HouseTable, ALonePlayerPlaysRoundAfterRound) {
    support::ServerLink link(*this, {.level = 30, .chips = 500'000});
    link.signIn();
    int roundsOver = 0;
    // Counts the ends of rounds as they pass through the link, without changing the text.
    link.editFrame = [&](const std::string& text) { roundsOver += Json::parse(text)["retCode"].asInt() == 1006; };
    run(LoadingScene::createScene(SceneId::ArenaHall, GetParam(), false));

    for (int round = 1; round <= 4; ++round) {
        awaitSight("Time-bg.png");
        EXPECT_EQ(count("Banker.png"), 1);
        if (round % 2 == 1) { // The countdown spins the others.
            tap("SPIN");
        }
        awaitSight("N-BG.png");
        ASSERT_TRUE(waitUntil([] { return count("N-BG.png") == 5; }));
        // The next round has begun on screen, so the balance of the last one must have been
        // applied by now.
        awaitSight("GS-GAME.png");
        ASSERT_EQ(roundsOver, round);
        // Asks the server for its own record of the player. Chips and experience must agree after
        // each round, or an error could grow unseen over the four.
        const Json profile = Json::parse(link.ask("user/singleMachineList"))["detail"]["profile"];
        EXPECT_EQ(currentAccount().getChip(), profile["chip"].asInt());
        EXPECT_EQ(currentAccount().getExp(), profile["xp"].asInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, HouseTable,
                         testing::Values(SceneId::ArenaClassicSlot, SceneId::ArenaAllUpSlot,
                                         SceneId::ArenaDisorderSlot));

} // namespace

/*
 * Plays whole rounds at a table by sending frames and moving the clock. The Arena fixture gives
 * the game callbacks that append what it sends to a Player, and the tests later pick those frames
 * out by code. A person has to join and report ready before a round starts; a spin from everyone
 * who takes part, or the game's own spin for the silent, leads to the settlement. Settlement
 * itself is also tested directly, without a table.
 */
#include <list>
#include <map>
#include <set>

#include "server/ServerTest.h"
#include "server/arena/Rounds.h"

namespace server::test {
namespace {

struct Player : Guest {
    ConnectionId connection = 0;
    // Stays -1 until the list in the kJoined frame tells which seat belongs to this id.
    int seat = -1;
    bool isCutOff = false;
    std::vector<Message> frames;

    [[nodiscard]] std::vector<Message> all(int code) const {
        std::vector<Message> found = frames;
        std::erase_if(found, [code](const Message& frame) { return frame.code() != code; });
        return found;
    }
    [[nodiscard]] int count(int code) const { return static_cast<int>(all(code).size()); }
    // With no such frame the index becomes -1, which `at` turns into an exception, so the test
    // fails instead of reading a stray element.
    [[nodiscard]] Message last(int code) const { return all(code).at(count(code) - 1); }

    [[nodiscard]] bool hasOwnResult() const {
        return std::ranges::any_of(all(kSpinResult),
                                   [&](const Message& frame) { return frame["spinResult/id"] == id; });
    }
};

class Arena : public ServerTest {
protected:
    Player& connect(const Guest& guest) {
        // The callbacks keep a reference to this element for as long as the connection lasts. A
        // rejoining guest gets a new element, and the old one keeps its frames.
        Player& player = players.emplace_back(Player{guest});
        player.connection = game->connect({.baseUrl = kBaseUrl,
                                           .send = [&](const std::string& frame) { player.frames.emplace_back(frame); },
                                           .close = [&] { player.isCutOff = true; }});
        return player;
    }

    Player& enter(const Guest& guest) {
        Player& player = connect(guest);
        send(player, player.join());
        send(player, player.ready());
        // The answer to the join is expected before `send` returns, so it can be read here without
        // waiting.
        for (const Message& seated : player.last(kJoined).list("playerList")) {
            player.seat = seated["id"] == player.id ? seated["index"] : player.seat;
        }
        return player;
    }

    void send(const Player& player, const std::string& frame) { game->receive(player.connection, frame); }

    void wait(Time duration) {
        // Time moves in steps of 250 ms with a tick after each, so timers fire in order and not
        // all at the end. A duration between two steps is rounded up: 300 ms takes two ticks.
        for (const Time end = now + duration; now < end;) {
            now += 250ms;
            game->tick();
        }
    }

    /// From a ready to the end of the round.
    void playRound(Player& player, const std::string& spinFrame) {
        // Without this, counts and positions such as frames[7] would include earlier rounds.
        player.frames.clear();
        send(player, player.ready());
        wait(1s);
        send(player, spinFrame);
        wait(4s);
        EXPECT_EQ(player.count(kRoundOver), 0) << "the reels have hardly stopped";
        wait(1s);
    }

    // A list, because adding players must not move the ones that callbacks and tests refer to.
    std::list<Player> players;
};

TEST(Settlement, MovesTheDifferenceAsFarAsTheChipsReach) {
    struct Case {
        std::array<int, 3> chips; // The banker sits in the middle.
        std::array<int, 3> wins;
        std::array<int, 3> nets;
    };
    // Each seat settles its win against the banker's. In the first case seat 0 gets 500 - 200 =
    // 300 and seat 2 pays 200, which leaves the banker at -100. In the third, seat 0 owes 200 but
    // has only 30. In the fourth, the banker owes 4900 and pays out its 100 chips plus the 100 it
    // collects from seat 2. In the last, seat 0 has room for just 10 more below kLargestAmount.
    // The nets add up to 0 in all five.
    const Case cases[] = {
        {{1000, 1000, 1000}, {500, 200, 0}, {300, -100, -200}},
        {{1000, 1000, 1000}, {40, 40, 40}, {0, 0, 0}},
        {{30, 1000, 1000}, {0, 200, 0}, {-30, 230, -200}},
        {{5000, 100, 1000}, {5000, 100, 0}, {200, -100, -100}},
        {{kLargestAmount - 10, 1000, 1000}, {500, 0, 0}, {10, -10, 0}},
    };
    for (const auto& [chips, wins, nets] : cases) {
        std::vector<Share> shares;
        for (int seat = 0; seat < 3; ++seat) {
            shares.push_back({seat, {.chips = chips[seat]}, wins[seat]});
        }
        settle(shares, 1);
        for (const Share& share : shares) {
            EXPECT_EQ(share.net, nets[share.seat]);
            // Only the net is added to the chips; the spin's own win isn't part of it.
            EXPECT_EQ(share.account.chips, chips[share.seat] + nets[share.seat]);
        }
    }
}

TEST_F(Arena, EveryChipOfALonePlayersRoundsIsAccountedFor) {
    Player& player = enter(newGuest());
    std::map<int, int> chips;
    for (const Message& seated : player.last(kJoined).list("playerList")) {
        EXPECT_EQ(seated.text("name").starts_with("Bot "), seated["id"] != player.id);
        EXPECT_LE(seated.text("name").size(), 9U);
        chips[seated["index"]] = seated["chip"];
    }
    ASSERT_EQ(chips.size(), 5U);

    for (int round = 0; round < 12; ++round) {
        playRound(player, player.spin());
        // A round is exactly eight frames: the round status, the banker, five spin results and the
        // settlement. The fixed positions below depend on that order.
        ASSERT_EQ(player.frames.size(), 8U);
        EXPECT_EQ(player.frames[0].list("otherGameStatus").size(), 4U);
        const int banker = player.frames[1]["bankerIndex"];
        std::map<int, int> wins;
        for (const Message& result : player.all(kSpinResult)) {
            const int win = wins[result["spinResult/index"]] = result["spinResult/winSpinChip"];
            EXPECT_EQ(win, payGrid(*findTable(2001), toGrid(result.text("spinResult/showResult")), 10, 20));
            // The 200 is the stake, 10 lines at 20, the same bet that payGrid was asked about
            // above.
            chips[result["spinResult/index"]] += win - 200 + result["spinResult/awardChip"];
        }
        for (const Message& transfer : player.frames[7].list("spinOverResult")) {
            EXPECT_EQ(transfer["toIndex"], banker);
            // A positive amount goes to the banker and a negative one comes from it. If the banker
            // won 300 and the other 500, the transfer is -200 and the other gains 200.
            EXPECT_EQ(transfer["winPvpChip"], wins[banker] - wins[transfer["fromIndex"]]);
            chips[transfer["fromIndex"]] -= transfer["winPvpChip"];
            chips[banker] += transfer["winPvpChip"];
        }
        for (const Message& seat : player.frames[7].list("playerList")) {
            EXPECT_EQ(seat["chip"], chips[seat["index"]]);
        }
        EXPECT_EQ(sumOf(player.frames[7].list("playerList"), "totalWinPvpChip"), 0);
    }
    EXPECT_EQ(chipsOf(player), chips[player.seat]);
    EXPECT_GT(hallOf(player)["profile/level"], 1);
}

TEST_F(Arena, RepeatedFramesNeitherSpinTwiceNorStartTheNextRound) {
    Player& player = enter(newGuest());
    wait(1s);
    for (const std::string& frame : {player.ready(), player.spin(), player.spin()}) {
        send(player, frame);
    }
    // The long wait shows that time alone doesn't start another round, and that the repeated ready
    // wasn't saved up for it. The ready below starts one at once.
    wait(30s);
    EXPECT_EQ(player.count(kSpinResult), 5);
    EXPECT_EQ(player.count(kRoundStatus), 1);
    send(player, player.ready());
    EXPECT_EQ(player.count(kRoundStatus), 2);
}

TEST_F(Arena, ASilentPlayerIsSpunForAskedAndAtLastCutOff) {
    Player& player = enter(newGuest());
    // The spin for a silent player falls between 26 and 28 seconds after it joined, and the round
    // is over by then too.
    wait(1s + 25s);
    EXPECT_FALSE(player.hasOwnResult());
    wait(2s);
    EXPECT_TRUE(player.hasOwnResult());
    EXPECT_EQ(player.count(kIdlePrompt), 1);
    EXPECT_EQ(player.count(kRoundOver), 1);

    send(player, player.ready());
    // While the prompt is unanswered a ready has no effect that can be seen. The answer starts the
    // second round at once.
    wait(30s);
    EXPECT_EQ(player.count(kRoundStatus), 1);
    send(player, player.stillHere());
    EXPECT_EQ(player.count(kRoundStatus), 2);
    wait(2min);
    EXPECT_TRUE(player.isCutOff);
}

TEST_F(Arena, TheCountdownDoesNotPlayAwayAnAbsentPlayersChips) {
    Player& player = enter(newGuest());
    // playRound clears the frames first, so these are the prompts of one round. The third
    // countdown spin in a row brings the prompt, and the ready after it starts nothing.
    for (const int prompts : {0, 0, 1}) {
        playRound(player, player.countdownSpin());
        EXPECT_EQ(player.count(kIdlePrompt), prompts);
    }
    playRound(player, player.countdownSpin());
    EXPECT_TRUE(player.frames.empty());
}

TEST_F(Arena, ANewcomerSitsTheRoundOutAndASlowPlayerHoldsTheNextUpOnlyOnce) {
    Player& slow = enter(newGuest());
    wait(1s);
    Player& newcomer = enter(newGuest());
    EXPECT_EQ(slow.last(kDeparture)["leavePlayer/index"], newcomer.seat);
    EXPECT_EQ(slow.last(kArrival)["joinPlayer/id"], newcomer.id);
    send(slow, slow.spin());
    // The first round ends within 5 seconds. For the next 19 the newcomer is ready but has only
    // its kJoined frame, because the slow player's ready is still awaited.
    wait(5s + 19s);
    EXPECT_EQ(slow.count(kSpinResult), 5);
    EXPECT_EQ(newcomer.frames.size(), 1U);

    wait(3s);
    EXPECT_EQ(newcomer.last(kRoundStatus)["playerGameStatus"], 1);
    for (const Message& other : newcomer.last(kRoundStatus).list("otherGameStatus")) {
        EXPECT_EQ(other["status"] == 1, other["index"] != slow.seat);
    }
    send(newcomer, newcomer.spin());
    wait(5s);
    // This round starts on the newcomer's ready alone: having missed one round, the slow player is
    // no longer waited for.
    playRound(newcomer, newcomer.spin());
    EXPECT_EQ(newcomer.count(kRoundOver), 1);
    EXPECT_EQ(slow.count(kBanker), 1);
}

TEST_F(Arena, HousePlayersGiveWayAndASixthPersonGetsANewTable) {
    std::set<int> seats;
    for (int count = 0; count < 5; ++count) {
        seats.insert(enter(newGuest()).seat);
    }
    EXPECT_EQ(seats.size(), 5U);
    // Five again, so the sixth person sits at another table among house players. The first table
    // saw four arrivals after the first person and not a fifth.
    EXPECT_EQ(enter(newGuest()).last(kJoined).list("playerList").size(), 5U);
    EXPECT_EQ(players.front().count(kArrival), 4);
}

TEST_F(Arena, OnlyASpinOrTheBankBindsAPlayerWhoLeaves) {
    std::vector<Player*> others;
    for (int count = 0; count < 5; ++count) {
        others.push_back(&enter(newGuest()));
    }
    wait(1s);
    // Using the seat as an index counts on people being seated in the order they came, 0 to 4.
    Player& banker = *others.at(others[0]->last(kBanker)["bankerIndex"]);
    std::erase(others, &banker);
    Player& early = *others[0];
    Player& late = *others[1];
    Player& witness = *others[2];
    witness.frames.clear();

    send(late, late.spin());
    for (const Player* leaver : {&banker, &early, &late}) {
        game->disconnect(leaver->connection);
    }
    // Only `early` goes at once, having neither spun nor the bank. The banker and `late` stay in
    // the settlement, which makes four with the two who remain, and their departures follow by its
    // end.
    EXPECT_EQ(witness.count(kDeparture), 1);
    send(witness, witness.spin());
    send(*others[3], others[3]->spin());
    wait(5s);

    const std::vector<Message> settled = witness.last(kRoundOver).list("playerList");
    EXPECT_EQ(settled.size(), 4U);
    EXPECT_EQ(sumOf(settled, "totalWinPvpChip"), 0);
    EXPECT_EQ(witness.count(kDeparture), 3);
    EXPECT_EQ(chipsOf(early), Welcome().chips);
}

TEST_F(Arena, LeavingBeforeTheSpinCostsALonePlayerNothingEvenAsBanker) {
    const Guest guest = newGuest();
    bool wasBanker = false;
    for (int visit = 0; visit < 20; ++visit) {
        Player& player = enter(guest);
        // Twelve seconds are enough for the banker to be named but too few for the game to spin
        // for the player. No xp afterwards means that no spin was made once it had left.
        wait(12s);
        wasBanker = wasBanker || player.last(kBanker)["bankerIndex"] == player.seat;
        game->disconnect(player.connection);
        wait(30s);
    }
    // Without a visit as banker the case in the test's name would not have been covered.
    EXPECT_TRUE(wasBanker);
    EXPECT_EQ(hallOf(guest)["profile/xp"], 0);
}

TEST_F(Arena, ARejoinTakesTheSeatFromTheOldConnection) {
    Player& old = enter(newGuest());
    wait(1s);
    send(old, old.spin());
    Player& fresh = enter(old);
    EXPECT_TRUE(old.isCutOff);
    EXPECT_EQ(fresh.seat, old.seat);
    // The seat has passed on by now, so closing the old connection must not take it from the new
    // one.
    game->disconnect(old.connection);
    wait(4s);
    EXPECT_EQ(old.count(kRoundOver) + fresh.count(kRoundOver), 0);
    EXPECT_EQ(fresh.count(kBanker), 1);
}

TEST_F(Arena, ABadJoinGetsOneErrorAndNonsenseGetsNothing) {
    restart({.welcome = {.chips = 999}});
    const Guest guest = newGuest();
    Guest stranger = guest;
    stranger.token = "nobody";
    // The last join names a table that other tests enter, so it fails for its 999 chips; 1000 are
    // enough for a seat in another test. The nonsense comes first to show that it neither gets a
    // reply nor spoils the join.
    for (const std::string& join : {stranger.join(), guest.join(1001), guest.join(2002), guest.join(2001)}) {
        Player& player = connect(guest);
        for (const std::string frame : {"", "{", "[]", R"({"type":2})", R"({"type":"9"})"}) {
            send(player, frame);
        }
        send(player, join);
        send(player, guest.ready());
        wait(2s);
        ASSERT_EQ(player.frames.size(), 1U) << join;
        EXPECT_EQ(player.frames[0].code(), kError);
    }
}

TEST_F(Arena, APlayerWhoRunsOutOfChipsIsToldAndLeavesTheTable) {
    restart({.welcome = {.level = 99, .chips = 1000}});
    Player& player = enter(newGuest());
    // The limit only keeps the loop from running forever. After the last round the frames hold
    // just the error, since playRound cleared what came before.
    for (int round = 0; round < 500 && player.count(kError) == 0; ++round) {
        playRound(player, player.spin());
    }
    ASSERT_EQ(player.frames.size(), 1U);
    EXPECT_EQ(player.frames[0].code(), kError);
    EXPECT_LE(chipsOf(player), 200);
}

/// Follows the frames as a table's scene does, and objects to any that would leave it stuck or wrong.
void expectCoherent(const Player& player) {
    // `seated` holds the taken seats, `toSpin` those that still owe a result in this round, and
    // `banker` is -1 between rounds.
    std::set<int> seated;
    std::set<int> toSpin;
    int banker = -1;
    for (const Message& frame : player.frames) {
        switch (frame.code()) {
        case kJoined:
            for (const Message& entry : frame.list("playerList")) {
                seated.insert(entry["index"]);
            }
            break;
        // The insertion fails if the seat is still taken, so a departure has to be sent before the
        // arrival that replaces it.
        case kArrival: ASSERT_TRUE(seated.insert(frame["joinPlayer/index"]).second); break;
        case kDeparture:
            // The banker may leave only after the settlement has reset `banker`. Others may leave
            // in mid-round and then owe no result.
            ASSERT_NE(frame["leavePlayer/index"], banker);
            ASSERT_TRUE(seated.erase(frame["leavePlayer/index"]));
            toSpin.erase(frame["leavePlayer/index"]);
            break;
        case kRoundStatus:
            ASSERT_EQ(banker, -1);
            ASSERT_EQ(frame.list("otherGameStatus").size(), seated.size() - 1);
            toSpin = {player.seat};
            for (const Message& other : frame.list("otherGameStatus")) {
                if (other["status"] == 1) {
                    toSpin.insert(other["index"]);
                }
            }
            break;
        // The assignment inside the check stores the banker for the cases above and below.
        case kBanker: ASSERT_TRUE(toSpin.contains(banker = frame["bankerIndex"])); break;
        case kSpinResult: ASSERT_TRUE(toSpin.erase(frame["spinResult/index"])); break;
        case kRoundOver:
            ASSERT_TRUE(toSpin.empty());
            ASSERT_EQ(sumOf(frame.list("playerList"), "totalWinPvpChip"), 0);
            banker = -1;
            break;
        default: ASSERT_EQ(frame.code(), kIdlePrompt);
        }
    }
}

TEST_F(Arena, ACrowdComingAndGoingAtRandomSeesOnlyCoherentTables) {
    // The chips are plentiful because running out brings an error frame, which expectCoherent
    // doesn't accept.
    restart({.welcome = {.chips = 1'000'000}});
    std::vector<Player*> crowd;
    for (int count = 0; count < 7; ++count) {
        crowd.push_back(&enter(newGuest()));
    }
    // A fixed seed makes a failing run repeatable.
    Random random(3);
    for (int step = 0; step < 3000; ++step) {
        Player*& player = crowd[random.below(crowd.size())];
        switch (random.below(12)) {
        // The slot moves on to the new connection, while the old Player stays in `players` and has
        // its frames checked at the end. A slot may also hold a closed connection, so frames and
        // second disconnects reach the game for those too.
        case 0: player = &enter(*player); break;
        case 1: game->disconnect(player->connection); break;
        case 2:
        case 3: wait(Time(random.below(8000))); break;
        default:
            send(*player, random.oneOf(std::array{player->ready(), player->spin(), player->countdownSpin(),
                                                  player->stillHere()}));
        }
    }
    int rounds = 0;
    for (const Player& player : players) {
        expectCoherent(player);
        rounds += player.count(kRoundOver);
    }
    // Guards against passing because hardly anything happened. A round counts once for each person
    // who saw its end.
    EXPECT_GT(rounds, 50);
}

TEST_F(Arena, ASeasonRanksItsPlayersAndPaysOnceWhenItIsOver) {
    Player& player = enter(newGuest());
    const std::string form = player.form("&machineId=2001");
    const int housePoints = sumOf(post("ranking/list", form).list("list"), "winChip");
    EXPECT_GT(housePoints, 0);
    EXPECT_EQ(sumOf(post("ranking/list", form).list("list"), "winChip"), housePoints);

    int points = 0;
    for (int round = 0; round < 150; ++round) {
        playRound(player, player.spin());
        // Points are the player's own spin wins plus what it gained in settlements; losses there
        // don't count. The own result is taken to be the first, as the player spins before the
        // house does.
        points += player.all(kSpinResult).at(0)["spinResult/winSpinChip"];
        points += std::max(0, player.last(kRoundOver).list("playerList").at(player.seat)["totalWinPvpChip"]);
    }
    const int rank = post("user/pvpMachineList", player.form())["list/0/currentLeagueRanking"];
    const std::vector<Message> ranking = post("ranking/list", form).list("list");
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater(), [](const Message& row) { return row["winChip"]; }));
    EXPECT_EQ(ranking.at(rank - 1)["id"], player.id);
    EXPECT_EQ(ranking.at(rank - 1)["winChip"], points);

    const Message rules = post("ranking/rule", form);
    EXPECT_EQ(std::chrono::seconds(rules["endTime"]), kMondayMorning - 9h + 7 * 24h);
    // One second before the end the award is refused, and at the end itself it is due.
    now = std::chrono::seconds(rules["endTime"] - 1);
    EXPECT_NE(post("user/acceptLastLeagueAward", form).code(), 0);
    now += 1s;
    const Message tables = post("user/pvpMachineList", player.form());
    EXPECT_GE(tables["list/0/lastLeagueAwardId"], 1);
    EXPECT_EQ(tables["list/1/lastLeagueAwardId"], 0);

    const int chips = chipsOf(player);
    const Message award = post("user/acceptLastLeagueAward", form);
    EXPECT_EQ(award["ranking"], tables["list/0/lastLeagueRanking"]);
    int promised = 0;
    // The last row that starts at or before the rank wins, so the rows must be in rising order.
    // With rows starting at 1, 2 and 4, rank 3 gets the second. std::stoi reads only the leading
    // number, so a range like 4-10 counts from 4.
    for (const Message& rule : rules.list("awardList")) {
        promised = std::stoi(rule.text("ranking")) <= award["ranking"] ? rule["chip"] : promised;
    }
    EXPECT_EQ(award["chip"], promised);
    EXPECT_NE(post("user/acceptLastLeagueAward", form).code(), 0);
    EXPECT_EQ(chipsOf(player), chips + promised);
}

} // namespace
} // namespace server::test

/*
 * Plays the server's side of a table from a script. The functions build reply frames as JSON text,
 * and the fixture signs in, loads the classic table and sends such frames through its socket. A
 * test normally goes through sitDown, which calls enter and answers the join, and then beginTurn,
 * which leads to the countdown. What the client sends is collected by the server double and
 * compared with the text from clientFrame.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "hall/loading/LoadingScene.h"
#include "support/GameTest.h"

namespace script {

inline constexpr int kOwnId = 7;
inline constexpr int kOwnIndex = 3;
// Five groups of three numbers, divided by semicolons.
inline constexpr const char* kGrid = "1,2,3;4,5,6;1,2,3;4,5,6;1,2,3";
inline constexpr const char* kCutOff = "You have been cut off by\nserver!";

// The detail is passed without its outer braces, which are added here; fmt needs them doubled.
// Thus frame(1008) ends in "detail":{}.
inline std::string frame(int retCode, const std::string& detail = "") {
    return fmt::format(R"({{"retCode":{},"retMessage":"Table closed","detail":{{{}}}}})", retCode, detail);
}

// Seat 4 has id 104 while the own seat has 7, so an id cannot be mistaken for an index.
inline int idAt(int index) {
    return index == kOwnIndex ? kOwnId : 100 + index;
}

/// Is named after the seat: "P0" and so on.
inline std::string player(int index) {
    return fmt::format(R"({{"index":{0},"id":{1},"name":"P{0}","level":4,"chip":5000,"avatar":""}})", index,
                       idAt(index));
}

// The own player comes first whatever the others are. Indices that are no seats may be passed to
// see them ignored.
inline std::string joinReply(const std::vector<int>& others = {0, 1, 2, 4}) {
    std::string players = player(kOwnIndex);
    for (const int index : others) {
        players += "," + player(index);
    }
    return frame(1001, R"("playerList":[)" + players + "]");
}

inline std::string arrival(int index) {
    return frame(1002, R"("joinPlayer":)" + player(index));
}

inline std::string departure(int index) {
    return frame(1007, fmt::format(R"("leavePlayer":{{"index":{}}})", index));
}

// The own status stands apart, which is why index 3 is not in the list. Index 9 is no seat at this
// table, and the client has to pass over it.
inline std::string roundBegins() {
    return frame(1010, R"("playerGameStatus":1,"otherGameStatus":[{"index":0,"status":1},{"index":1,"status":1},
                          {"index":2,"status":1},{"index":4,"status":1},{"index":9,"status":1}])");
}

inline std::string banker(int index) {
    return frame(1004, fmt::format(R"("bankerIndex":{})", index));
}

// The id follows from the index, so spin(9, 99) speaks for a player 109 who sits nowhere.
inline std::string spin(int index, int win, const char* grid = kGrid, int level = 1) {
    return frame(1005, fmt::format(R"("spinResult":{{"id":{},"index":{},"showResult":"{}","winSpinChip":{},
                                      "level":{},"xp":20,"nextXp":100}})",
                                   idAt(index), index, grid, win, level));
}

/// Seat 0 is the banker, who pays the own player `net` and ends with 4321 chips.
inline std::string roundOver(int net, int chips) {
    // A transfer is written from the side of toIndex, hence the reversed sign. With roundOver(300,
    // 1440) seat 0 gets -300 from seat 3, the totals are +300 for seat 3 and -300 for seat 0, and
    // the own balance becomes 1440. Because net is negated, it must not be the lowest int.
    return frame(1006, fmt::format(R"("spinOverResult":[{{"fromIndex":3,"toIndex":0,"winPvpChip":{0}}},
                                                        {{"fromIndex":9,"toIndex":0,"winPvpChip":50}}],
                                      "playerList":[{{"index":3,"chip":{2},"totalWinPvpChip":{1}}},
                                                    {{"index":0,"chip":4321,"totalWinPvpChip":{0}}},
                                                    {{"index":9,"chip":1,"totalWinPvpChip":1}}])",
                                   -net, net, chips));
}

inline std::string clientFrame(int type, const std::string& detail = "") {
    return fmt::format(R"({{"token":"t","type":"{}","detail":{{{}}}}})", type, detail);
}

/// The classic table, with the test as its server.
class ScriptedTable : public support::GameTest {
protected:
    using Frames = std::vector<std::string>;

    /// As far as the start of the slide-in.
    void enter() {
        using lumora::SceneId;
        signIn();
        run(lumora::LoadingScene::createScene(SceneId::ArenaHall, SceneId::ArenaClassicSlot, false));
        server.acceptSocket();
        // A failed ASSERT leaves this method but not the test that called it.
        ASSERT_TRUE(waitUntil([] { return shows("slot-01-bg.png"); }));
    }

    void sitDown(const std::vector<int>& others = {0, 1, 2, 4}) {
        enter();
        awaitSight("Finding you a seat...");
        // Drops the frames sent on entering, so that awaitReady sees just the answer to the join
        // reply.
        std::ignore = server.takeFrames();
        server.sendFrame(joinReply(others));
        awaitReady();
    }

    void send(const Frames& frames) {
        for (const std::string& text : frames) {
            server.sendFrame(text);
        }
    }

    void beginTurn() {
        send({roundBegins(), banker(0)});
        awaitSight("Time-bg.png");
    }

    void awaitSight(std::string_view what) {
        EXPECT_TRUE(waitUntil([what] { return shows(what); })) << what;
    }

    void awaitReady() {
        // Expects exactly one ready frame by itself. What a poll takes is gone, so a test must
        // first take any other frame that is still waiting, such as a spin.
        EXPECT_TRUE(waitUntil([this] { return server.takeFrames() == Frames{clientFrame(6)}; }));
    }

    /// Once its box has opened.
    void choose(std::string_view button) {
        awaitSight(button);
        // Gives the box time to open before the tap; the wait after it lets the box go.
        wait(engine::Seconds(0.4));
        tap(button);
        wait(engine::Seconds(0.2));
    }
};

} // namespace script

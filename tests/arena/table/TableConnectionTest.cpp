/*
 * Follows a table through joining, losing its socket, rejoining and leaving, with the test as its
 * server. The tests break the connection at different moments and then check three things: what is
 * on screen, which frames the client sent, and whose balance counts. Many of them wait longer than
 * seems needed, because they must show that something left from before the break does not happen
 * any more.
 */
#include "arena/table/ScriptedTable.h"
#include "core/net/ServerAddress.h"

namespace {

using namespace engine;
using namespace lumora;
using namespace script;

using TableConnection = ScriptedTable;

TEST_F(TableConnection, JoinsAndSeatsTheOthersRoundTheOwnSeat) {
    enter();
    awaitSight("Finding you a seat...");
    EXPECT_EQ(server.takeFrames(), (Frames{R"({"token":"t","type":"2","detail":{"machineId":"2001"}})",
                                           R"({"token":"t","type":"6","detail":{}})"}));
    // 5 and -1 are no seats and must be skipped. Seat 2 is left free for the arrival below.
    server.sendFrame(joinReply({0, 1, 4, 5, -1}));
    awaitReady();
    EXPECT_FALSE(shows("Finding you a seat..."));
    EXPECT_FALSE(shows("P5") || shows("P-1") || shows("P3"));

    server.sendFrame(arrival(2));
    // The seats go round from the own one, 3: 4 on the right, 0 at the top right, 1 at the top
    // left and 2 on the left. The middle of the screen is at x = 570.
    EXPECT_GT(locate("P4").x, 980);
    EXPECT_TRUE(locate("P0").x > 570 && locate("P0").y > 500);
    EXPECT_TRUE(locate("P1").x < 570 && locate("P1").y > 500);
    EXPECT_LT(locate("P2").x, 160);

    send({departure(1), departure(kOwnIndex), departure(7)});
    EXPECT_FALSE(shows("P1"));
    // The same departure as a binary message, which the client must ignore. Seats 0, 2 and 4
    // therefore remain.
    server.postSocketEvent({SocketEvent::Kind::Message, {.data = departure(0), .isText = false}});
    step();
    EXPECT_EQ(count("playtab.png"), 3);
}

TEST_F(TableConnection, EachIdlePromptIsAnsweredAndACutOffClosesThem) {
    sitDown();
    send({frame(1008), frame(1008), frame(1008)});
    choose("CONTINUE");
    EXPECT_EQ(server.takeFrames(), Frames{clientFrame(7)});
    // One answer closes one prompt and sends one frame; the other two go on waiting.
    EXPECT_EQ(count("Are you still there?"), 2);

    server.dropSocket();
    wait(0.5s);
    EXPECT_FALSE(shows("Are you still there?"));
    EXPECT_EQ(count(kCutOff), 1);
}

TEST_F(TableConnection, NoToastOutlivesTheConnection) {
    const auto expectCutOff = [this](const char* when) {
        wait(1.5s);
        EXPECT_FALSE(shows("Finding you a seat...") || shows("Connecting...")) << when;
        ASSERT_EQ(count(kCutOff), 1) << when;
    };
    enter();
    server.closeSocket();
    expectCutOff("closed during the slide-in");

    choose("REJOIN");
    awaitSight("Connecting...");
    server.dropSocket();
    expectCutOff("refused");

    // Without a host the connection fails before there is a socket to refuse.
    setServerAddress({.baseUrl = serverAddress().baseUrl, .host = ""});
    choose("REJOIN");
    expectCutOff("could not be set up");
}

TEST_F(TableConnection, RetryStartsOverAndSilencesWhatWasPlaying) {
    sitDown();
    send({roundOver(300, 1100), frame(1011)});
    awaitSight("coin.png");
    EXPECT_TRUE(shows("Table closed"));
    EXPECT_EQ(sounds.loops().size(), 1U);

    choose("RETRY");
    EXPECT_FALSE(shows("coin.png"));
    EXPECT_TRUE(sounds.loops().empty());
    // The coins were still flying when the table closed. Stopping them must not lose the 1100 that
    // the round had already settled.
    EXPECT_EQ(currentAccount().getChip(), 1100);
    EXPECT_TRUE(shows("1100"));

    awaitSight("Connecting...");
    server.acceptSocket();
    awaitSight("Finding you a seat...");
    // Time enough for leftovers of the old round to send something. Only the new join request may
    // go out, since no reply has come yet.
    wait(5s);
    EXPECT_EQ(server.takeFrames(), Frames{clientFrame(2, R"("machineId":"2001")")});
    EXPECT_FALSE(shows("P0") || shows(kCutOff));
}

TEST_F(TableConnection, RejoiningInMidRoundDropsTheCountdown) {
    sitDown();
    beginTurn();
    server.dropSocket();
    choose("REJOIN");
    EXPECT_FALSE(shows("Time-bg.png"));
    awaitSight("Connecting...");
    server.acceptSocket();
    awaitSight("Finding you a seat...");
    std::ignore = server.takeFrames();
    server.sendFrame(joinReply());
    // Longer than the 12 s countdown. If that had survived the break, it would have sent a spin by
    // now.
    wait(15s);
    EXPECT_EQ(server.takeFrames(), Frames{clientFrame(6)});
    EXPECT_TRUE(shows("P0"));
}

TEST_F(TableConnection, LeavingKeepsTheBalanceOfARoundThatIsStillBeingShown) {
    sitDown();
    EXPECT_EQ(sounds.music(), "bgm-slot-arena.mp3");
    server.sendFrame(roundOver(-300, 500));
    wait(1s);
    // The round's result is still being shown, so the account has its old balance. Leaving below
    // has to apply the 500 at once.
    EXPECT_EQ(currentAccount().getChip(), 1000);

    pressBack();
    pressBack();
    wait(1s);
    EXPECT_EQ(currentAccount().getChip(), 500);
    EXPECT_FALSE(server.isSocketOpen());
    EXPECT_EQ(sounds.music(), "");
    EXPECT_EQ(server.sentCount("user/pvpMachineList"), 1);
}

} // namespace

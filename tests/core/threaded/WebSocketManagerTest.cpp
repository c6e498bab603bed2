/*
 * These tests watch the arena connection from connecting to closing, together with the keep-alive
 * that cuts it after too long a silence. The keep-alive has a worker that runs in real time, while
 * opens, messages and closes are handled when the game steps a frame. Several tests therefore
 * sleep and then step. Some use the fixture's scripted `server`, others a real socket on this
 * machine. Where a test changes the timing, it does so before it connects.
 */
#include <thread>

#include "app/AppDelegate.h"
#include "core/net/ServerAddress.h"
#include "core/net/WebSocketManager.h"
#include "server/LocalServer.h"
#include "support/GameTest.h"
#include "support/ScriptedHandshake.h"

namespace lumora {
namespace {

using namespace engine;

// A silence of 15 ms is already too long here, so a cut comes within a few frames and the tests
// need no long waits.
constexpr KeepAlive::Timing kHurried{.afterPing = 10ms, .whileNotOpen = 5ms, .longestSilence = 15ms};

struct Table : WebSocketDelegate {
    bool onMessage(WebSocket& /*socket*/, const WebSocket::Message& /*message*/) override { return true; }
    bool onClose(WebSocket& /*socket*/) override {
        ++closes;
        if (reconnects) {
            // Connects from inside the close callback, while the manager is still busy with the
            // old connection. What it does after the callback must not undo the new one.
            WebSocketManager::getInstance()->connect();
        }
        return true;
    }

    int closes = 0;
    bool reconnects = false;
};

class ArenaConnection : public support::GameTest {
protected:
    void open() {
        manager.connect();
        server.acceptSocket();
    }

    /// In real time, which the keep-alive runs on.
    bool soon(const std::function<bool()>& condition) {
        // Sleeps at least 1 ms a try, so it gives up after 10 seconds or more. Stepping inside the
        // loop is needed, because events from the worker or the network take effect in a frame.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            std::this_thread::sleep_for(1ms);
            step();
        }
        return condition();
    }

    WebSocketManager& manager = *WebSocketManager::getInstance();
    Table table;
};

TEST_F(ArenaConnection, QueuesFramesOnlyWhileItIsBeingMade) {
    // Sent with no connection under way, so it is dropped, as is the one after the close. The two
    // frames between them wait until the socket opens and go out in order. The second opening
    // shows that nothing dropped turns up later and nothing is sent twice.
    manager.send("too early");
    manager.connect();
    manager.send("first");
    manager.send("second");
    server.acceptSocket();
    server.closeSocket();
    manager.send("too late");
    open();
    EXPECT_EQ(server.takeFrames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(server.socketUrl(), "ws://127.0.0.1:18090/websocket");
}

TEST_F(ArenaConnection, NotesArrivalsWhileNobodyListensAndForgetsADeadListener) {
    const char* arrival = R"({"retCode":1002,"detail":{"joinPlayer":{"index":2,"id":9,"name":"Ann","coin":5}}})";
    open();
    {
        Table passing;
        // The listener dies at the end of this block without being taken off by hand. The second
        // arrival would reach freed memory if the manager still held it.
        manager.setSubDelegate(&passing);
        server.sendFrame(arrival);
    }
    server.sendFrame(arrival);

    const auto joined = DataManager::getInstance()->getSlotJoinedCompanions();
    ASSERT_EQ(joined.size(), 1U);
    EXPECT_EQ(joined[0]->getId() + joined[0]->getName(), "9Ann");
    // The message says 5 coins, but the noted companion keeps 0.
    EXPECT_EQ(joined[0]->getCoin(), 0);
}

TEST_F(ArenaConnection, CutsASilentServerAndKeepsTheConnectionMadeFromThatClose) {
    // It completes the handshake and then neither answers nor hangs up, so the close must come
    // from the keep-alive on this side.
    const ScriptedServer silent(
        [](Peer peer) {
            shakeHands(peer);
            peer.waitForHangUp();
        },
        server::kArenaPort);
    useRealNetwork();
    setServerAddress(*ServerAddress::parse(silent.url("http")));
    manager.setKeepAliveTiming(kHurried);
    manager.setSubDelegate(&table);
    table.reconnects = true;
    manager.connect();

    ASSERT_TRUE(soon([this] { return table.closes == 1; }));
    EXPECT_TRUE(logged("WebSocketManager::ping"));
    // The close has been handled and the connection made inside it is still under way, with the
    // listener still in place.
    EXPECT_TRUE(manager.isConnecting());
    EXPECT_EQ(manager.getSubDelegate(), &table);
    // Otherwise a close while the test is taken down would connect once more.
    table.reconnects = false;
}

TEST_F(ArenaConnection, AnOldKeepAliveCannotCutTheNextConnection) {
    manager.setKeepAliveTiming(kHurried);
    manager.setSubDelegate(&table);
    manager.connect();
    server.postSocketEvent({SocketEvent::Kind::Opened}); // In the same frame as the cut, however slow that frame is.
    server.dropSocket();
    std::this_thread::sleep_for(100ms); // The worker outlives a handled close, and asks for a disconnect.

    // Back to the unhurried timing, so that a cut of the next connection could come from the old
    // worker alone. The frames stepped after opening give its late request the chance to do harm.
    manager.setKeepAliveTiming({});
    open();
    step(5);
    EXPECT_TRUE(manager.isConnected());
    EXPECT_EQ(manager.getSubDelegate(), &table);
}

TEST_F(ArenaConnection, AfterTheBackgroundCutsOnlyAServerThatStoppedAnswering) {
    // The pongs wait unhandled while the game sleeps, and the worker finds them missing.
    const auto sleepInTheBackground = [] {
        startApplication().onBackground();
        // More than three times the longest silence of 300 ms. Judged by handled pongs alone, even
        // a server that answers would seem dead after this.
        std::this_thread::sleep_for(1s);
        startApplication().onForeground();
    };
    manager.setKeepAliveTiming({.afterPing = 20ms, .longestSilence = 300ms});
    manager.setSubDelegate(&table);
    open();

    sleepInTheBackground();
    step(5);
    EXPECT_TRUE(manager.isConnected());
    EXPECT_EQ(manager.getSubDelegate(), &table);
    EXPECT_EQ(table.closes, 0);

    // From here no pongs are waiting when the game wakes, so the same sleep must end in exactly
    // one close.
    server.setAnswersPings(false);
    sleepInTheBackground();
    step();
    EXPECT_FALSE(manager.isConnected());
    EXPECT_EQ(table.closes, 1);
}

TEST_F(ArenaConnection, StaysOpenWhileARealServerAnswersItsPings) {
    useRealNetwork();
    const server::LocalServer real({.host = support::ownLoopbackAddress()}, {});
    ASSERT_FALSE(real.failure()) << real.failure()->message;
    setServerAddress(*ServerAddress::parse(real.baseUrl()));
    manager.setKeepAliveTiming({.afterPing = 20ms, .longestSilence = 1s});
    manager.connect();
    ASSERT_TRUE(soon([this] { return manager.isConnected(); }));

    // Runs for 1.5 s, longer than the silence of 1 s that is allowed, so the connection can last
    // only if the pongs are counted.
    const auto end = std::chrono::steady_clock::now() + 1.5s;
    ASSERT_TRUE(soon([end] { return std::chrono::steady_clock::now() > end; }));
    EXPECT_TRUE(manager.isConnected());
    EXPECT_TRUE(logged("WebSocketManager::onPong: ping~~"));
    manager.disconnect();
}

} // namespace
} // namespace lumora

/*
 * Runs the client's sockets against small servers that read and write raw WebSocket frames. The
 * fixture is itself the listener and turns each callback into a word in one string, so a test
 * compares the order and number of events at once. Callbacks arrive while the test waits or steps,
 * and from close() itself. The fixture can also destroy its socket from inside a callback, to show
 * that nothing follows.
 */
#include <future>

#include "support/EngineTest.h"
#include "support/ScriptedHandshake.h"

using namespace engine;

namespace {

enum Opcode : char { kText = 1, kClose = 8, kPing = 9, kPong = 10 };
// The top bit of the first byte says that the message ends with this frame.
constexpr char kFinal = '\x80';

/// Only short ones, whose length fits the second byte.
struct Frame {
    char opcode = kClose;
    std::string data;
};

void writeFrame(Peer peer, const Frame& frame) {
    // The size goes into one byte, of which 7 bits are the length and values from 126 on have
    // another meaning, so data must stay shorter. A server sends its frames unmasked.
    peer.write(std::string{static_cast<char>(kFinal | frame.opcode), static_cast<char>(frame.data.size())} +
               frame.data);
}

Frame readFrame(Peer peer) {
    // A client has to mask its frames: two bytes of header, then four of mask.
    const std::string head = peer.read(6);
    if (head.size() < 6) {
        // The opcode stays at its default, kClose, so a broken connection ends the loop in echo()
        // as a close would.
        return {.data = "cut"};
    }
    Frame frame{static_cast<char>(head[0] & 0x0f), peer.read(head[1] & 0x7f)};
    for (std::size_t index = 0; index < frame.data.size(); ++index) {
        // The mask repeats every four bytes, so byte 5 of the data is undone with the mask's byte
        // 1.
        frame.data[index] ^= head[2 + index % 4];
    }
    return frame;
}

void echo(Peer peer) {
    shakeHands(peer);
    for (Frame frame; (frame = readFrame(peer)).opcode != kClose;) {
        writeFrame(peer, {frame.opcode == kPing ? kPong : kText, frame.data});
    }
}

} // namespace

class Sockets : public support::EngineTest, public WebSocket::Listener {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useRealNetwork();
    }

    void connect(const std::string& url) {
        events.clear();
        // The assignment also destroys the previous socket. Neither that nor opening may report an
        // event, as the next line checks.
        socket = WebSocket::open(url, *this);
        EXPECT_EQ(events, "");
    }

    void await(const std::string& event) {
        ASSERT_TRUE(waitUntil([&] { return events.find(event) != events.npos; })) << events;
    }

    void onOpen(WebSocket&) override { _note("open"); }
    void onMessage(WebSocket&, const WebSocket::Message& message) override {
        _note(message.isText ? message.data : "bytes");
    }
    void onPong(WebSocket&, const WebSocket::Message& payload) override { _note("pong:" + payload.data); }
    void onClose(WebSocket&) override { _note("close"); }
    void onError(WebSocket&, WebSocket::Error error) override {
        _note(error == WebSocket::Error::CannotConnect ? "refused" : "lost");
    }

    std::unique_ptr<WebSocket> socket;
    std::string events;
    std::string destroyOn;

private:
    void _note(const std::string& event) {
        // The event is written before the socket may go, and after the reset nothing of the socket
        // is touched.
        events += event + ";";
        if (event == destroyOn) {
            socket.reset();
        }
    }
};

TEST_F(Sockets, CarryFramesAndPingsInOrderAndCloseOnce) {
    const ScriptedServer far(echo);
    connect(far.url("ws", "/websocket"));
    // Sent before the handshake is done, this is dropped and not queued: the echo never returns
    // it.
    socket->send("too early");
    await("open");
    std::string expected = "open;";
    for (int number = 0; number < 200; ++number) {
        socket->send(std::to_string(number));
        expected += std::to_string(number) + ";";
    }
    // A ping may come from another thread. It is joined before the wait, so its ping follows the
    // 200 messages and its pong follows their echoes.
    std::thread([this] { socket->ping("ping~~"); }).join();
    await("pong");

    // Keeps pinging while the main thread closes the socket, and afterwards too, until the end of
    // the test stops and joins it.
    const std::jthread pinger([this](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(100us)) {
            socket->ping("unheard");
        }
    });
    // Gives some pongs time to arrive. No step follows, so close() finds them undelivered and must
    // drop them.
    std::this_thread::sleep_for(5ms);
    socket->close();
    // The close is reported inside close(), without a step.
    EXPECT_EQ(events, expected + "pong:ping~~;close;");
    socket->close();
    step(10);
    EXPECT_EQ(events, expected + "pong:ping~~;close;");
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
}

TEST_F(Sockets, ReportEveryEndWithOneClose) {
    using Script = std::function<void(Peer)>;
    const auto opened = [](const std::string& bytes) -> Script {
        return [bytes](Peer peer) {
            shakeHands(peer);
            peer.write(bytes);
            // Waits for the client's answer, so that the bytes decide how the connection ends and
            // not the server hanging up.
            std::ignore = readFrame(peer);
        };
    };
    const std::pair<Script, std::string> cases[] = {
        {[](Peer peer) { peer.write("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n"); }, "refused;close;"},
        {shakeHands, "open;lost;close;"},
        {opened({"\x82\x01\xff\x88\x00", 5}), "open;bytes;close;"},
        {opened({"\x81\x7f\0\0\0\0\0\x40\0\0", 10}), "open;lost;close;"}, // Announces four megabytes.
    };
    for (const auto& [script, expected] : cases) {
        const ScriptedServer far(script);
        connect(far.url("ws"));
        await("close");
        step(5);
        EXPECT_EQ(events, expected);
    }

    // The mute server accepts the connection but never answers the handshake, so this limit of 0.1
    // s ends the wait.
    setSocketTransport(networkSocketTransport(0.1s));
    const ScriptedServer mute(&Peer::waitForHangUp);
    for (const std::string& url : {deadUrl("ws"), mute.url("ws")}) {
        connect(url);
        await("close");
        EXPECT_EQ(events, "refused;close;");
    }
}

TEST_F(Sockets, ClosingSendsWhatIsQueuedAndDoesNotWaitForASilentServer) {
    // Declared before the server, so that it outlives the handler that fills it.
    std::promise<std::string> heard;
    const ScriptedServer far([&heard](Peer peer) {
        shakeHands(peer);
        const Frame last = readFrame(peer);
        heard.set_value(last.data + readFrame(peer).data);
        // The server has read the close but does not answer it, and the client must not wait for
        // that.
        peer.waitForHangUp();
    });
    connect(far.url("ws"));
    await("open");
    socket->send("bye");
    EXPECT_LT(timeTakenBy([this] { socket->close(); }), 1s);
    // The bytes 0x03 0xe8 are 1000, the WebSocket code for a normal close.
    EXPECT_EQ(heard.get_future().get(), "bye\x03\xe8") << "the frame, and then a normal close";
}

TEST_F(Sockets, MayBeDestroyedFromAnyEvent) {
    const ScriptedServer far([](Peer peer) {
        shakeHands(peer);
        writeFrame(peer, {kText, "hello"});
        // The handler returns after this frame, which brings on the "lost" and "close" that the
        // last two rounds wait for.
        writeFrame(peer, {kPong, ""});
    });
    for (const char* event : {"open", "hello", "pong:", "lost", "close"}) {
        destroyOn = event;
        connect(far.url("ws"));
        await(event);
        step(10);
        // The chosen event must be the last one, although the server had more to send or the end
        // was still to be reported.
        EXPECT_TRUE(events.ends_with(destroyOn + ";")) << events;
    }
}

TEST_F(Sockets, NeedAWellFormedAddress) {
    // A bad address gives no socket at all, and no event. 70000 is beyond the highest port, 65535,
    // and a line break would add a header of its own to the handshake.
    for (const char* url : {"", "http://host/", "ws://", "ws://host:/", "ws://host:70000/", "ws://host/a\r\nX: y"}) {
        EXPECT_FALSE(WebSocket::open(url, *this)) << url;
    }
    const auto address = SocketAddress::parse("ws://[::1]:18090/websocket").value();
    // The brackets only keep the colons of an IPv6 host apart from the port, so they are not part
    // of the host.
    EXPECT_EQ(address.host + " " + address.port + " " + address.target, "::1 18090 /websocket");
    EXPECT_EQ(SocketAddress::parse("ws://[::1]")->port, "80");
}

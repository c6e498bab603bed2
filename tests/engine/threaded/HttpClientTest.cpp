/*
 * Sends requests over real sockets to a small local server and checks what comes back. The path of
 * a request chooses how the server behaves, from a plain echo to silence or a broken answer.
 * Responses are collected in one vector by callbacks that run while the test waits or steps, not
 * inside send(). fetch() empties that vector first, so it is for one request at a time.
 */
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

using namespace engine;

namespace {

std::string response(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

/// Behaves as the path says, and else echoes the method and the body.
void serve(Peer peer) {
    const std::string head = peer.readHead();
    // The leading 0 makes a missing header read as length 0, and changes nothing in a decimal
    // number.
    const std::string body = peer.read(std::stoul("0" + headerOf(head, "Content-Length")));
    // The spaces round the path make it match as a whole, inside the request line.
    const auto asks = [&head](const std::string& path) { return head.find(" /" + path + " ") != head.npos; };
    if (asks("silent")) {
        peer.waitForHangUp();
    } else if (asks("cut")) {
        // 100 bytes are promised and 4 sent before the handler returns.
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npart");
    } else if (asks("endless")) {
        peer.write("HTTP/1.1 200 OK\r\n\r\n");
        // No length was given, so the body has no end; the loop stops once the client hangs up and
        // a write fails.
        while (peer.write(std::string(1 << 20, 'x'))) {
        }
    } else if (asks("broken")) {
        peer.write(response("500 Oops", "sorry"));
    } else if (asks("moved") || asks("loop") || asks("to-file")) {
        const std::string place = asks("moved") ? "/" : asks("loop") ? "/loop" : "file:///etc/passwd";
        peer.write(response("302 Found", "", "Location: " + place + "\r\n"));
    } else if (!asks("hang-up")) {
        std::this_thread::sleep_for(asks("slow") ? 100ms : 0ms);
        // The method is echoed with its space, so a GET without a body comes back as "GET ".
        peer.write(response("200 OK", head.substr(0, head.find(' ') + 1) + body));
    }
}

} // namespace

class Http : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useRealNetwork();
    }

    [[nodiscard]] std::string url(const std::string& path) const { return site.url("http", "/" + path); }

    void send(HttpRequest request) {
        httpClient().send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    HttpResponse fetch(HttpRequest request) {
        responses.clear();
        send(std::move(request));
        EXPECT_TRUE(responses.empty()) << "completed inside send()";
        EXPECT_TRUE(waitUntil([this] { return !responses.empty(); }));
        // at() throws if the wait ran out, where an index would read past the end.
        return responses.at(0);
    }

    ScriptedServer site{serve};
    std::vector<HttpResponse> responses;
};

TEST_F(Http, CarriesBytesBothWaysAndNeverThroughAProxyOnLoopback) {
    ::setenv("http_proxy", deadUrl("http").c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    // The length keeps the zero byte and what follows it, to show that bodies are bytes and not C
    // strings.
    const std::string body("a=\0&b", 5);
    const HttpResponse posted = fetch({HttpMethod::Post, url("spin"), "tag", body});
    EXPECT_TRUE(posted.succeeded()) << posted.error;
    EXPECT_EQ(posted.body, "POST " + body);
    EXPECT_EQ(posted.request.tag, "tag");
    EXPECT_EQ(posted.request.body, body);
    EXPECT_EQ(fetch({HttpMethod::Post, url("register")}).body, "POST ");
    // The redirect to "/" is followed, and the echo there answers.
    EXPECT_EQ(fetch({.url = url("moved")}).body, "GET ");
}

TEST_F(Http, OnlyAFailureToConnectHasNoStatus) {
    // -1 means that no connection was made, or that the address cannot be used; 0 means connected
    // but without an answer. Once a status has arrived it is kept, even 200 for a body that was
    // cut off or never ends.
    const std::pair<std::string, long> cases[] = {
        {deadUrl("http"), -1}, {"", -1},          {"file:///etc/passwd", -1}, {url("broken"), 500},
        {url("hang-up"), 0},   {url("cut"), 200}, {url("loop"), 302},         {url("to-file"), 302},
        {url("endless"), 200},
    };
    for (const auto& [address, status] : cases) {
        const HttpResponse failed = fetch({.url = address});
        EXPECT_FALSE(failed.succeeded()) << address;
        EXPECT_EQ(failed.status, status) << address;
        // Only a complete answer has a body, so the part that came before a break is not passed
        // on.
        EXPECT_EQ(failed.body, status == 500 ? "sorry" : "") << address;
    }
    // The silent server never answers, so this short limit is what ends the request.
    httpClient().setTimeouts({.read = 0.5s});
    const HttpResponse late = fetch({HttpMethod::Post, url("silent")});
    EXPECT_EQ(late.status, 0);
    EXPECT_NE(late.error, "");
}

TEST_F(Http, PostsCompleteInOrderPastStuckDownloadsWhichDoNotDelayTheEnd) {
    // These never finish, so each of the three responses awaited below must belong to a post.
    for (int picture = 0; picture < 20; ++picture) {
        send({.url = url("silent")});
    }
    for (const char* path : {"slow", "hang-up", "quick"}) {
        send({HttpMethod::Post, url(path), path});
    }
    ASSERT_TRUE(waitUntil([this] { return responses.size() == 3; }));
    // The slow post takes 100 ms and still comes first: a post waits for the one before it, even
    // if that fails.
    EXPECT_EQ(responses[0].request.tag + " " + responses[1].request.tag, "slow hang-up");
    // Fewer connections than downloads, so some of those are held back while the posts get
    // through.
    EXPECT_LT(site.connectionCount(), 20);

    // Taking the transport away must break off the stuck downloads instead of waiting for them,
    // and their callbacks do not come afterwards.
    EXPECT_LT(timeTakenBy([] { httpClient().setTransport(nullptr); }), 1s);
    step(10);
    EXPECT_EQ(responses.size(), 3u);
}

TEST_F(Http, NeverRepeatsAPostByItself) {
    std::atomic<int> spins = 0;
    const ScriptedServer keepsAlive([&spins](Peer peer) {
        std::string head;
        // The connection stays open after the login. The spin is read and then dropped without an
        // answer, which to a client looks like a reused connection gone stale, a case HTTP clients
        // often retry.
        while ((head = peer.readHead()).starts_with("POST /login")) {
            peer.write(response("200 OK", ""));
        }
        spins += head.starts_with("POST /spin");
    });
    EXPECT_TRUE(fetch({HttpMethod::Post, keepsAlive.url("http", "/login")}).succeeded());
    EXPECT_FALSE(fetch({HttpMethod::Post, keepsAlive.url("http", "/spin")}).succeeded());
    // The server may have acted on the post before it hung up, so sending it again could do the
    // work twice.
    EXPECT_EQ(spins, 1);
}

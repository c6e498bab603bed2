/*
 * Each test here starts signed in, triggers something in the game and then plays the other side
 * itself. A request waits at the fixture's `server` until the test answers or fails it, so a reply
 * can be placed before or after a node dies or a button is pressed. The outcome is read from the
 * account, from what the screen shows, from the request counts and from the log. Requests begin in
 * an `ApiClient`, in `postToApi`, in a callback from the Java side or in an avatar view.
 */
#include "core/net/HttpSubject.h"
#include "core/net/Replies.h"
#include "core/platform/CommonHelper.h"
#include "core/platform/Facebook.h"
#include "core/platform/JniCallback.h"
#include "core/ui/ApiClient.h"
#include "core/ui/AvatarView.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

class Requests : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        signIn();
    }
};

/// Calls the API as a dialog on some screen does.
struct Caller : Node {
    void call() {
        api.send({.endpoint = "user/like",
                  .body = tokenForm({{"likeUserId", 9}}),
                  .onSuccess = takeChips,
                  .showsBoxesOnParent = true});
    }

    // Built on the node and owned by it, so the client ends when the node does.
    ApiClient api{*this};
};

// One counter serves both observer interfaces, so a listener registered with both subjects adds up
// what it hears from either. The count goes up before the hook runs, and the hook may change the
// list of observers in the middle of a broadcast.
struct Listener : HttpObserver, Observer {
    void OnNotify(const std::string& /*tag*/, const HttpResponse& /*response*/) override { hear(); }
    void OnNotify(int /*source*/, int /*type*/, const std::string& /*text*/) override { hear(); }
    void hear() {
        ++heard;
        if (onHearing) {
            onHearing();
        }
    }

    int heard = 0;
    std::function<void()> onHearing;
};

TEST_F(Requests, AClosingBoxTakesNoSecondRetryAndAMissingBalanceStays) {
    show(make<Layer>())->add(make<Caller>())->call();
    server.fail("user/like", -1);
    wait(0.4s);
    EXPECT_TRUE(shows("Network unavailable."));

    // The place is noted while the box is open, so both presses land on the same spot. The second
    // comes when the first has already been taken, and just one repeated request with the same
    // body may wait afterwards.
    const Vec2 retry = locate("RETRY");
    director().touch(TouchPhase::Began, retry);
    director().touch(TouchPhase::Ended, retry);
    tap(retry);
    EXPECT_EQ(server.pendingCount("user/like"), 1);
    EXPECT_EQ(server.pending("user/like").body, "token=t&likeUserId=9");

    // The balance arrives as text instead of a number, so the 1000 chips from the sign-in must
    // stay.
    server.reply("user/like", R"({"chip":"plenty"})");
    EXPECT_EQ(currentAccount().getChip(), 1000);
}

TEST_F(Requests, NeitherAReplyNorAButtonReachesACallerThatIsGone) {
    auto* caller = show(make<Layer>())->add(make<Caller>());
    caller->call();
    caller->call();
    // One of the two requests fails and the other stays open, so after the removal both a late
    // reply and a late button press can be tried. Two requests sent in the end means that RETRY
    // sent no third.
    server.fail("user/like", 500);
    caller->remove();

    server.reply("user/like", R"({"chip":5})");
    wait(0.4s);
    tap("RETRY");
    wait(0.2s);
    EXPECT_EQ(currentAccount().getChip(), 1000);
    EXPECT_EQ(server.sentCount("user/like"), 2);
    EXPECT_FALSE(shows("RETRY"));
}

TEST_F(Requests, ABroadcastSkipsThoseWhoLeftOrDiedAndThoseWhoCameLate) {
    Listener first;
    auto dying = std::make_unique<Listener>();
    Listener twice;
    Listener late;
    // `twice` is listed twice on purpose and hears each broadcast two times.
    for (Listener* listener : {&first, dying.get(), &twice, &twice}) {
        HttpSubject::getInstance()->AddHttpObserver(listener);
        FacebookSubject::getInstance()->AddObserver(listener);
    }
    // Runs while the subject is walking its list: the next observer is destroyed, the current one
    // leaves and a new one joins. The walk must survive this and still reach both entries of
    // `twice`, while `late` stays at 0.
    first.onHearing = [&] {
        dying.reset();
        HttpSubject::getInstance()->DelHttpObserver(&first);
        HttpSubject::getInstance()->AddHttpObserver(&late);
    };
    postToApi("user/report", "");
    server.reply("user/report");
    EXPECT_EQ((std::array{first.heard, twice.heard, late.heard}), (std::array{1, 2, 0}));

    // The second subject had the dead listener on its list too. Its broadcast runs the hook of
    // `first` again, where resetting the empty pointer does nothing, and brings `twice` from 2 to
    // 4.
    JniCallback::connectCallback("");
    EXPECT_EQ(twice.heard, 4);
}

TEST_F(Requests, TheJavaSidesSecretsGoToTheServerAndNotToTheLog) {
    currentAccount().setToken("secret-account");
    JniCallback::updateGcmToken("secret-push");
    // One lacks the signature, one is no JSON and one has a number for its record. None may reach
    // the server, so a single check is pending after the complete purchase that follows.
    for (const char* purchase : {R"({"signedData":"secret"})", "secret", R"({"signedData":1,"signature":"secret"})"}) {
        JniCallback::googlePlayIAPCallback(purchase);
    }
    JniCallback::googlePlayIAPCallback(R"({"signedData":"{\"a\":\"secret&b\"}","signature":"secret+/="})");

    EXPECT_EQ(server.pending("user/updateGcmToken").body, "token=secret-account&gcmToken=secret-push");
    ASSERT_EQ(server.pendingCount(kPurchaseCheck), 1);
    EXPECT_EQ(server.pending(kPurchaseCheck).body,
              R"(token=secret-account&productId=&transId=secret%2B%2F%3D&receipt={"a":"secret&b"})");
    // Both requests are finished before the log is searched, so what failure and success write is
    // covered as well. Each confidential value contains the word "secret", which lets one search
    // find any of them.
    server.fail("user/updateGcmToken", 500);
    server.reply(kPurchaseCheck);
    EXPECT_TRUE(logged("A purchase without its signed record and signature was refused"));
    EXPECT_FALSE(logged("secret"));
}

TEST_F(Requests, TheOwnAvatarIsCachedButNeverShownToAnAccountWithoutOne) {
    // Builds a new layer and view at each call, so a picture seen later comes from a fetch or the
    // cache and not from an older view.
    const auto showOwn = [this] {
        AvatarView* view = show(make<Layer>())->add(AvatarView::create(AvatarView::kRound), {100, 100});
        view->fetchOwn();
    };
    currentAccount().setAvatar("http://pictures/me");
    showOwn();
    server.replyRaw("_fetchAccountAvatar", "not a picture");
    EXPECT_TRUE(shows("head.png"));
    EXPECT_FALSE(fileExists(CommonHelper::getAvatarFilePath()));

    showOwn();
    server.replyRaw("_fetchAccountAvatar", *files().readResource("head-2.png"));
    showOwn();
    EXPECT_FALSE(shows("head.png"));
    // The first fetch brought no picture and stored nothing, so the second had to ask again. The
    // third found the stored file, which leaves the count at 2.
    EXPECT_EQ(server.sentCount("_fetchAccountAvatar"), 2);

    currentAccount().setAvatar("");
    showOwn();
    EXPECT_TRUE(shows("head.png"));
}

} // namespace
} // namespace lumora

/*
 * Checks how an account comes to be: as a guest, through Facebook, or by binding Facebook to an
 * account already in use. The tests follow the same path, from the button through the Facebook
 * answer and the server's reply to the hall list request, and compare the stored account at the
 * end. It is written as id, token and Facebook token with slashes between, so "//" means that
 * nothing is stored. An empty Facebook token stands for a login that was given up.
 */
#include "hall/EntryTest.h"
#include "hall/login/FacebookQuestion.h"

namespace lumora {
namespace {

constexpr const char* kRegister = "user/register";
constexpr const char* kFacebookLogin = "user/fbLogin";

class Login : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        run(LoginScene::createScene());
    }
};

// While the registration is under way neither button may start another login. The token has to
// reach the request and the store but not the log.
TEST_F(Login, AGuestIsRegisteredOnceAndStored) {
    choose("login-guest.png");
    EXPECT_TRUE(shows("loading..."));
    choose("login-guest.png");
    choose("login-fb.png");
    EXPECT_EQ(server.sentCount(kRegister), 1);
    EXPECT_EQ(java.facebookLogins, 0);
    EXPECT_EQ(server.pending(kRegister).body, "");

    server.reply(kRegister, R"({"id": 12, "token": "secret"})");
    EXPECT_EQ(server.pending(kHallList).body, "token=secret");
    EXPECT_TRUE(DataManager::getInstance()->getIsReboot());
    EXPECT_EQ(storedAccount(), "12/secret/");
    EXPECT_FALSE(logged("secret"));
}

// Without a stored account, a success is worth nothing unless it brings both id and token; an
// empty token counts as missing. RETRY sends the request again, which the next detail then
// answers.
TEST_F(Login, ASuccessWithoutIdOrTokenIsAnErrorAndIsNotStored) {
    choose("login-guest.png");
    for (const char* detail : {R"({"id": 12})", R"({"token": "x"})", R"({"id": 12, "token": ""})", "null"}) {
        server.reply(kRegister, detail);
        settle();
        EXPECT_TRUE(shows("Network error occurred.")) << detail;
        EXPECT_FALSE(shows("loading..."));
        EXPECT_EQ(storedAccount(), "//");
        choose("RETRY");
        EXPECT_TRUE(shows("loading..."));
    }
}

TEST_F(Login, FacebookMayBeCanceledAndThenStoresAllThreeValues) {
    choose("login-fb.png");
    EXPECT_TRUE(shows("loading..."));
    // Giving up has to remove the toast and free the buttons, or the second login below could not
    // begin.
    answerFacebook("");
    EXPECT_FALSE(shows("loading..."));
    EXPECT_TRUE(server.allPending().empty());

    choose("login-fb.png");
    EXPECT_EQ(java.facebookLogins, 2);
    answerFacebook("fb+secret");
    EXPECT_EQ(server.pending(kFacebookLogin).body, "fbAccessToken=fb+secret");
    server.reply(kFacebookLogin, R"({"id": 12, "token": "x"})");
    EXPECT_EQ(server.pendingCount(kHallList), 1);
    EXPECT_EQ(storedAccount(), "12/x/fb+secret");
    EXPECT_FALSE(logged("secret"));
}

// The existing token goes along with the request, and a reply without id and token is accepted
// here because the account already has both.
TEST_F(Login, FacebookKeepsAnAccountThatExists) {
    signIn();
    answerFacebook("fb");
    EXPECT_EQ(server.pending(kFacebookLogin).body, "fbAccessToken=fb&token=t");
    server.reply(kFacebookLogin);
    EXPECT_EQ(server.pendingCount(kHallList), 1);
    EXPECT_EQ(storedAccount(), "7/t/fb");
}

// The registration stays unanswered, so the loading toast is up the whole time and must not
// swallow the key.
TEST_F(Login, TheBackKeyTogglesTheExitQuestionEvenOverTheToast) {
    choose("login-guest.png");
    for (const bool isAsked : {true, false, true}) {
        pressBack();
        settle();
        EXPECT_EQ(shows("Do you want to exit?"), isAsked);
    }
    tap("YES");
    EXPECT_TRUE(engine::director().isQuitting());
}

// Starts with account 7 signed in and a plain scene on the stack, so that a test can tell going
// back to that scene from a restart.
class FacebookBinding : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        signIn();
        run(standIn("below"));
    }

    void begin() {
        showMessageBox(rootLayer(), facebookQuestion());
        settle();
        choose("LOGIN");
        // The login covers the scene that asked for it.
        EXPECT_FALSE(shows("below"));
    }

    void meetOtherAccount(const std::string& detail) {
        server.replyRaw(kFacebookLogin, R"({"retCode": 1036, "retMessage": "Bound.", "detail": )" + detail + "}");
        settle();
    }

    void expectBackUnchanged() {
        // Compared as a whole list, so a dialog or toast left behind would be noticed as well.
        EXPECT_EQ(texts(), std::vector<std::string>{"below"});
        EXPECT_EQ(storedAccount(), "7/t/");
        EXPECT_TRUE(server.allPending().empty());
    }

    void expectRestartAs(std::string_view account) {
        EXPECT_EQ(java.facebookLogouts, 1);
        server.reply(kHallList);
        settle();
        // Popping would reveal a scene left underneath. The hall must still be there, because a
        // restart replaces the whole stack; otherwise the player could return to a scene of the
        // old account.
        engine::director().popScene();
        step();
        EXPECT_TRUE(shows("the hall")) << "nothing may be left below it";
        EXPECT_EQ(storedAccount(), account);
    }
};

TEST_F(FacebookBinding, ASuccessStoresTheTokenAndRestarts) {
    begin();
    EXPECT_EQ(java.facebookLogins, 1);
    answerFacebook("fb");
    EXPECT_EQ(server.pending(kFacebookLogin).body, "fbAccessToken=fb&token=t");
    server.reply(kFacebookLogin);
    expectRestartAs("7/t/fb");
}

// Each way back is followed by a new begin(), which also shows that the question can be asked
// again afterwards.
TEST_F(FacebookBinding, NoTokenAbortAndNoAllLeadBackUnchanged) {
    begin();
    answerFacebook("");
    expectBackUnchanged();

    begin();
    answerFacebook("fb");
    server.fail(kFacebookLogin, 500);
    settle();
    choose("ABORT");
    expectBackUnchanged();

    begin();
    answerFacebook("fb");
    meetOtherAccount(R"({"id": 9, "token": "other"})");
    EXPECT_TRUE(shows("head.png"));
    choose("No");
    expectBackUnchanged();
}

TEST_F(FacebookBinding, YesSwitchesToTheAccountOnTheCard) {
    begin();
    answerFacebook("fb");
    meetOtherAccount(R"({"id": 9, "token": "other", "name": "Ann", "level": 31, "chip": 12000, "coin": 45,
                         "avatar": "http://pictures/ann"})");
    // A tap beside the card must not close it or count as an answer.
    tap({5, 5});
    settle();
    for (const char* text : {"WELCOME BACK", "Ann", "31", "12K", "45"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_EQ(server.pending("_fetchPlayerDetail").url, "http://pictures/ann");
    tap("Yes");
    // The hall list is already asked for with the other account's token. The Facebook token moves
    // over to that account, and nothing of account 7 stays stored.
    EXPECT_EQ(server.pending(kHallList).body, "token=other");
    expectRestartAs("9/other/fb");
}

// Switching to an account without id or token would lose the present one for nothing, so the reply
// is treated as an error and the card is not shown.
TEST_F(FacebookBinding, AnAccountWithoutIdOrTokenIsNeverOffered) {
    begin();
    answerFacebook("fb");
    for (const char* detail : {R"({"id": 9})", R"({"token": "other"})"}) {
        meetOtherAccount(detail);
        EXPECT_FALSE(shows("WELCOME BACK")) << detail;
        EXPECT_TRUE(shows("Network error occurred."));
        choose("RETRY");
    }
    EXPECT_EQ(storedAccount(), "7/t/");
}

} // namespace
} // namespace lumora

// What each request of the entry screens, the hall and its services shows for each way in which it can fail.

#include <algorithm>

#include "hall/EntryTest.h"
#include "hall/award/DailyBonusDialogLayer.h"
#include "hall/levels/NextLevelDialogLayerEx.h"
#include "hall/loading/LoadingScene.h"
#include "hall/lobby/GameHallSceneEx.h"
#include "hall/login/FBLoginLoadingScene.h"
#include "hall/profile/AccountDialogLayer.h"
#include "hall/profile/ProfileDialogLayer.h"
#include "hall/store/SpecialOfferDialogLayer.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {
namespace {

using namespace engine;
using Texts = std::vector<std::string>;

/// Whether a box also has a close button and closes on a touch outside.
enum class Closable { No, Yes };
/// What becomes of a reply that does not parse.
enum class Garbage { Ignored, Reported };

// What a failure box must offer. The buttons are listed from left to right, and RETRY has to come
// first where it exists, because expectBox looks at the front entry to decide whether to try it.
struct Box {
    Texts buttons;
    Closable closable = Closable::No;
};

// Declared ahead because Request holds a pointer to one of its methods before the class is
// defined.
class Sender;

// One row of the table: how to provoke a request and which box must follow each kind of failure.
// The networkError box also serves for an unreadable reply if garbage is Reported.
struct Request {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores. The endpoint would not do, since some rows share one.
    const char* name;
    const char* endpoint;
    void (Sender::*send)();
    Box networkError;
    Box refusal;
    Garbage garbage;
};

/// Makes each screen send its request.
class Sender : public EntryTest {
public:
    // This and the other senders are public because kRequests takes their addresses outside the
    // class. They leave the request unanswered for the caller to fail.
    void loadHall() { run(LoadingScene::createScene(SceneId::Login, SceneId::Hall, false)); }
    void loadArenaHall() { run(LoadingScene::createScene(SceneId::Hall, SceneId::ArenaHall, false)); }
    void playAsGuest() { _runAndChoose(LoginScene::createScene(), "login-guest.png"); }
    void logInWithFacebook() { _runAndAnswerFacebook(LoginScene::createScene()); }
    void bindFacebook() { _runAndAnswerFacebook(FBLoginLoadingScene::createScene()); }
    void openNextLevel() { _open(NextLevelDialogLayerEx::create()); }
    void collectBonus() { _runAndChoose(GameHallSceneEx::createScene(), "SPECIAL BONUS"); }
    void openChipStore() { _openStore(StoreTab::Chip); }

    void buyChips() {
        // Emptying the products held in memory makes the store ask for the list, so the reply
        // below has a request to answer. Its single package provides the button to tap.
        DataManager::getInstance()->setChipProducts({});
        openChipStore();
        server.reply("user/getCoinChips", R"({"list": [{"id": 1, "coin": 1, "chip": 100}]})");
        settle();
        choose("p1_buy");
    }

    void payInStore() {
        _openStore(StoreTab::Coin);
        _pay();
    }

    void payForOffer() {
        _open(SpecialOfferDialogLayer::create());
        _pay();
    }

    void collectAward() {
        _open(DailyBonusDialogLayer::create());
        choose("collectBtn");
    }

    // Sending takes two taps: the first opens the entry of a name, the second submits it.
    void rename() {
        _open(AccountDialogLayer::create());
        choose("RENAME");
        choose("renameBtn");
    }

    void like() {
        _openStranger();
        choose("Like");
    }

    // The request goes out after the question is confirmed, not on the first tap.
    void report() {
        _openStranger();
        choose("Report");
        choose("YES");
    }

private:
    void _runAndChoose(Scene* scene, std::string_view what) {
        run(scene);
        choose(what);
    }

    void _runAndAnswerFacebook(Scene* scene) {
        run(scene);
        answerFacebook("fb");
    }

    void _open(Node* dialog) {
        rootLayer().add(dialog, kDialogZ);
        settle();
    }

    void _openStore(StoreTab tab) {
        openStore(rootLayer(), tab, {});
        settle();
    }

    void _openStranger() {
        Player* stranger = Player::create();
        stranger->setId("8");
        _open(ProfileDialogLayer::createWithPlayer(stranger));
    }

    // Plays the part of the Google Play callback that reports a finished purchase, so no buy
    // button is touched. What is then under test is the request that has the receipt checked.
    static void _pay() { JniCallback::googlePlayIAPCallback(R"({"signedData": "receipt", "signature": "signed"})"); }
};

// These boxes must stay above kRequests, which copies them while the file's globals are
// initialized from top to bottom.
const Box kRetry{{"RETRY"}};
const Box kRetryAbort{{"RETRY", "ABORT"}};
const Box kRetryCancel{{"RETRY", "CANCEL"}};
const Box kRetryQuit{{"RETRY", "QUIT"}};
const Box kClosableRetryCancel{{"RETRY", "CANCEL"}, Closable::Yes};
const Box kClosableOk{{"OK"}, Closable::Yes};

using enum Garbage;

// The columns follow the fields of Request. Rename, for example, offers RETRY and QUIT when the
// network fails, a closable OK when the server refuses, and shows nothing for a reply that does
// not parse.
const std::vector<Request> kRequests{
    {"HallList", "user/singleMachineList", &Sender::loadHall, kRetry, kRetry, Reported},
    {"ArenaList", "user/pvpMachineList", &Sender::loadArenaHall, kRetry, kRetry, Reported},
    {"Guest", "user/register", &Sender::playAsGuest, kRetry, kRetry, Reported},
    {"FacebookLogin", "user/fbLogin", &Sender::logInWithFacebook, kRetry, kRetry, Reported},
    {"FacebookBinding", "user/fbLogin", &Sender::bindFacebook, kRetryAbort, kRetryAbort, Reported},
    {"NextLevel", "user/nextLevelUnlock", &Sender::openNextLevel, kRetryCancel, kRetryCancel, Reported},
    {"ChipBonus", "user/acceptDailyBonus", &Sender::collectBonus, kRetryCancel, kRetryCancel, Ignored},
    {"ChipList", "user/getCoinChips", &Sender::openChipStore, kClosableRetryCancel, kClosableRetryCancel, Ignored},
    {"ChipPurchase", "user/coinChipExchange", &Sender::buyChips, kRetry, kRetryAbort, Ignored},
    {"CoinPurchase", "payment/googlePlay", &Sender::payInStore, kRetry, kRetryAbort, Reported},
    {"OfferPurchase", "payment/googlePlay", &Sender::payForOffer, kRetry, kRetryAbort, Reported},
    {"LoginAward", "user/receiveLoginAward", &Sender::collectAward, kRetryQuit, kClosableOk, Ignored},
    {"Rename", "user/rename", &Sender::rename, kRetryQuit, kClosableOk, Ignored},
    {"Like", "user/like", &Sender::like, kClosableRetryCancel, kClosableOk, Ignored},
    {"Report", "user/report", &Sender::report, kClosableRetryCancel, kClosableOk, Ignored},
};

// Runs one row of the table per test. It derives from Sender so that the row's method pointer can
// be called on the test itself.
class ErrorBoxes : public Sender, public testing::WithParamInterface<Request> {
protected:
    /// On a fresh screen. Returns the request's body.
    std::string send() {
        // Replaces the screen of the case before, together with its dialogs, so that their texts
        // cannot mix with those of the next box.
        run(standIn("below"));
        // A purchase check whose box went with the last screen is sent again on this one: it is credited, to start
        // afresh.
        if (server.pendingCount(GetParam().endpoint) > 0) {
            server.reply(GetParam().endpoint, R"({"productName":"a case before"})");
            settle();
            choose("OK");
        }
        (this->*GetParam().send)();
        return server.pending(GetParam().endpoint).body;
    }

    // Sends the request, lets it fail and compares the whole box. Where RETRY is offered, fail
    // runs a second time on the repeated request, so it must act on whatever is pending at the
    // endpoint and not on a request it remembers.
    void expectBox(const std::function<void()>& fail, const Texts& titleAndText, const Box& expected) {
        SCOPED_TRACE(titleAndText.back());
        const std::string body = send();
        fail();
        settle();
        // Builds the full list in the order boxTexts gives, such as "ERROR", "Not today.",
        // "RETRY", "ABORT". Comparing for equality also catches a surplus label or a wrong order
        // of buttons.
        Texts all = titleAndText;
        all.insert(all.end(), expected.buttons.begin(), expected.buttons.end());
        ASSERT_EQ(boxTexts(), all);
        EXPECT_FALSE(isWaiting());

        if (expected.buttons.front() == "RETRY") {
            choose("RETRY");
            EXPECT_EQ(boxTexts(), Texts{});
            // Exactly one request, with the same body as before: a retry must neither double it
            // nor rebuild it differently.
            ASSERT_EQ(server.pendingCount(GetParam().endpoint), 1);
            EXPECT_EQ(server.pending(GetParam().endpoint).body, body);
            // Failing the retry brings the box back, which the checks of closing below need.
            fail();
            settle();
        }
        const bool isClosable = expected.closable == Closable::Yes;
        // The screen under the box may have a close button of its own, so pictures outside a
        // DialogLayer are left out.
        EXPECT_EQ(std::ranges::any_of(sightsOf("close.png"), isInBox), isClosable);
        // A point near the left edge, outside the box. A closable box must vanish, and the others
        // must stay with their texts unchanged.
        tap({5, 320});
        settle();
        EXPECT_EQ(boxTexts(), isClosable ? Texts{} : all);
    }

    static bool isWaiting() { return shows("Please wait...") || shows("loading..."); }

    // Climbs from the node through its parents until it meets a DialogLayer; running out of
    // parents means that the node is not in a box.
    static bool isInBox(const Sight& sight) {
        const Node* node = sight.node;
        while (node && !dynamic_cast<const DialogLayer*>(node)) {
            node = node->parent();
        }
        return node != nullptr;
    }

    /// The title, the text, and the buttons from left to right.
    static Texts boxTexts() {
        Texts found;
        for (const Sight& sight : sights()) {
            const auto* button = dynamic_cast<const Button*>(sight.node);
            // A button counts by its title. One without a title, or a node that is neither button
            // nor label, gives null and is passed over.
            const auto* label = button ? button->title() : dynamic_cast<const Label*>(sight.node);
            if (label && isInBox(sight)) {
                found.push_back(label->text());
            }
        }
        return found;
    }
};

TEST_P(ErrorBoxes, OfferTheScreensOwnButtonsAndRetryTheSameRequest) {
    const Request& request = GetParam();
    const char* endpoint = request.endpoint;
    const Texts errorOccurred{"NETWORK ERROR", "Network error occurred."};
    const auto sendGarbage = [&] { server.replyRaw(endpoint, "<html>"); };
    signIn();

    // A failure of -1 and an HTTP status of 500 share their buttons but differ in their text. A
    // refusal shows the message that the server sent.
    expectBox([&] { server.fail(endpoint, -1); }, {"NETWORK ERROR", "Network unavailable."}, request.networkError);
    expectBox([&] { server.fail(endpoint, 500); }, errorOccurred, request.networkError);
    expectBox([&] { server.refuse(endpoint, 3, "Not today."); }, {"ERROR", "Not today."}, request.refusal);
    // A reported reply ends in the same box as status 500. For the other rows no box may appear,
    // but the waiting sign still has to go, or the player would be stuck behind it.
    if (request.garbage == Reported) {
        expectBox(sendGarbage, errorOccurred, request.networkError);
        return;
    }
    send();
    sendGarbage();
    settle();
    EXPECT_EQ(boxTexts(), Texts{});
    EXPECT_FALSE(isWaiting());
}

INSTANTIATE_TEST_SUITE_P(Hall, ErrorBoxes, testing::ValuesIn(kRequests),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lumora

// The real game, really drawn, against the local server over real sockets, by touches alone. It leaves a picture of
// every screen and dialog in the build folder's screens/.

#include <thread>

#include <fmt/core.h>

#include "core/net/ServerAddress.h"
#include "core/platform/CommonHelper.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "support/GameTest.h"
#include "support/GameTour.h"
#include "support/Loopback.h"

namespace {

using namespace engine;
using namespace lumora;

// A point beside the dialogs, where a tap closes them.
constexpr Vec2 kOutside{20, 330};
constexpr Vec2 kBanner{250, 320};
constexpr int kBannerCount = 4;
constexpr Seconds kWeek = 7 * 24h;

// The methods from arriveAsGuest() on are legs of one tour. A leg starts on the screen where the
// one before left off, so their order in the test matters.
class Playthrough : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useRealRenderer();
        useRealNetwork();
        startServer();
        setJavaSide(std::make_unique<DesktopJavaSide>());
        beforeEachFrame([frame = 0]() mutable {
            // The game's time stands still for the server, so that the tour is the same on a busy machine.
            while (httpClient().isAwaitingResponses()) {
                std::this_thread::sleep_for(1ms);
                // A step of no length lets responses come in without moving the game's clock.
                director().step(0s);
            }
            // Drawing one frame in twenty keeps the renderer at work between the pictures too.
            if (++frame % 20 == 0) {
                director().draw();
                currentRenderer().finish();
            }
        });
    }

    /// By default a guest is one level short of the last machine, so that the tour sees it locked and then unlocked.
    void startServer(server::Welcome welcome = {.level = 9, .chips = 200'000}) {
        // The data folder is the same at each start, so accounts outlive a server that is stopped
        // and started again. The welcome is what a newly registered guest gets.
        localServer.reset();
        localServer.emplace(server::Listen{.host = support::ownLoopbackAddress(), .tickInterval = 2ms},
                            server::Options{.dataFolder = serverData.path(),
                                            .pictureFolder = installedResourceFolder("lumorastar") + "/server",
                                            .seed = 1,
                                            .clock = wallClock,
                                            .welcome = welcome});
        ASSERT_FALSE(localServer->failure()) << localServer->failure()->message;
        // The client is pointed at whatever address this server reports, so requests after a
        // restart go to the new one.
        setServerAddress(*ServerAddress::parse(localServer->baseUrl()));
    }

    // The number in front rises with each picture, so the files sort in the order of the tour.
    void snap(std::string_view name) { saveScreenshot(fmt::format("{:02}-{}", ++_pictures, name)); }

    // Waits for the thing to show before the picture is taken, which also makes each picture a
    // check that the tour is where it should be.
    void see(std::string_view what, std::string_view name, Seconds rest = 0.7s) {
        tour.await(what, rest);
        snap(name);
    }

    void dismiss() {
        tap(kOutside);
        wait(0.3s);
    }

    // Takes a picture of each page and closes the dialog. The last page is not turned, so three
    // pages take two taps.
    void turnPages(std::string_view name, int count) {
        for (int page = 1; page <= count; ++page) {
            see("pageView", fmt::format("{}-{}", name, page));
            if (page < count) {
                tap("right_btn");
            }
        }
        dismiss();
    }

    /// Drags the row of banners back to its first, and on to the one of that index. The offer's is the second.
    void showBanner(int index) {
        constexpr Vec2 kPageTurn{100, 0};
        for (int turn = 0; turn < kBannerCount + index; ++turn) {
            // The first four drags go from x 150 to 350, which turns back, and the rest go the
            // other way. For index 1 that makes four back and one on, wherever the row stood
            // before.
            const bool isBack = turn < kBannerCount;
            drag(isBack ? kBanner - kPageTurn : kBanner + kPageTurn,
                 isBack ? kBanner + kPageTurn : kBanner - kPageTurn);
            wait(0.5s);
        }
    }

    /// Chips or coins, as the top bar writes them.
    static bool showsAmount(int amount) { return shows(CommonHelper::formatCurrencyWithSeparator(amount)); }

    void arriveAsGuest() {
        launch();
        see("Loading...", "loading", 0s);
        see("login-guest.png", "login");
        // On the login screen the back key asks about leaving. NO leads back to the login.
        pressBack();
        see("Do you want to exit?", "exit-question");
        tour.choose("NO");
        tour.choose("login-guest.png");

        see("collectBtn", "login-award");
        tap("collectBtn");
        wait(0.9s);
        snap("login-award-collected");
        see("buyBtn", "special-offer");
        dismiss();
        // Its banner opens it again. It is bought and closed before the shop has reported the payment, and opened once
        // more while the payment is on its way.
        showBanner(1);
        tap(kBanner);
        wait(0.4s);
        tap("buyBtn");
        dismiss();
        tap(kBanner);
        see("SUCCESS", "purchase-success");
        tour.choose("OK");
        see("Expired", "offer-expired");
        dismiss();
        see("SPECIAL BONUS", "hall", 3s);
        // The top bar must agree with the account after the award and the purchase.
        EXPECT_TRUE(showsAmount(currentAccount().getCoin()));
        // More than the 200,000 chips that startServer() grants, so something has been credited on
        // the way.
        EXPECT_GT(currentAccount().getChip(), 200'000);
        EXPECT_GT(currentAccount().getCoin(), 600);
    }

    void useTheHall() {
        // Kept to compare with, since the bonus must raise the balance and not merely start the
        // countdown.
        const int chips = currentAccount().getChip();
        tap("SPECIAL BONUS");
        // Matches are on whole texts, so this is not satisfied by the "SPECIAL BONUS" that was
        // just tapped.
        see("SPECIAL BONUS IN", "hall-bonus", 0.9s);
        wait(2s);
        EXPECT_GT(currentAccount().getChip(), chips);

        tour.choose("STORE");
        see("COIN STORE", "store-coins");
        tap("p2_coin_buy");
        tour.choose("close"); // Before the shop has reported the payment.
        // The purchase is reported although the store has been closed, and the coins must still
        // arrive.
        see("SUCCESS", "store-purchase-success");
        EXPECT_TRUE(showsAmount(currentAccount().getCoin()));
        tour.choose("OK");
        tour.choose("STORE");
        tour.choose("tab_chip");
        see("CHIP STORE", "store-chips");
        tour.choose("p2_buy");
        tour.choose("OK");
        tour.choose("close");
        EXPECT_TRUE(showsAmount(currentAccount().getChip()));

        tour.choose("level.png");
        see("NEXT LEVEL", "next-level");
        tour.choose("OK");
        showBanner(1); // The offer's, which has ended.
        tap(kBanner);
        wait(0.5s);
        EXPECT_FALSE(shows("SPECIAL OFFER"));
        showBanner(2);
        // The third banner leads to the coin store.
        tour.choose("blank.png");
        tour.await("COIN STORE");
        dismiss();

        // Drags the hall along to the machine that is still locked at level 9. The drag further
        // down brings it back.
        drag({1000, 320}, {300, 320});
        see("LOCKED", "hall-dragged");
        tap("slot-icon-05-bg.png");
        see("New slot game will be\navailable very soon!", "toast");
        wait(2s);
        drag({200, 320}, {1100, 320});
    }

    // Starts from the hall and ends inside the machine, with no dialog left open. The pictures
    // take the machine's number into their names.
    void playMachine(int number) {
        const std::string name = fmt::format("machine-{}", number);
        tour.enterMachine(number);
        snap(name);
        tour.choose("WIN");
        turnPages(name + "-help", 3);
        tap("SPIN");
        // Short enough to catch the reels while they still turn.
        wait(0.55s);
        snap(name + "-rolling");
        tour.spinUntil("line");
        wait(0.3s);
        snap(name + "-win");
        tour.clearInterruptions();
    }

    void playClassicAtLength() {
        playMachine(1);
        tour.choose("plus.png"); // BET, as the frontmost.
        tour.choose("minus.png");
        // Spins for as long as it takes. With the server's fixed seed the tour does not depend on
        // luck.
        tour.spinUntil("EPIC WIN!");
        see("EPIC WIN!", "epic-win", 0.9s);
        tour.spinUntil("second_btn");
        see("second_btn", "bonus-game");
        tap("second_btn");
        wait(1.3s);
        snap("bonus-award");
        tour.clearInterruptions();

        // The finger stays down until STOP shows, which is the sign that auto spin has begun.
        // Releasing it then must not end the auto spin.
        press(locate("SPIN"));
        wait(1s);
        snap("hold-for-auto-spin");
        tour.await("STOP");
        release();
        snap("auto-spin");
        tap({1050, 45});
        tour.clearInterruptions();
    }

    // Expects to be in a machine, whose console shows the player. The new name is checked once
    // more at the end of the tour, after the account has been left and found again.
    void renameFromTheConsole() {
        tour.choose("ring.png");
        see("PROFILE", "profile");
        tour.choose("RENAME");
        tour.choose("renameText");
        type("Star & Co");
        // The "&" would split a form field if it were sent without being encoded.
        see("Star & Co", "rename");
        tour.choose("renameBtn");
        tour.await("Rename success~", 2.5s);
        dismiss();
        EXPECT_TRUE(shows("Star & Co"));
    }

    void levelUp() {
        // The account rises to level 10 first, and the display may follow later.
        tour.spinUntil([] { return currentAccount().getLevel() > 9; });
        // While the old level is still on show, the dialog is yet to come. Otherwise the spinning
        // has already gone past it, and waiting for it would fail.
        if (shows("9")) {
            see("LEVEL UP", "level-up");
        }
        tour.clearInterruptions();
    }

    // The spin is sent with no server there. A new one must be running before RETRY is chosen, and
    // it knows the account from the data folder.
    void loseTheServerInMidSpin() {
        localServer.reset();
        tap("SPIN");
        see("Network unavailable.", "network-error");
        startServer();
        tour.choose("RETRY");
        tour.clearInterruptions();
    }

    // Follows one round from the hall of the arena to its result. The phases pass on their own, so
    // the calls must keep their order and the rests must fit the length of a phase.
    void playArenaRound() {
        tour.choose("TOURNAMENT");
        see("ENTRY PRICE", "arena-hall", 3s);
        tour.enterTable(1);
        see("GS-GAME.png", "arena-start");
        see("Choosing a Banker...", "arena-roulette", 2.5s);
        see("Time-Y.png", "arena-countdown");
        tap("SPIN");
        see("Done.png", "arena-spinning", 0.5s);
        see("N-BG.png", "arena-wins", 1.7s);
        // The transfer of coins is optional, so its absence costs up to seven seconds but does not
        // fail the test.
        if (waitUntil([] { return shows("coin.png"); }, 7s)) { // Unless all have drawn.
            see("coin.png", "arena-transfer");
        }
        see("N-02-bg.png", "arena-result");
        // The table writes balances with formatCurrency(), unlike the top bar that showsAmount()
        // is for.
        EXPECT_TRUE(shows(CommonHelper::formatCurrency(currentAccount().getChip())));

        // Opens another player's profile. The report is called off at the question.
        tour.choose("head-bg-endways.png");
        tour.choose("Like");
        see("Report", "other-player");
        tap("Report");
        see("CONFIRM", "report-question", 0.4s);
        tap("NO");
        wait(0.3s);
        dismiss();
        tour.choose("help.png");
        turnPages("arena-help", 5);
    }

    // Dropping the server closes the socket in the middle of the table. REJOIN is chosen once a
    // server is back, and the next round proves that the seat works.
    void loseTheTable() {
        localServer.reset();
        see("REJOIN", "cut-off");
        startServer();
        tour.choose("REJOIN");
        tour.await("Choosing a Banker...");
        tour.choose("set.png");
        see("SETTINGS", "arena-settings");
        dismiss();
    }

    // Plays rounds until each of the three results has been seen, in this order. A result that
    // comes out of turn is passed over.
    void playUntilRanked() {
        for (const auto& [words, name] :
             {std::pair("lose-01.png", "arena-lose"), std::pair("draw-02.png", "arena-draw"),
              std::pair("youwin-01.png", "arena-win")}) {
            tour.spinUntil(words);
            see(words, name, 1s);
        }
        // Without a touch for long enough, the table asks whether the player is still there.
        ASSERT_TRUE(waitUntil([] { return shows("Are you still there?"); }, 150s));
        see("CONTINUE", "idle-question");
        tap("CONTINUE");
        tour.goBackTo("ENTRY PRICE");
    }

    // Skipping a week ends the season, so that the arena offers its award on the next visit.
    void endTheSeason() {
        tour.choose("pvp-bg-01.png");
        turnPages("season", 2);
        tour.goBackTo("TOURNAMENT");
        skipClock(kWeek);
        tour.choose("TOURNAMENT");
        see("awards.png", "arena-hall-award");
        tap("awards.png");
        see("AWARDS", "season-award");
        tour.choose("OK");
        // The way back ends at the login award, which is due again after the week. It is closed
        // without being collected.
        tour.goBackTo("collectBtn");
        dismiss();
    }

    // Stops at the loading sign, because what follows differs: the hall for a new user, a question
    // for a known one.
    void bindFacebook() {
        tour.choose("FB.png");
        see("FACEBOOK", "facebook-question");
        tap("LOGIN");
        see("Loading...", "facebook-loading", 0.1s);
    }

    // Closes whatever dialogs greet the player in the hall. There may be none.
    void closeGreetings() {
        tour.await("TOURNAMENT");
        while (shows("close")) {
            tour.choose("close");
        }
    }

    // Needs a guest with 10 chips, too few for a spin.
    void runOutOfChips() {
        tour.enterMachine(1);
        tap("SPIN");
        see("CHIPS LOW", "chips-low");
        tap("BUY CHIPS");
        tour.choose("p1_buy");
        tour.choose("OK");
        tour.choose("close");
        // The 10 chips plus 4,000 from the package. The refused spin must not have cost anything.
        EXPECT_TRUE(showsAmount(4010));
        tour.goBackTo("TOURNAMENT");
        closeGreetings();
    }

    // Starts in the hall and ends at the login screen, with the client's account emptied.
    void logOut() {
        tour.choose("set.png");
        tour.choose("Logout");
        see("LOGOUT", "logout-question");
        tap("LOGOUT");
        tour.await("login-guest.png");
        EXPECT_TRUE(currentAccount().isEmpty());
    }

    support::GameTour tour{*this};
    support::TemporaryFolder serverData;
    // Declared after serverData and so destroyed before it: the server has stopped by the time its
    // folder is removed.
    std::optional<server::LocalServer> localServer;

private:
    int _pictures = 0;
};

TEST_F(Playthrough, FromTheFirstStartToTheLogout) {
    arriveAsGuest();
    useTheHall();

    // Levelling up comes first, since the last machine, played further down, is locked until then.
    tour.enterMachine(3);
    levelUp();
    tour.goBackTo("TOURNAMENT");
    playClassicAtLength();
    renameFromTheConsole();
    loseTheServerInMidSpin();
    for (const int number : {2, 3, 4}) {
        // Read before leaving the machine. Back in the hall the balance must be the same, which on
        // the first turn checks machine 1.
        const int shownChips = currentAccount().getChip();
        EXPECT_TRUE(showsAmount(shownChips));
        tour.goBackTo("TOURNAMENT");
        EXPECT_TRUE(showsAmount(shownChips)) << "the server holds another balance than the machine showed";
        playMachine(number);
    }
    tour.goBackTo("TOURNAMENT");

    playArenaRound();
    loseTheTable();
    playUntilRanked();
    endTheSeason();

    tour.choose("set.png");
    // A switch that is on reads ON. Choosing it must make it read OFF.
    tour.choose("ON");
    see("OFF", "settings");
    dismiss();

    // Kept because two other ways into the game must lead back to this account.
    const std::string firstAccount = currentAccount().getId();
    bindFacebook();
    closeGreetings();
    see("ring.png", "hall-facebook");
    logOut();

    // Another guest finds that this Facebook user already has an account, switches to it, and has it after a restart.
    startServer({.chips = 10});
    // The server was restarted on the same folder, so the first account still exists beside this
    // second guest.
    tour.choose("login-guest.png");
    closeGreetings();
    runOutOfChips();
    bindFacebook();
    see("IS THIS YOU?", "welcome-back");
    tour.choose("Yes");
    closeGreetings();
    // Launching anew stands for a restart of the game. The account that was switched to must have
    // been stored.
    launch();
    tour.await("TOURNAMENT");
    EXPECT_EQ(currentAccount().getId(), firstAccount);
    EXPECT_EQ(currentAccount().getName(), "Star & Co");

    // From the login screen, the Facebook button leads to that account too.
    closeGreetings();
    logOut();
    tour.await("login-fb.png");
    tap("login-fb.png");
    // Not the "Loading..." of the other screens, since case counts.
    see("loading...", "loading-toast", 0.35s);
    tour.await("TOURNAMENT");
    EXPECT_EQ(currentAccount().getId(), firstAccount);
}

} // namespace

/*
 * These tests start the built game as a separate process and judge it from outside, by its output,
 * its exit code, its files and its windows. Each test has a temporary home, so no run sees the
 * data of another test. Most runs draw offscreen, and those about displays get an X server of
 * their own. Where a request must hang, a scripted server in the test process takes it and does
 * not answer.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "core/model/DataManager.h"
#include "engine/io/Files.h"
#include "support/OwnDisplay.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace engine;
using support::OwnDisplay;
using support::Process;
namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
constexpr Seconds kTimeToEnd = 20s; // The search for leaks comes on top.
#else
constexpr Seconds kTimeToEnd = 1s;
#endif

/// How long the game may take to notice that its display is gone.
constexpr Seconds kTimeToNotice = 5s;

class Program : public testing::Test {
protected:
    // The program's path goes in front of the options, as a process expects it. Both display
    // variables are set even when empty, so a game started from a desktop cannot open windows on
    // it, and the data folder points into the temporary home.
    [[nodiscard]] Process start(std::vector<std::string> options, const std::string& videoDriver = "offscreen",
                                const std::string& display = "") const {
        options.insert(options.begin(), program);
        return Process(options, {"SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy", "DISPLAY=" + display,
                                 "WAYLAND_DISPLAY=", "XDG_DATA_HOME=" + home.path().string()});
    }

    static void expectOneLineOfFailure(Process&& process, std::string_view words) {
        // A process that gives no exit code counts as 0 here and fails, just as one that reports
        // success does.
        EXPECT_GT(process.waitForExit().value_or(0), 0);
        EXPECT_EQ(std::ranges::count(process.output(), '\n'), 1) << process.output();
        EXPECT_NE(process.output().find(words), std::string::npos) << process.output();
    }

    support::TemporaryFolder home;
    // Not constant, since a test may point it at a copy of the program in another folder.
    std::string program = support::builtProgram("lumorastar");
};

TEST_F(Program, ReachesTheLoginWithItsOwnServerAndEndsOnASignal) {
    Process game = start({"--verbose"});
    ASSERT_TRUE(game.waitForOutput("a new scene is on screen")) << game.output();
    // The same words are awaited again because the login comes as a second scene after the opening
    // one.
    ASSERT_TRUE(game.waitForOutput("a new scene is on screen")) << game.output();

    game.signal(SIGINT);
    EXPECT_EQ(game.waitForExit(kTimeToEnd), 0) << game.output();
    EXPECT_EQ(game.output().find("bad resource"), std::string::npos) << game.output();
    EXPECT_EQ(fs::status(home.path() / "lumorastar/local").permissions(), fs::perms::owner_all);
}

TEST_F(Program, EndsQuietlyOnASignalWithARequestUnderWay) {
    // The account is written by this process into the folder that the game gets as its data
    // folder. The game then finds a player at its start and sends a request without any input.
    ASSERT_TRUE(files().setWritableDirectory(home.path().string()));
    lumora::DataManager::getInstance()->init();
    lumora::currentAccount().setId("7");
    lumora::currentAccount().setToken("t");
    lumora::DataManager::getInstance()->createAccount();

    std::promise<void> asked;
    // The handler may run for several connections, but a promise can be fulfilled just once and
    // throws at the second attempt.
    std::once_flag once;
    const ScriptedServer silent([&](Peer peer) {
        std::call_once(once, [&asked] { asked.set_value(); });
        peer.waitForHangUp();
    });
    Process game = start({"--server", silent.url("http"), "--data-dir", home.path()});
    ASSERT_EQ(asked.get_future().wait_for(60s), std::future_status::ready);

    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(kTimeToEnd), 0);
    // Without --verbose nothing at all may be printed, not even about the request that was cut
    // off.
    EXPECT_EQ(game.output(), "");
}

TEST_F(Program, EndsByItselfWithOneLineWhenItsDisplayGoesAway) {
    // Which call meets the dead connection first depends on the moment, so the display goes at several.
    for (const auto delay : {0ms, 150ms, 300ms, 450ms, 600ms}) {
        // A new display for each delay, since the one before has been ended.
        OwnDisplay display;
        ASSERT_NE(display.name(), "") << "no Xvfb to play on";
        Process game = start({"--verbose"}, "x11", display.name());
        ASSERT_TRUE(game.waitForOutput("a new scene is on screen")) << game.output();
        std::this_thread::sleep_for(delay);
        display.end();

        EXPECT_EQ(game.waitForExit(kTimeToNotice), EXIT_FAILURE) << delay.count() << " ms\n" << game.output();
        EXPECT_TRUE(game.output().ends_with("\nlumorastar: the connection to the display was lost\n")) << game.output();
        // Xlib prints a message starting with these letters when its connection breaks. The game's
        // own line must take its place.
        EXPECT_EQ(game.output().find("XIO"), std::string::npos) << game.output();
    }
}

TEST_F(Program, ShowsWhyItCannotStartInAMessageBoxWhereThereIsADisplay) {
    OwnDisplay display;
    ASSERT_NE(display.name(), "") << "no Xvfb to show it on";
    // /dev/null is no folder, so nothing can be created below it, whoever runs the test.
    Process game = start({"--data-dir", "/dev/null/data"}, "x11", display.name());
    ASSERT_TRUE(game.waitForOutput("/dev/null/data")) << game.output();
    // The reason is printed while the box is still open and the process waits for the player. The
    // exit can be checked only after the box has been closed.
    EXPECT_TRUE(display.closeWindow("LumoraStar")) << "no message box waited for the player";
    expectOneLineOfFailure(std::move(game), "/dev/null/data");
}

TEST_F(Program, AnswersBadInputWithOneLine) {
    expectOneLineOfFailure(start({"--jackpot"}), "--jackpot");
    // In order: no scheme, a scheme that is not supported, no host, a port above 65535 and a space
    // in the host.
    for (const char* url : {"127.0.0.1:18080", "ftp://host/", "http://", "http://host:99999", "http://a b/"}) {
        expectOneLineOfFailure(start({"--server", url}), "expected a URL");
    }
    expectOneLineOfFailure(start({"--data-dir", "/dev/null/data"}), "/dev/null/data");
    // Asks for X11 while `start` leaves DISPLAY empty.
    expectOneLineOfFailure(start({}, "x11"), "no display");

    // The copy stands alone in its folder, away from the resources of the build. Later calls of
    // `start` would run this copy too.
    fs::create_directory(home.path() / "bin");
    fs::copy_file(program, home.path() / "bin/lumorastar");
    program = home.path() / "bin/lumorastar";
    expectOneLineOfFailure(start({}), "resources are missing");
}

} // namespace

/*
 * Runs the whole application loop inside a test, and checks two helpers, the frame pacer and the
 * viewport, on their own. Program is both the fixture and the application: run sets up SDL's
 * environment and enters the loop, onLaunch opens the window and shows a Witness, and the first
 * frame carries out the test's action. The Witness writes what reaches it into lines, which the
 * test compares once the loop has returned.
 */
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/graphics/gl/Viewport.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Writes each event it gets as a line into a list that it does not own, so the list must outlive
// the scene. Claiming the touch in onTouchBegan is what brings the moves and the end here.
class Witness final : public Scene {
public:
    explicit Witness(Lines& lines) : _lines(lines) { setTouchMode(TouchMode::Share); }

protected:
    void onExit() override { _lines.emplace_back("exit"); }
    bool onTouchBegan(const Touch& touch) override {
        _note("down", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { _note("move", touch); }
    void onTouchEnded(const Touch& touch) override { _note("up", touch); }
    void onKeyReleased(Key key) override { _lines.emplace_back(key == Key::Back ? "back" : "edit"); }
    void onTextInput(std::string_view text) override { _lines.emplace_back(text); }

private:
    void _note(const std::string& what, const Touch& touch) {
        _lines.push_back(what + " " + std::to_string(static_cast<int>(touch.location.x)) + " " +
                         std::to_string(static_cast<int>(touch.location.y)));
    }

    Lines& _lines;
};

/// Has a window of half its design's size, and does one thing in its first frame.
class Program : public testing::Test, public Application {
protected:
    // Gives back the message of a failed run, or nothing after a normal end. The drivers must be
    // set before the application starts SDL, which reads them from the environment.
    std::optional<std::string> run(std::function<void()> firstFrame, const char* videoDriver = "offscreen") {
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _firstFrame = std::move(firstFrame);
        return runApplication(*this, {});
    }

    SurfaceFormat surfaceFormat() const override { return {8, 8, 8, 8, 24, 8}; }
    void onBackground() override {}
    void onForeground() override {}
    bool onLaunch() override {
        director().setView(openWindow("test", {200, 100}, surfaceFormat()));
        // Without a window the view is null, so this must come before the first use of it.
        if (!director().view()) {
            return false;
        }
        // The window is 200 x 100, so a step of one in the window is two in the scene.
        director().view()->setDesignResolution({400, 200});
        auto* scene = make<Witness>(lines);
        scene->after("first", 0s, _firstFrame);
        // Ends a run that its test failed to end, so that it cannot hang. The extra line then
        // makes the comparison of lines fail.
        scene->after("limit", 3s, [this] {
            lines.emplace_back("still running");
            director().quit();
        });
        director().replaceScene(scene);
        return true;
    }

    Lines lines;

private:
    std::function<void()> _firstFrame;
};

// SDL copies the event into its queue, so the address of a parameter will do.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST_F(Program, TakesTheMouseForTheFingerAndEscapeForBackUntilItsWindowCloses) {
    EXPECT_FALSE(run([] {
        director().view()->setIMEKeyboardState(true);
        // The right button must leave no trace in the lines.
        push({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
        push({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
        push({.motion{.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 30, .y = 20}});
        // x = 300 lies outside the window of 200, yet the release must arrive, or the touch would
        // never end.
        push({.button{.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 300, .y = 100}});
        push({.text{.type = SDL_TEXTINPUT, .text{'a'}}});
        for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_ESCAPE}) {
            push({.key{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym{.sym = key}}});
            push({.key{.type = SDL_KEYUP, .keysym{.sym = key}}});
        }
        push({.type = SDL_QUIT});
    }));
    // Scene coordinates are doubled and count from the bottom: 10, 20 in the window becomes 20 and
    // 200 - 2 * 20 = 160. Each key leaves one line, for its release.
    EXPECT_EQ(lines, (Lines{"down 20 160", "move 60 160", "up 600 0", "a", "edit", "back", "exit"}));
}

TEST_F(Program, EndsCleanlyOnASignal) {
    EXPECT_FALSE(run([] { std::raise(SIGTERM); }));
    EXPECT_EQ(lines, Lines{"exit"});
    EXPECT_EQ(director().view(), nullptr);
}

TEST_F(Program, ASecondSignalEndsItWhereverItIsStuck) {
    // This style starts the test program afresh for the child instead of going on in a forked
    // copy, which matters when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The frame never returns to the loop, so the first signal cannot end the program. Only if the
    // second does not kill it is _Exit reached, and that normal exit fails the check.
    const auto stuck = [] {
        std::raise(SIGTERM);
        std::raise(SIGINT); // Handled as the first was, this would come back and end the program without a signal.
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT((void)run(stuck), testing::KilledBySignal(SIGINT), "");
}

TEST_F(Program, SaysSoWhenThereIsNoDisplayInsteadOfRunningUnseen) {
    if (access("/dev/dri", F_OK) == 0) {
        GTEST_SKIP() << "The console of this machine may serve as a display.";
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Should a window open after all, the first frame quits at once and the missing message fails
    // the test.
    EXPECT_EQ(run([] { director().quit(); }, ""), "no display to open a window on");
}

TEST(FramePacer, MakesSixtyStepsASecondOnAnyDisplayAndCatchesUpFourAtMost) {
    constexpr Seconds kStep = 1.0s / 60;
    for (const int displayRate : {24, 50, 60, 144}) {
        FramePacer pacer({});
        int steps = 0;
        for (int frame = 0; frame <= 10 * displayRate; ++frame) {
            // Times are worked out from the frame number instead of being added up, so rounding
            // errors do not pile up over the ten seconds.
            steps += pacer.takeDueSteps(FramePacer::Time(1.0s * frame / displayRate), kStep);
        }
        EXPECT_NEAR(steps, 600, 1) << displayRate;
        // The jump from 10 to 20 seconds makes 600 steps due, but 4 are given. The 0 one
        // millisecond later shows that the rest is dropped, not made up for later.
        EXPECT_EQ(pacer.takeDueSteps(FramePacer::Time(20s), kStep), 4);
        EXPECT_EQ(pacer.takeDueSteps(FramePacer::Time(20s + 1ms), kStep), 0);
    }
}

TEST(Viewport, KeepsTheScenesAspectWithBars) {
    // The smaller of the two scales counts: 2280 / 1140 = 2 against 2000 / 640 = 3.125. The height
    // becomes 1280, and the 720 left over make two bars of 360.
    EXPECT_EQ(Viewport::fit({1140, 640}, {2280, 2000}).area, Rect(0, 360, 2280, 1280));
    const Viewport wide = Viewport::fit({1140, 640}, {1000, 320});
    EXPECT_EQ(wide.area, Rect(215, 0, 570, 320));
    // Here the scale is 0.5, so the picture starts at 215 and ends at 785, which is the scene's
    // right edge, 1140.
    EXPECT_EQ(wide.toScene({785, 160}), Vec2(1140, 320));
}

} // namespace
} // namespace engine

/*
 * Plays the game as a series of awaited sights and taps. await() is the base: it steps until
 * something shows, clears level cards on the way, and gives up at once when the test has already
 * failed. Spinning instead polls a condition and taps at a steady pace.
 */
#include "support/GameTour.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {

using namespace engine;

namespace {

constexpr Vec2 kSpinButton{1050, 45};

std::string tileOf(int number) {
    return fmt::format("slot-icon-{:02}-bg.png", number);
}

} // namespace

void GameTour::await(std::string_view what, Seconds rest) {
    if (testing::Test::HasFailure()) {
        return; // The way is lost, and all that follows would only wait in vain.
    }
    const auto hasCome = [this, what] {
        // At a table, a level card can come at any spin.
        if (Screen::shows("LEVEL UP") && what != "LEVEL UP") {
            _game.tap("OK");
            // The tap ran a frame, so the screen is looked at afresh in the next check.
            return false;
        }
        return Screen::shows(what);
    };
    EXPECT_TRUE(_game.waitUntil(hasCome, 60s))
        << what << " did not come; the screen has " << testing::PrintToString(Screen::texts());
    _game.wait(rest);
}

void GameTour::choose(std::string_view what) {
    await(what, 0.4s);
    _game.tap(what);
    _game.wait(0.5s);
}

void GameTour::enterMachine(int number) {
    await("TOURNAMENT");
    // At most as many drags as the tile's number; if it still does not show, choose() reports it.
    for (int drags = 0; drags < number && !Screen::shows(tileOf(number)); ++drags) {
        _game.drag({1000, 320}, {700, 320});
        _game.wait(0.5s);
    }
    choose(tileOf(number));
    await("LINES:", 1.2s);
}

void GameTour::enterTable(int number) {
    await("ENTRY PRICE");
    choose(tileOf(number));
    await("arena-table.png");
}

void GameTour::goBackTo(std::string_view landmark) {
    _game.pressBack();
    await(landmark);
}

void GameTour::spinUntil(const std::function<bool()>& condition, Seconds limit) {
    constexpr Seconds kGlance = 0.1s;
    constexpr int kGlancesPerTap = 5;
    for (int glance = 0; glance * kGlance < limit && !testing::Test::HasFailure(); ++glance) {
        // A tap at every fifth glance is one each 0.5 s of game time. A dismissal takes the place
        // of a spin.
        if (glance % kGlancesPerTap == 0 && !_dismissInterruption()) {
            _game.tap(kSpinButton);
        }
        _game.wait(kGlance);
        if (condition()) {
            return;
        }
    }
    ADD_FAILURE() << "spun in vain; the screen has " << testing::PrintToString(Screen::texts());
}

void GameTour::spinUntil(std::string_view what) {
    spinUntil([what] { return Screen::shows(what); });
}

void GameTour::clearInterruptions() {
    do {
        // Dismissing one may bring the next, so this ends only after 10 s that bring none.
        _game.wait(10s);
    } while (_dismissInterruption());
}

bool GameTour::_dismissInterruption() {
    // One per call, the first that shows.
    for (const char* way : {"CONTINUE", "OK", "second_btn"}) {
        if (Screen::shows(way)) {
            _game.tap(way);
            return true;
        }
    }
    return false;
}

} // namespace support

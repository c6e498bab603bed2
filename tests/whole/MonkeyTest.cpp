// Random input on every screen, over a network that misbehaves. It is the sanitizers that find most of what this
// provokes. For a longer run, or to repeat a failure:
//
//     MONKEY_SEED=3 MONKEY_FRAMES=2000000 build/asan/tests/whole-plain-tests --gtest_filter='*Monkey*/0'

#include <array>
#include <cstdlib>
#include <set>
#include <typeindex>

#include <fmt/core.h>

#include "app/AppDelegate.h"
#include "core/platform/JniCallback.h"
#include "core/storage/DataBaseManager.h"
#include "core/ui/Kit.h"
#include "rules/CoinPackages.h"
#include "support/GameTest.h"
#include "whole/Saboteur.h"

namespace whole {
namespace {

using namespace engine;
using namespace lumora;

// Six bouts for each seed, unless MONKEY_FRAMES says otherwise.
constexpr int kFrames = 60'000;
/// The faults stop this often, and the hall must then be within reach.
constexpr int kFramesOfOneBout = 10'000;

// A value that is not a number counts as 0, not as the fallback.
int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Monkey : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    // The saboteur lives as long as the bout. Its destructor lifts the faults, so findWayToHall()
    // then meets a network that works.
    void playBout(support::ServerLink& link) {
        Saboteur saboteur(link, server, dice);
        for (const int end = frames + kFramesOfOneBout; frames < end;) {
            // One action, then 1 to 20 frames, or up to 600 after one action in twelve. The pause
            // is not cut short at the end of the bout, so frames may overshoot it.
            _act();
            // Long pauses let spins and rounds run their course.
            for (int pause = dice.below(dice.oneIn(12) ? 600 : 20); pause >= 0; --pause, ++frames) {
                saboteur.step();
                _answerAsJava();
                step();
            }
            director().draw();
            // Notes the dynamic type of the scene's first child, so that the test can tell how far
            // the monkey got.
            scenesSeen.insert(typeid(*director().runningScene()->children().front()));
        }
    }

    // Makes up to 60 attempts, one second apart. Shop and login requests are still answered, since
    // a dialog may be waiting for one.
    [[nodiscard]] bool findWayToHall() {
        constexpr std::array kWaysOn{"LEAVE", "QUIT", "ABORT", "OK", "No", "NO", "RETRY", "login-guest.png"};
        for (int attempt = 0; attempt < 60 && !shows("TOURNAMENT"); ++attempt) {
            _answerAsJava();
            // Now and then the back key, since an "OK" may only bring the next one.
            if (const auto way = _frontmostOf(kWaysOn); !way.empty() && attempt % 4 != 3) {
                tap(way);
            } else {
                pressBack();
            }
            wait(1s);
        }
        return shows("TOURNAMENT");
    }

    const int seed = setting("MONKEY_SEED", GetParam());
    Dice dice{static_cast<unsigned>(seed)};
    int frames = 0;
    std::set<std::type_index> scenesSeen;

private:
    // The bounds add up to 100, so each branch's share is the gap to the bound before it: 45% any
    // sight, 10% buttons, 23% anywhere, 12% drags, 4% held presses, and 2% each for typing, the
    // back key and a spell in the background.
    void _act() {
        const int roll = dice.below(100);
        if (roll < 45) {
            tap(_somethingOnScreen());
        } else if (roll < 55) {
            tap(_somethingOnScreen(true));
        } else if (roll < 78) {
            tap(_anywhere());
        } else if (roll < 90) {
            drag(_anywhere(), _anywhere());
        } else if (roll < 94) {
            press(_somethingOnScreen(true)); // Held until the next touch.
        } else if (roll < 96) {
            // Includes characters with a meaning in form data, a multi-byte character and a byte
            // that is not valid UTF-8.
            type(dice.pick(std::array{"Ann", " &=+%", "\xe6\x98\x9f", "\xff"}));
        } else if (roll < 98) {
            pressBack();
        } else {
            startApplication().onBackground();
            // 90,000 seconds are 25 hours, so one spell in five takes the game past a day. The tap
            // that follows arrives while the game is in the background.
            skipClock(Seconds(dice.oneIn(5) ? 90'000 : 5));
            tap(_anywhere());
            startApplication().onForeground();
        }
    }

    [[nodiscard]] Vec2 _anywhere() { return {dice.below(1140), dice.below(640)}; }

    [[nodiscard]] Vec2 _somethingOnScreen(bool onlyButtons = false) {
        auto seen = sights();
        // Drops everything that is not a Button, if only buttons are wanted. Nothing left means a
        // random point instead.
        std::erase_if(seen, [=](const Sight& sight) { return onlyButtons && !dynamic_cast<Button*>(sight.node); });
        if (seen.empty()) {
            return _anywhere();
        }
        // What is in front takes the touch, so it gets most of them.
        const std::size_t choices = dice.oneIn(2) ? seen.size() : std::min<std::size_t>(seen.size(), 6);
        // The list runs from back to front, so the index counts from its end: of ten sights, six
        // choices are those at 9 down to 4.
        const Rect area = seen[seen.size() - 1 - dice.below(choices)].area;
        return area.origin + area.size.center();
    }

    // The order on screen decides, not that of the candidates: it walks from the front and returns
    // the first sight that is some candidate's frontmost match. Empty if there is none.
    [[nodiscard]] static std::string_view _frontmostOf(const auto& candidates) {
        const auto seen = sights();
        for (auto sight = seen.rbegin(); sight != seen.rend(); ++sight) {
            for (const char* what : candidates) {
                if (find(what) == sight->node) {
                    return what;
                }
            }
        }
        return {};
    }

    // Stands in for the Java side, which would report logins and purchases some time after the
    // game asks. Called once a frame during a bout.
    void _answerAsJava() {
        if (java.facebookLogins > 0) {
            // Several logins since the last call get a single answer.
            java.facebookLogins = 0;
            JniCallback::connectCallback(dice.pick(std::array{"", "first-user", "second-user"}));
        }
        // The list is emptied before the callbacks run, so a purchase made from within one is kept
        // for the next call.
        for (const std::string& product : std::exchange(java.purchases, {})) {
            JniCallback::googlePlayIAPCallback(fmt::format(
                R"({{"signature":"s","signedData":"{{\"orderId\":\"{}\",\"productId\":\"{}\"}}"}})", frames, product));
        }
    }
};

TEST_P(Monkey, BreaksNothingAndTheHallStaysWithinReach) {
    fmt::print(stderr, "MONKEY_SEED={}\n", seed); // First, since a sanitizer ends the process without another word.
    java.priceList = fmt::format(R"({{"{}":"$1"}})", rules::kCoinPackages.front().productId);
    support::ServerLink link(*this, {.level = 10, .chips = 2'000'000, .coins = 5'000}, seed);
    launch();

    // A failed EXPECT ends the loop as well, after the bout in which it happened.
    while (frames < setting("MONKEY_FRAMES", kFrames) && !HasFailure()) {
        playBout(link);
        ASSERT_TRUE(findWayToHall()) << "stuck after " << frames << " frames at " << testing::PrintToString(texts());

        // After the faults there must still be exactly one stored account, with the token that the
        // game holds in memory. Otherwise a restart would come up as somebody else.
        auto stored = DataBaseManager::getInstance()->queryData("SELECT * FROM Account");
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored.front()["token"], currentAccount().getToken());
    }
    fmt::print(stderr, "{} frames, {} kinds of scene\n", frames, scenesSeen.size());
    EXPECT_GE(scenesSeen.size(), 5U) << "the monkey did not get far";
}

// Seeds 1 to 4, as the range leaves out its end. MONKEY_SEED overrides the seed in all four, so
// repeating a failure needs just one of them.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 5));

} // namespace
} // namespace whole

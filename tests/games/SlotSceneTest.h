/*
 * A fixture for slot machine tests: it signs a player in, runs a machine scene, works its buttons
 * by tapping where they appear, and plays the server by answering spin requests. A manual spin is
 * play(), which is a tap, an answer and a wait for the reels. Under auto-spin the machine sends
 * the requests itself, so tests call finish() or answer() alone.
 */
#pragma once

#include <fmt/core.h>

#include "games/scene/SlotScene.h"
#include "hall/loading/SceneTable.h"
#include "support/GameTest.h"

namespace lumora {

using namespace std::chrono_literals;

inline constexpr const char* kSpin = "user/spin";
// Each group is one reel and the lines run across the groups. Here every reel has a symbol of its
// own, so no line can match.
inline constexpr const char* kLosingGrid = "1,1,1;2,2,2;3,3,3;4,4,4;5,5,5";
/// Three in a row on each of the first three lines.
inline constexpr const char* kWinningGrid = "1,2,3;1,2,3;1,2,3;4,4,4;5,5,5";

/// A signed-in player with 1,000 chips, at one of the single-player machines.
class SlotSceneTest : public support::GameTest {
protected:
    /// What the server answers to a spin.
    struct Result {
        int win = 0;
        int chip = 100'000;
        // Goes into the reply as raw JSON, so it is either null or a whole object.
        std::string hitBonus = "null";
        std::string grid = win > 0 ? kWinningGrid : kLosingGrid;
        // Further members of the reply, written without the braces around them.
        std::string more = R"("level":1)";
    };

    void SetUp() override {
        GameTest::SetUp();
        signIn();
    }

    /// Until the reels are at rest.
    void enter(SceneId id = SceneId::ClassicSlot) {
        engine::frameCache().addSheet("ChipsHalo.plist");
        run(findScene(id)->createScene());
        wait(1s);
    }

    template <class T>
    static T& part() {
        const auto isPart = [](const Sight& sight) { return dynamic_cast<T*>(sight.node) != nullptr; };
        const std::vector<Sight> all = sights();
        return dynamic_cast<T&>(*std::ranges::find_if(all, isPart)->node);
    }
    static SlotMachine& machine() { return part<SlotMachine>(); }
    static SlotConsoleLayer& console() { return part<SlotConsoleLayer>(); }
    static std::string barChips() { return part<BaseProfileLayer>().getChipsLabel()->text(); }
    static std::string face() { return console().getSpinBtn()->picture(); }
    static bool isStakeOpen() { return console().getAddBetBtn()->isEnabled(); }

    static engine::Vec2 centreOf(const engine::Node* node) { return node->toScene()(node->size().center()); }
    void tapOn(const engine::Node* node) { tap(centreOf(node)); }
    void tapSpin() { tapOn(console().getSpinBtn()); }
    // Long enough for auto-spin to start, if a hold is possible at that moment.
    void holdSpin() {
        press(centreOf(console().getSpinBtn()));
        wait(1.5s);
        release();
    }
    void choose(std::string_view what) {
        wait(0.5s);
        tap(what);
        wait(0.5s);
    }

    /// Waits for the request, if need be.
    void answer(const Result& result) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([this] { return server.pendingCount(kSpin) > 0; }));
        // Doubled braces stand for single ones in the format. The balance in chip becomes the
        // player's.
        server.reply(kSpin, fmt::format(R"({{"showResult":"{}","winSpinChip":{},"chip":{},"hitBonus":{},{}}})",
                                        result.grid, result.win, result.chip, result.hitBonus, result.more));
    }
    void waitForRest() {
        ASSERT_TRUE(waitUntil([&reels = machine()] { return reels.isIdle(); }));
    }
    // For a spin that is already on its way, whether by tap or by auto-spin.
    void finish(const Result& result) {
        answer(result);
        waitForRest();
    }
    void play(const Result& result) {
        tapSpin();
        finish(result);
    }
};

} // namespace lumora

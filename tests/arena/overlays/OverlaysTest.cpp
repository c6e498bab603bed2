/*
 * Checks the overlays that open and close an arena round: how long each stays, what a tap does to
 * it, and that it pauses with its scene. They lie over a layer with a single button, whose counter
 * shows which taps got through, and play() counts how often an overlay reports its end.
 */
#include "arena/overlays/ArenaSlotStartLayer.h"
#include "arena/overlays/ResultOverlays.h"
#include "core/ui/Kit.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

class RoundOverlays : public support::GameTest {
protected:
    static constexpr Vec2 kOnTheTable{100, 100};

    void SetUp() override {
        GameTest::SetUp();
        auto* table = make<Layer>();
        table->add(makeButton("spin.png", [this] { ++tableTaps; }), kOnTheTable);
        run(sceneWith(table));
    }

    void play(RoundOverlay* overlay) {
        closings = 0;
        overlay->onClose([this] { ++closings; });
        rootLayer().add(overlay);
    }

    // The button is the layer's one child once an overlay has removed itself.
    static bool onlyTheTableIsLeft() { return rootLayer().children().size() == 1; }

    int tableTaps = 0;
    int closings = 0;
};

TEST_F(RoundOverlays, EachShowsItsWordsAndCallsBackAfterItsTime) {
    struct Case {
        // Holds the overlays that are still waiting for their turn in the loop.
        Ref<RoundOverlay> overlay;
        const char* words;
        Seconds duration;
    };
    for (const Case& each : {Case{ArenaSlotStartLayer::create(), "GS-START.png", 1.5s},
                             Case{ArenaSlotWinLayer::create(), "youwin-01.png", 2.6s},
                             Case{ArenaSlotLoseLayer::create(), "lose-01.png", 3.2s},
                             Case{ArenaSlotDrawLayer::create(), "draw-02.png", 2.6s}}) {
        SCOPED_TRACE(each.words);
        play(each.overlay);
        wait(1s);
        EXPECT_NEAR(locate(each.words).x, kScreenSize.width / 2, 0.1);
        // The two looks fall 0.05 s either side of the end: for 1.5 s, at 1.45 and 1.55.
        wait(each.duration - 1.05s);
        EXPECT_EQ(closings, 0);
        wait(0.1s);
        EXPECT_EQ(closings, 1);
        EXPECT_TRUE(onlyTheTableIsLeft());
    }
    for (const char* sound : {"sound-win.mp3", "sound-lose.mp3", "sound-draw.mp3"}) {
        EXPECT_EQ(sounds.played(sound), 1) << sound;
    }
}

TEST_F(RoundOverlays, TapsCloseAResultEarlyAndOnceButPassThroughTheStart) {
    // Just after the start, in the middle, and shortly before the overlay would end by itself at
    // 2.6 s.
    for (const Seconds untilTheTap : {0.05s, 0.5s, 2.45s}) {
        play(ArenaSlotWinLayer::create());
        wait(untilTheTap);
        tap(kOnTheTable);
        tap(kOnTheTable);
        wait(0.2s);
        EXPECT_TRUE(onlyTheTableIsLeft());
        // Outlasts the overlay's full time, so a timer left running would show up as a second
        // closing.
        wait(3s);
        EXPECT_EQ(closings, 1);
    }
    EXPECT_EQ(tableTaps, 0);

    rootLayer().add(ArenaSlotStartLayer::create());
    tap(kOnTheTable);
    wait(1s);
    EXPECT_EQ(tableTaps, 1);
    EXPECT_TRUE(shows("GS-GAME.png"));
    wait(0.6s);
    EXPECT_TRUE(onlyTheTableIsLeft());
}

TEST_F(RoundOverlays, OneUnderAPushedSceneGoesOnWhereItWas) {
    play(ArenaSlotStartLayer::create());
    wait(0.6s);
    director().pushScene(make<Scene>());
    wait(2s);
    director().popScene();
    // The 2 s under the other scene don't count: 0.6 and 0.4 make 1 s, and the last 0.6 passes the
    // end at 1.5.
    wait(0.4s);
    EXPECT_NEAR(locate("GS-GAME.png").x, kScreenSize.width / 2, 0.1);
    wait(0.6s);
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace lumora

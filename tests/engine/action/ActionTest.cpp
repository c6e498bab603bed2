/*
 * These tests run actions on one node and let time pass by single frames or by seconds. Calls
 * inside the actions leave notes, and `events()` hands over the notes made since it was last
 * asked, so an empty text means that nothing new has happened. The rest is read from the node's
 * position, scale, opacity and rotation.
 */
#include "engine/action/Tweens.h"
#include "engine/scene/Probe.h"

using namespace engine;

class Actions : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        node = show(make<Node>());
    }

    Node* node = nullptr;
};

TEST_F(Actions, ATaggedOneMayHandItsTagToTheNext) {
    constexpr int kTag = 501;
    // Runs from inside the action that it stops, so "rest" is never noted. The new sequence has
    // the same tag and starts a frame later, which is why the first step leaves no note. Stopping
    // the tag again prevents "stopped" but leaves the untagged action alone.
    const auto restart = [&] {
        node->stopAction(kTag);
        node->run(sequence(call(note("next")), delay(1s), call(note("stopped"))), kTag);
    };
    node->run(sequence(call(restart), call(note("rest"))), kTag);
    node->run(sequence(delay(1s), call(note("untagged"))));
    step();
    EXPECT_EQ(events(), "");
    step();
    node->stopAction(kTag);
    wait(2s);
    EXPECT_EQ(events(), "next untagged");
}

TEST_F(Actions, AGroupCallsOnItsFirstFrameAndEndsWithItsLongestPart) {
    node->run(sequence(together(delay(1s), call(note("call")), moveTo(0s, {5, 6})), together({}), call(note("end"))));
    step();
    EXPECT_EQ(events(), "call");
    EXPECT_EQ(node->position(), Vec2(5, 6));
    // One frame before and 58 here make 59, and the delay of 1 s ends with the 60th. The empty
    // group in between costs no frame of its own.
    step(58);
    EXPECT_EQ(events(), "");
    step();
    EXPECT_EQ(events(), "end");
}

TEST_F(Actions, LoseNoTimeBetweenStepsOrRepeatsAndAnInstantLoopPlaysOnceAFrame) {
    int timed = 0;
    int instant = 0;
    // In 7 s there are 100 frames of 0.07 s, and the timed loop lasts 0.05 s, so it must play 140
    // times. It can do so only if the time left over from a step goes to the next one. The instant
    // loop must stop after one round a frame, or it would never return.
    setFrameTime(0.07s);
    node->run(forever(sequence(delay(0.01s), delay(0.04s), call([&] { ++timed; }))));
    node->run(forever(call([&] { ++instant; })));
    wait(7s);
    EXPECT_EQ(timed, 140);
    EXPECT_EQ(instant, 100);
}

TEST_F(Actions, MovesEndExactly) {
    const Vec2 start(0.1, 333.3);
    const Vec2 offset(70.7, -0.3);
    const std::pair<Action, Vec2> cases[] = {
        {moveBy(0.37s, offset), start + offset},
        {moveBy(0.37s, offset, Ease::BounceOut), start + offset},
        {moveTo(0.37s, offset, Ease::BackOut), offset},
        {curveTo(0.37s, {9, 9}, {-9, 9}, offset), offset},
        {jump(0.37s, 33, 3), start},
    };
    for (const auto& [action, end] : cases) {
        node->setPosition(start);
        node->run(action);
        // After 0.2 s the 0.37 s are still running, and after 0.4 s they are over. The comparison
        // is exact, so the last frame has to set the end itself and not a sum of rounded steps.
        wait(0.2s);
        EXPECT_NE(node->position(), end);
        wait(0.2s);
        EXPECT_EQ(node->position(), end);
    }
}

TEST_F(Actions, RelativeMovesAddUp) {
    node->run(moveBy(1s, {100, 0}));
    node->run(jump(1s, 40));
    // Halfway the move has added 50 to x and the single jump is at its top of 40. Neither may
    // overwrite the other's share.
    wait(0.5s);
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Actions, ToActionsStartFromWhereTheNodeIsWhenTheirTurnComes) {
    node->setRotation(300);
    // The first group ends at scale 3, opacity 0 and rotation 350. The second must start from
    // there: halfway gives scale 2 and opacity 128, and the turn from 350 on to 390, which is 30,
    // passes 370.
    node->run(sequence(together(scaleTo(0s, 3), fadeOut(0s), rotateBy(0s, 50)),
                       together(scaleTo(1s, 1), fadeIn(1s), rotateTo(1s, 30))));
    wait(0.5s);
    EXPECT_NEAR(node->scale().x, 2, 0.01);
    EXPECT_NEAR(node->opacity(), 128, 1);
    EXPECT_NEAR(node->rotation(), 370, 0.01) << "the shorter way round";
}

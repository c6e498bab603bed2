/*
 * Runs node timers over simulated frames and compares what fired with the time that passed. Counts
 * are taken either in a local variable or through the diary, which events() empties at each check.
 * The timers share string keys, so a later one under the same key takes the place of the earlier.
 */
#include "Probe.h"

using namespace engine;
using Timers = ProbeTest;

TEST_F(Timers, KeepTheirPaceAtAnyFrameRateAndFireAtMostOnceAFrame) {
    Node* node = show(make<Node>());
    for (const auto& [frameTime, expected] : {std::pair{1.0s / 60, 120}, {0.03s, 120}, {0.5s, 24}}) {
        int ticks = 0;
        setFrameTime(frameTime);
        node->every("key", 0.1s, [&ticks] { ++ticks; });
        // 12 s hold 120 periods of 0.1 s, but only 24 frames of 0.5 s, and missed ticks are not
        // made up.
        wait(12s);
        EXPECT_EQ(ticks, expected) << frameTime.count();
    }
}

TEST_F(Timers, AKeyHasOneTimerWhichMayRescheduleItself) {
    Node* node = show(make<Node>());
    node->every("key", 0.1s, note("replaced"));
    node->after("key", 1s, [&, first = note("first")] {
        node->cancelTimer("key");
        node->after("key", 2s, note("second"));
        // The callback has just cancelled and replaced its own timer, yet still uses its captures,
        // so they must outlive that.
        first();
    });
    // 1 s and then 2 s are 180 frames of 1/60 s, so the second timer is due in the very next step.
    step(179);
    EXPECT_EQ(events(), "first");
    step();
    EXPECT_EQ(events(), "second");
    wait(5s);
    EXPECT_EQ(events(), "");
}

TEST_F(Timers, ComeAfterAllActionsWhichMayStillCancelThem) {
    Node* parent = show(make<Node>());
    parent->after("kept", 0s, note("timer"));
    parent->after("canceled", 0s, note("canceled"));
    parent->add(make<Node>())->run(sequence(call(note("action")), call([&] { parent->cancelTimer("canceled"); })));
    EXPECT_EQ(events(), "");
    step();
    EXPECT_EQ(events(), "action timer");
}

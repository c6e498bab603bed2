/*
 * Checks which nodes hear touches and the back key, and in what order. Probes with different touch
 * modes are stacked up, and the log shows who was asked. The first events() in a test throws away
 * the entries from building the tree, so that only the input remains.
 */
#include "Probe.h"

using namespace engine;
using Input = ProbeTest;

TEST_F(Input, TouchesGoFrontToBackUntilSwallowedAndEveryClaimantGetsTheEnd) {
    Node* layer = show(make<Layer>());
    layer->add(probe("unreached", TouchMode::Share), -1);
    Node* parent = layer->add(probe("parent", TouchMode::Share));
    parent->add(probe("high", TouchMode::Share), 1);
    parent->add(probe("older", TouchMode::Share));
    parent->add(probe("hidden", TouchMode::Share))->setVisible(false);
    // Among children of equal z the one added last comes first, then follow the parent itself and
    // its children with negative z. Being invisible does not take a node out of this order. This
    // one swallows the touch, so the layer's lower child gets nothing.
    parent->add(probe("behind", TouchMode::Swallow), -1);
    events();
    tap({10, 10});
    EXPECT_EQ(events(),
              "high.began hidden.began older.began parent.began behind.began "
              "high.ended hidden.ended older.ended parent.ended behind.ended");
}

TEST_F(Input, ANodeRemovedByAHandlerHearsNoMore) {
    Node* layer = show(make<Layer>());
    Node* back = layer->add(probe("back", TouchMode::Share));
    Node* middle = layer->add(probe("middle", TouchMode::Share));
    layer->add(probe("front", TouchMode::Share))->react = [&](std::string_view event) {
        // An exit can come after the test's end, when the variables captured by reference are
        // gone, so it must not touch them.
        if (event != "exit") {
            (event == "began" ? back : middle)->remove();
        }
    };
    events();
    press({10, 10});
    release();
    EXPECT_EQ(events(), "front.began back.exit middle.began front.ended middle.exit");
}

TEST_F(Input, ANodeThatStopsListeningAsItClaimsATouchStillSwallowsIt) {
    Node* layer = show(probe("below", TouchMode::Share));
    auto* once = layer->add(probe("once", TouchMode::Swallow));
    // The mode changes while the touch is being handed over. The mode from before the handler has
    // to count, or the node below would get the touch too.
    on(once, "began", [once] { once->setTouchMode(TouchMode::Ignore); });
    events();
    tap({10, 10});
    EXPECT_EQ(events(), "once.began once.ended");
}

TEST_F(Input, TheBackKeyReachesTheSceneUnderADialogButNotTheDialogThatItOpens) {
    struct Asker : Node {
        // Every asker that hears the key opens another one on top of itself, so the number of
        // children tells how often it was reached.
        void onKeyReleased(Key) override { add(make<Asker>())->setTouchMode(TouchMode::Swallow); }
    };
    Node* hall = show(make<Asker>());
    pressBack();
    // The new dialog must not hear the press that opened it, or it would already have a child.
    EXPECT_TRUE(hall->children().at(0)->children().empty());
    pressBack();
    EXPECT_EQ(hall->children().size(), 2u);
}

/*
 * Checks how the director changes scenes and what nodes notice of it. Probes log their events
 * under their names; events() returns the log as one line and empties it, so each check covers
 * only what happened since the last. A change of scene is merely asked for at first and takes
 * place in a later step, which is why the tests step before they look.
 */
#include "Probe.h"
#include "engine/base/MainThread.h"

using namespace engine;

// Starts each test with the root scene entered and the log empty. The weak pointer does not keep
// the scene alive, so it also tells when the director has let go of it.
class Scenes : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        root = probe<Scene>("root");
        director().replaceScene(root);
        step();
        events();
    }

    Weak<Probe<Scene>> root;
};

TEST_F(Scenes, AreReplacedBetweenFramesAndOnlyTheLastAskedForEnters) {
    director().replaceScene(probe<Scene>("skipped"));
    director().replaceScene(probe<Scene>("next"));
    EXPECT_EQ(events(), "");
    step();
    EXPECT_EQ(events(), "root.exit next.enter");
    EXPECT_FALSE(root);
}

TEST_F(Scenes, PopToRootAndReplaceDoesNotEnterTheRootAgain) {
    director().pushScene(probe<Scene>("pushed"));
    step();
    director().popToRootScene();
    director().replaceScene(probe<Scene>("next"));
    step();
    EXPECT_EQ(events(), "root.exit pushed.enter pushed.exit next.enter");
    // With a single scene left there is nothing to return to, so the pop must change nothing.
    director().popScene();
    step();
    EXPECT_EQ(events(), "");
}

TEST_F(Scenes, PushPausesTheLowerSceneAndPopEntersItAgain) {
    Node* node = root->add(probe("node", TouchMode::Swallow));
    node->run(sequence(delay(1s), call(note("action"))));
    node->after("timer", 1s, note("timer"));
    wait(0.5s);
    director().pushScene(make<Scene>());
    wait(5s);
    tap({10, 10});
    EXPECT_EQ(events(), "node.enter node.exit root.exit");

    director().popScene();
    // At sixty frames a second, 30 frames before the push and 29 now are one short of the second
    // that both wait for. The five seconds under the other scene must not count. The frames of the
    // next tap bring both to their end, the action before the timer.
    step(29);
    EXPECT_EQ(events(), "node.enter root.enter");
    tap({10, 10});
    EXPECT_EQ(events(), "node.began node.ended action timer");
}

TEST_F(Scenes, EnteringMayAddSiblingsRemoveThemOrReplaceTheScene) {
    // Children enter before their scene. The first one changes the list while it is being walked:
    // "added" still gets its turn, and "doomed" is gone before its own, so it logs neither an
    // entry nor an exit. The scene asks for its successor as it enters, and the same step carries
    // that out.
    auto* scene = probe<Scene>("scene");
    on(scene->add(probe("first")), "enter", [&] {
        scene->add(probe("added"), -1);
        scene->child("doomed")->remove();
    });
    scene->add(probe("doomed"));
    on(scene, "enter", [&] { director().replaceScene(probe<Scene>("next")); });
    director().replaceScene(scene);
    step();
    EXPECT_EQ(events(), "root.exit first.enter added.enter scene.enter added.exit first.exit scene.exit next.enter");
}

TEST_F(Scenes, ANodeRemovedBeforeItsTurnToEnterDoesNotExit) {
    auto* dialog = probe("dialog");
    // The child enters before its parent, so the dialog is removed before it has entered itself.
    // Only the part, which did enter, may exit.
    on(dialog->add(probe("part")), "enter", [dialog] { dialog->remove(); });
    root->add(dialog);
    EXPECT_EQ(events(), "part.enter part.exit");
}

TEST_F(Scenes, ASceneThatIsToGoLosesItsTouchAndTakesNoMore) {
    root->setTouchMode(TouchMode::Swallow);
    press({10, 10});
    director().replaceScene(make<Scene>());
    // The change is asked for but not yet done, so the old scene is still there. It must not get a
    // second "began", and the touch it held is canceled instead of ended.
    tap({10, 10});
    EXPECT_EQ(events(), "root.began root.canceled root.exit");
}

TEST_F(Scenes, APostedTaskFindsTheSceneThatTheOneBeforeAskedFor) {
    runOnMainThread([this] { director().replaceScene(probe<Scene>("next")); });
    runOnMainThread(note("task"));
    step();
    EXPECT_EQ(events(), "root.exit next.enter task");
}

TEST_F(Scenes, NothingAdvancesWhileTheAnimationIsStopped) {
    // Both are due at once, so the only thing that holds them back is the stopped animation.
    // Posted tasks wait as well, and run before timers when it resumes.
    root->after("timer", 0s, note("timer"));
    runOnMainThread(note("task"));
    director().stopAnimation();
    wait(1s);
    EXPECT_EQ(events(), "");
    director().startAnimation();
    step();
    EXPECT_EQ(events(), "task timer");
}

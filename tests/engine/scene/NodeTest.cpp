/*
 * Builds small node trees and checks where points fall, what a recording renderer receives and
 * which callbacks still run. The callbacks write words into the fixture's diary, and events()
 * reads and empties it. Most trees hang from show(); one node starts alone, to see what waits
 * until it is shown.
 */
#include "Probe.h"
#include "engine/graphics/Renderer.h"

using namespace engine;
using Nodes = ProbeTest;

TEST_F(Nodes, TurnClockwiseAboutTheirAnchorAndLayersScaleAboutTheirCentre) {
    Node* layer = show(make<Layer>());
    layer->setScale(0.5f);
    // Half scale about the centre (570, 320) brings the corner to (570 - 285, 320 - 160).
    EXPECT_EQ(layer->toScene()({0, 0}), Vec2(285, 160));

    Node* hand = layer->add(make<Node>(), {570, 320});
    hand->setSize({20, 200});
    hand->setAnchor(anchors::kBottom);
    hand->setRotation(90);
    // The hand is 200 long, 100 after the layer's scale. Turned to the right it covers x from 570
    // to 670 and leaves the space above its anchor.
    EXPECT_TRUE(hand->contains({665, 320}));
    EXPECT_FALSE(hand->contains({570, 400}));

    layer->setScale(0);
    // Scale 0 has no inverse, so even the anchor's own point must count as outside.
    EXPECT_FALSE(hand->contains({570, 320}));
}

TEST_F(Nodes, DrawInOrderOfZAndAddingAndFadeOnlyWhereOpacityCascades) {
    struct Recorder : Renderer {
        void drawQuad(const Transform&, Rect, Rect, const Paint& paint) override {
            drawn.emplace_back(paint.color.red, static_cast<int>(paint.opacity * 100 + 0.5f));
        }
        std::vector<std::pair<int, int>> drawn;
    } recorder;
    const auto square = [](std::uint8_t number, std::uint8_t opacity) {
        auto* node = make<ColorLayer>();
        node->setColor({number, 0, 0});
        node->setOpacity(opacity);
        return node;
    };
    Node* parent = square(1, 51);
    parent->setCascadesOpacity(true);
    parent->add(square(2, 255), 1)->add(square(3, 255));
    parent->add(square(4, 255));
    parent->add(square(5, 51));
    parent->add(square(6, 255), -1);
    parent->render(recorder, {});
    // 51 of 255 is 20 percent, and node 5 gets 20 percent of that again. Node 2 does not cascade,
    // so 3 keeps its 100. A z below 0 puts 6 before its own parent.
    EXPECT_EQ(recorder.drawn, (decltype(recorder.drawn){{6, 20}, {1, 20}, {4, 20}, {5, 4}, {2, 20}, {3, 100}}));
}

TEST_F(Nodes, RemovalFromInsideACallbackCancelsTheWholeSubtree) {
    const Weak<Node> dialog = show(make<Node>());
    dialog->run(together(sequence(call([&] { dialog->remove(); }), call(note("rest"))), call(note("beside"))));
    dialog->run(call(note("other")));
    Node* part = dialog->add(make<Node>());
    // The captured Ref closes a circle from node to callback to node, which removal has to break.
    part->everyFrame("tick", [self = Ref(part), tick = note("tick")] { tick(); });
    const Weak<Node> weakPart = part;
    step();
    EXPECT_EQ(events(), "");
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(weakPart) << "a callback that holds its own node must not keep it";
}

TEST_F(Nodes, RemovingOneWithoutAParentLeavesItsActionsWaitingForTheStage) {
    const Ref<Node> node = make<Node>();
    node->run(call(note("action")));
    node->after("timer", 0s, note("timer"));
    node->remove();
    step();
    EXPECT_EQ(events(), "");
    show(node.get());
    EXPECT_EQ(events(), "action timer");
}

/*
 * Checks nodes that change with time: frame animations, progress bars, particles and armatures.
 * The tests save small pictures and description files, show a node made from them, let a known
 * time pass and compare its state with values worked out by hand. Particles are judged by the
 * quads they draw, which a recording renderer collects. The last test feeds the same loaders with
 * names that do not exist.
 */
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Renderer.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressNode.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using MovingNodes = support::EngineTest;

/// Where the node draws its quads.
std::vector<Rect> quadsOf(Node& node) {
    // Stands in for the real renderer, so a test learns where quads would go without drawing them.
    // Bounds are taken after the transform, so moving or scaling shows in them.
    struct Recorder : Renderer {
        void drawQuad(const Transform& toScene, Rect area, Rect, const Paint&) override {
            quads.push_back(boundsOf(toScene, area));
        }
        std::vector<Rect> quads;
    } recorder;
    node.render(recorder, {});
    return recorder.quads;
}

// The picture is saved next to the list, which names it without a folder. The caller's pairs go in
// as they are, as real numbers with six decimals.
std::string saveParticles(const std::vector<std::pair<std::string, double>>& numbers) {
    savePicture("dot.png", plainImage(4, 4, kWhite));
    std::string text = "<plist><dict><key>texture</key><string>dot.png</string>";
    for (const auto& [key, value] : numbers) {
        text += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    }
    return saveFile("dots.plist", text + "</dict></plist>");
}

TEST_F(MovingNodes, AnAnimationPlaysItsFramesAndThenShowsTheSpritesOwn) {
    frameCache().addSheet(saveSheet());
    Sprite* sprite = show(Sprite::fromFrame("red"));
    sprite->run(animate({{frameCache().get("green"), frameCache().get("blue")}, 0.2s}));
    // The checks fall at 0.15, 0.30 and 0.45 seconds. With 0.2 per frame these lie in the first
    // frame, in the second, and past the end at 0.4, where the sprite's own picture is back.
    for (const char* expected : {"green", "blue", "red"}) {
        wait(0.15s);
        EXPECT_EQ(sprite->pictureName(), expected);
    }
}

TEST_F(MovingNodes, ProgressMovesOnFromWhereItIs) {
    auto* bar = show(make<ProgressNode>(ProgressNode::Kind::Bar, savePicture("bar.png", plainImage(4, 4, kRed))));
    bar->setPercent(80);
    bar->run(progressTo(1s, 20));
    wait(0.5s);
    // Halfway from 80 to 20 is 50. The bar moves 60 percent in a second, so the tolerance is about
    // one sixtieth of a second.
    EXPECT_NEAR(bar->percent(), 50, 1.1);
}

TEST_F(MovingNodes, ParticlesFlyAsTheirFileSaysAndLeaveWithTheLastOne) {
    const std::string file = saveParticles({{"duration", 1},
                                            {"burst", 3},
                                            {"rate", 10},
                                            {"life", 2},
                                            {"direction", 90},
                                            {"speed", 100},
                                            {"gravity", 200},
                                            {"startSize", 10},
                                            {"endSize", 30}});
    // Looks up the next number of the shared generator, then seeds it again. The last check
    // expects that very number, so particles must not draw from this sequence.
    srand48(1);
    const long expectedRandom = lrand48();
    srand48(1);
    const Weak<Node> particles = show(make<Node>())->add(Particles::fromFile(file));

    wait(1s);
    // The first quad is from the burst and one second old, half its life, so its size is halfway
    // from 10 to 30. Adding 10, half of that size, gives the centre. Direction 90 leads to the
    // right, 100 * 1 = 100, and gravity pulls down by 200 * 1 * 1 / 2 = 100.
    const Rect first = quadsOf(*particles).at(0);
    EXPECT_NEAR(first.size.width, 20, 0.1);
    EXPECT_NEAR(first.origin.x + 10, 100, 0.1);
    EXPECT_NEAR(first.origin.y + 10, -100, 2);
    wait(0.5s);
    // After 1.5 seconds there are 3 from the burst and 10 from one second at rate 10, and none has
    // reached the age of 2.
    EXPECT_NEAR(quadsOf(*particles).size(), 13, 1);
    // Emission stops at 1 second and the last particle lives for 2 more. The node must therefore
    // still be there at 2.8 seconds and be gone at 3.1.
    wait(1.3s);
    EXPECT_TRUE(particles);
    wait(0.3s);
    EXPECT_FALSE(particles);
    EXPECT_EQ(lrand48(), expectedRandom);
}

TEST_F(MovingNodes, EndlessParticlesKeepTheirPaceAfterASceneWasPushedOverThem) {
    auto* particles = show(Particles::fromFile(saveParticles({{"duration", -1}, {"rate", 10}, {"life", 5}})));
    director().pushScene(make<Scene>());
    step();
    director().popScene();
    wait(2s);
    // Two seconds at rate 10 give 20, and with a life of 5 none has died yet. If entering again
    // started a second emission, there would be about 40.
    EXPECT_NEAR(quadsOf(*particles).size(), 20, 1);
}

TEST_F(MovingNodes, AnArmatureLoopsBetweenItsKeysAlsoAfterAPurge) {
    const std::string sheet = saveSheet();
    const std::string data = saveFile("bones.xml", R"(<armatures><armature name="arm">
        <bone name="hand" frame="green"/>
        <animation name="wave" duration="2"><track bone="hand">
            <key time="0" y="7"/> <key time="1" x="100" opacity="55"/> <key time="2" x="0"/>
        </track></animation></armature></armatures>)");
    const auto load = [&] { Armature::load(files().writableDirectory() + "sheet.png", sheet, data); };
    load();
    step();
    // No armature is shown yet, so the purge may drop the frames and the texture. The second load
    // has to bring them back, although the same files were loaded before.
    frameCache().purgeUnused();
    textureCache().purgeUnused();
    load();

    Armature* armature = show(Armature::create("arm"));
    armature->loop("wave");
    const Node* hand = armature->child("hand");
    // At 1.5 seconds x is halfway from 100 back to 0. Keys that leave out y or opacity do not
    // reset them, so 7 and 55 stay. After 0.75 more the time is 2.25, which wraps to 0.25 of the
    // first stretch and gives x = 25.
    wait(1.5s);
    EXPECT_NEAR(hand->x(), 50, 0.1);
    EXPECT_EQ(hand->y(), 7);
    EXPECT_EQ(hand->opacity(), 55);
    wait(0.75s);
    EXPECT_NEAR(hand->x(), 25, 0.1);
}

TEST_F(MovingNodes, MissingFilesAreReportedAndGiveEmptyNodes) {
    for (const char* name : {"absent.png", "absent.plist", "absent-armature"}) {
        expectBadResource(name);
    }
    Node* stage = show(make<Node>());
    stage->add(Sprite::fromFile("absent.png"));
    // Even for an unknown name create returns a node, so callers may go on using it without a
    // check.
    stage->add(Armature::create("absent-armature"))->loop("wave");
    const Weak<Node> particles = stage->add(Particles::fromFile("absent.plist"));
    step();
    EXPECT_TRUE(quadsOf(*stage).empty());
    EXPECT_FALSE(particles);
}

} // namespace
} // namespace engine

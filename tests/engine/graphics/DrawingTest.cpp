/*
 * These tests draw small scenes with the real renderer and compare single pixels of the result
 * with the expected colours. Nodes are placed on a common `stage`, a screenshot is taken and each
 * probe names a point and its colour. Coordinates on screen count upwards from the bottom, while
 * the rows of a painted picture count from its top. The last test skips the nodes and calls the
 * renderer directly, because the order of calls within one frame matters there.
 */
#include "engine/graphics/Pictures.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ProgressNode.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Probe {
    int x;
    int y;
    Color color;
};

class Drawing : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before anything is shown or drawn, since the checks read back real pixels.
        useRealRenderer();
        stage = show(make<Node>());
    }

    void expectPixels(const std::vector<Probe>& probes) {
        const Image frame = screenshot();
        for (const auto& [x, y, color] : probes) {
            // Compares with a tolerance, because blending rounds.
            EXPECT_TRUE(isNear(pixelAt(frame, x, y), color)) << "at " << x << ", " << y;
        }
    }

    static Sprite* spriteOf(const Image& image) { return Sprite::fromTexture(Texture::fromImage(image)); }

    static DrawNode* box(Rect area, Color color = kWhite) {
        auto* node = make<DrawNode>();
        node->addRectangle(area, color);
        return node;
    }

    /// Of radius 50.
    static Sprite* disc() {
        return spriteOf(paintImage(100, 100, [](int x, int y) {
            return (x - 50) * (x - 50) + (y - 50) * (y - 50) < 50 * 50 ? kWhite : kClear;
        }));
    }

    // Larger than the screen, so what limits a drawing in a clip is the clip alone.
    static constexpr Rect kEverywhere{-2000, -2000, 4000, 4000};
    Node* stage = nullptr;
};

TEST_F(Drawing, NestedClipsShowOnlyWhatAllOfThemLetThrough) {
    auto* outer = stage->add(make<ClipNode>(disc()), {200, 200});
    auto* upperHalf = outer->add(make<ClipNode>(box({-100, 0, 200, 100})));
    // The inner disc is centred at 250, 200 and the next one at 170, 200. They overlap inside the
    // outer disc, where the half transparent green falls on the red.
    upperHalf->add(make<ClipNode>(disc()), {50, 0})->add(box(kEverywhere, kRed));
    upperHalf->add(make<ClipNode>(disc()), {-30, 0})->add(box(kEverywhere, {0, 255, 0, 128}));
    // Added to the outer clip after the inner ones, so it is cut by the outer disc but no longer
    // by the upper half. A clip that failed to restore the state before it would hide this box.
    outer->add(box({-100, -100, 200, 70}, kBlue));
    stage->add(box({300, 300, 10, 10}));

    // At 210, 205 the point is about 40 from the centres of both inner discs and half the green
    // covers the red. At 216, 230 it is about 55 from the left centre, beyond the radius of 50, so
    // the red stays pure.
    const std::vector<Probe> probes{{230, 205, kRed},          // Outer and right disc.
                                    {230, 195, kBlack},        // The same, below the rectangle.
                                    {245, 240, kBlack},        // The right disc alone.
                                    {170, 205, {0, 128, 0}},   // Outer and left disc.
                                    {210, 205, {127, 128, 0}}, // All three.
                                    {216, 230, kRed},          // Within the left disc's bounds but not within it.
                                    {200, 246, kBlack},        // The outer disc alone.
                                    {200, 160, kBlue},         // After the inner clips have ended.
                                    {155, 160, kBlack},        {305, 305, kWhite}};
    expectPixels(probes);

    // The outer centre moves from 200 to 230. The point 185, 160 was 43 away and is now 60 away,
    // outside the disc, so blue there could come only from the old stencil.
    outer->setX(230); // What the last frame left in the stencil buffer must not let anything through.
    expectPixels({{185, 160, kBlack}, {230, 160, kBlue}});
}

TEST_F(Drawing, AStencilCountsAboveItsThresholdAndMayBeTurned) {
    // The left half has an alpha of 60 out of 255, about 0.24. That is below the threshold of 0.5
    // but enough for the clip that names no threshold.
    const Image fading = paintImage(100, 20, [](int x, int) { return x < 50 ? Color{0, 0, 0, 60} : kWhite; });
    stage->add(make<ClipNode>(spriteOf(fading), 0.5f), {100, 100})->add(box(kEverywhere, kRed));
    stage->add(make<ClipNode>(spriteOf(fading)), {100, 200})->add(box(kEverywhere, kRed));
    auto* diamond = stage->add(make<ClipNode>(box({-20, -20, 40, 40})), {300, 100});
    // Turned by 45 degrees, the square of half width 20 reaches about 28 along the axes. The point
    // 24 to the right is therefore inside, while the old corner at 20, 20 is outside.
    diamond->setRotation(45);
    diamond->add(box(kEverywhere, kRed));
    // An empty stencil lets nothing through. If it let everything through, its blue would cover
    // the whole screen, since it is drawn last.
    stage->add(make<ClipNode>(make<DrawNode>()))->add(box(kEverywhere, kBlue));

    expectPixels({{70, 100, kBlack}, {130, 100, kRed}, {70, 200, kRed}, {324, 100, kRed}, {320, 120, kBlack}});
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndHasNeitherSeamsNorSmears) {
    // The borders differ on each side, 3 left, 5 right, 2 at the top and 6 at the bottom, so
    // swapped or mirrored sides would show. The same rule gives the colours of the source and of
    // the stretched result.
    const auto colorAt = [](int x, int y, int width, int height) {
        const bool isSide = x < 3 || x >= width - 5;
        const bool isEnd = y < 2 || y >= height - 6;
        return isSide && isEnd ? kRed : isSide || isEnd ? kGreen : kBlue;
    };
    const std::string file =
        savePicture("frame.png", paintImage(10, 10, [&](int x, int y) { return colorAt(x, y, 10, 10); }));
    // The centre starts at 3, 2 and is 2 by 2, which leaves 5 on the right and 6 at the bottom of
    // the 10 by 10 picture.
    stage->add(NineSlice::create(file, {3, 2, 2, 2}, {201, 61}), {200, 100}); // Its edges lie between pixels.

    const Image frame = screenshot();
    for (int y = 0; y < 61; ++y) {
        for (int x = 0; x < 201; ++x) {
            // Turns the row round: row 0 of the picture is at height 129 on the screen and row 60
            // at 69.
            ASSERT_TRUE(isNear(pixelAt(frame, 99 + x, 129 - y), colorAt(x, y, 201, 61))) << "at " << x << ", " << y;
        }
    }
}

TEST_F(Drawing, ProgressFillsClockwiseFromTheTopOrFromTheLeft) {
    const std::string file =
        savePicture("dial.png", paintImage(100, 100, [](int, int y) { return y < 50 ? kRed : kBlue; }));
    auto* dial = stage->add(make<ProgressNode>(ProgressNode::Kind::Radial, file), {100, 100});
    auto* bar = stage->add(make<ProgressNode>(ProgressNode::Kind::Bar, file), {300, 100});
    // Before a percentage is set, nothing is filled, so both stay black.
    expectPixels({{102, 140, kBlack}, {250, 120, kBlack}});

    dial->setPercent(30);
    bar->setPercent(30);
    // 30 percent of a turn is 108 degrees. The point 140, 92 lies at about 101 degrees and is
    // filled, while 140, 80 lies at about 117 and is not.
    expectPixels({{102, 140, kRed}, {97, 140, kBlack}, {148, 148, kRed}, {140, 92, kBlue}, {140, 80, kBlack}});
    // The bar reaches from 250 to 350, so 30 percent fills it up to 280: 279 is the last filled
    // column.
    expectPixels({{279, 120, kRed}, {279, 80, kBlue}, {280, 120, kBlack}});

    // More than 100 percent counts as full, and the radial fill then covers the corners of the
    // square as well.
    dial->setPercent(250);
    expectPixels({{97, 140, kRed}, {51, 51, kBlue}});
}

TEST_F(Drawing, APictureStaysCrispBetweenPixelsAndAFrameShowsNothingOfItsNeighbours) {
    stage->add(spriteOf(paintImage(8, 8, [](int x, int y) { return (x + y) % 2 == 0 ? kRed : kBlue; })), {50.3, 50.5});
    frameCache().addSheet(saveSheet());
    stage->add(Sprite::fromFrame("green"), {200, 200})->setScale(20);
    stage->add(spriteOf(plainImage(4, 4, kBlue)), {400, 200})->setScale(20);

    // The centre lies between pixels, yet the 8 columns must cover 46 to 53 exactly, with pure red
    // and blue and without a ninth column at 54.
    expectPixels({{46, 53, kRed}, {47, 53, kBlue}, {53, 46, kRed}, {54, 46, kBlack}});
    // Enlarged 20 times, the frames are 80 wide. Their outermost pixels are probed because
    // smoothing would mix in the neighbour on the sheet, or the opposite edge, there first.
    expectPixels({{160, 200, kGreen}, {239, 200, kGreen}, {439, 160, kBlue}});
}

TEST_F(Drawing, PaintsBlendTintAddAndGrey) {
    stage->add(box(kEverywhere, {0, 0, 200}));
    const auto place = [this](int x, Color color) {
        return stage->add(spriteOf(plainImage(120, 120, color)), {x, 100});
    };
    // Half of the red over half of the background's 200 gives 128, 0, 100. The next node must
    // reach the same mix by its opacity instead of its colour, and the additive one keeps the full
    // 200 under its red.
    place(100, {255, 0, 0, 128});
    place(250, kRed)->setOpacity(128);
    place(400, kRed)->setAdditive(true);
    place(550, kGreen)->setGrey(true);
    place(700, kWhite)->setColor({10, 20, 30});

    expectPixels({{100, 100, {128, 0, 100}},
                  {250, 100, {128, 0, 100}},
                  {400, 100, {255, 0, 200}},
                  {550, 100, {150, 150, 150}},
                  {700, 100, {10, 20, 30}}});
}

TEST_F(Drawing, ASegmentHasRoundEnds) {
    stage->add(make<DrawNode>())->addSegment({100, 100}, {200, 100}, 10, kRed);
    // The radius is 10, so 7 and 8 beyond the ends are still red. The point 8 right and 8 above
    // the end is about 11.3 away: a square end would cover it, a round one must not.
    expectPixels({{150, 108, kRed}, {150, 111, kBlack}, {207, 100, kRed}, {92, 100, kRed}, {208, 108, kBlack}});
}

TEST_F(Drawing, ChangingOrDroppingATextureLeavesWhatWasDrawnWithIt) {
    Renderer& renderer = currentRenderer();
    Texture* texture = Texture::fromImage(plainImage(4, 4, kRed));
    renderer.beginFrame();
    renderer.drawQuad({}, {0, 0, 4, 4}, {0, 0, 4, 4}, {texture});
    // The texture changes between two draws of the same frame. The first quad must still show the
    // old red, so it may not be left to be drawn later with the new content.
    texture->update(2, 0, plainImage(2, 2, kGreen));
    renderer.drawQuad({}, {10, 0, 4, 4}, {0, 0, 4, 4}, {texture});
    // Nothing else holds the texture, so this may free it while the frame is still open. The quads
    // drawn with it must appear all the same.
    drainReleasePool();
    renderer.endFrame();

    const Image frame = renderer.capture();
    EXPECT_EQ(pixelAt(frame, 3, 3), kRed);
    // The green went to columns 2 and 3 of the upper two rows, so the second quad is green at its
    // top right and still red at the bottom.
    EXPECT_EQ(pixelAt(frame, 13, 3), kGreen);
    EXPECT_EQ(pixelAt(frame, 13, 0), kRed);
}

} // namespace
} // namespace engine

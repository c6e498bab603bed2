/*
 * Checks labels by their measured size and by the pixels they leave in a screenshot. Tests that
 * look at pixels first switch to the real renderer, show a label, and then search the picture for
 * an exact colour or a looser condition; the rectangle round the matches is compared with where
 * the letters should stand. Sizes and positions are in points with y up, so the search turns
 * picture rows over. Bitmap fonts are written by the fixture, which makes their expected pixels
 * exact.
 */
#include "engine/action/Tweens.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr std::string_view kFace = "fonts/tahomabd.ttf";
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

/// The pixels of a picture that pass a test: how many, and the rectangle round them with y up.
struct Patch {
    int count = 0;
    Rect bounds;
};

Patch patchOf(const Image& image, const std::function<bool(Color)>& belongs) {
    Patch patch;
    for (int index = 0; index < image.width * image.height; ++index) {
        const std::uint8_t* pixel = &image.pixels[index * Image::kBytesPerPixel];
        if (belongs({pixel[0], pixel[1], pixel[2]})) {
            // Rows are stored from the top, so y is counted back from the last one: in a picture
            // of 4 x 3, index 5 is column 1 of row 1 and gives (1, 1).
            const Rect area(index % image.width, image.height - 1 - index / image.width, 1, 1);
            // The first match replaces the default rectangle instead of joining it, so the origin
            // does not creep into the bounds.
            patch.bounds = patch.count++ == 0 ? area : unionOf(patch.bounds, area);
        }
    }
    return patch;
}

Patch patchOf(const Image& image, Color color) {
    return patchOf(image, [color](Color pixel) { return pixel == color; });
}

class Labels : public support::EngineTest {
protected:
    /// A and B are solid blocks of 10 x 15 points.
    Label* blocks(std::string_view text) {
        // At density 2 all the numbers below are halved: a line is 20 high, A advances 12, B
        // advances 20, an A after a B moves back 4, and each block stands 1 right of its pen and 2
        // below the top of the line.
        writePicture("blocks.png", 40, 30);
        writeResource("blocks.fnt",
                      "common lineHeight=40 density=2\npage file=\"blocks.png\"\n"
                      "char id=65 x=0 y=0 width=20 height=30 xoffset=2 yoffset=4 xadvance=24\n"
                      "char id=66 x=20 y=0 width=20 height=30 xoffset=2 yoffset=4 xadvance=40\n"
                      "kerning first=66 second=65 amount=-8");
        return Label::bitmap(text, "blocks.fnt");
    }

    Label* showAt(Label* label, Vec2 position) {
        label->setPosition(position);
        return show(label);
    }
};

TEST_F(Labels, SizeFollowsTheTextAtOnce) {
    for (Label* label : {Label::trueType("", kFace, 30), Label::system("", "Arial", 30)}) {
        // A label without text still has the height of one line.
        EXPECT_EQ(label->size(), Size(0, 36));
        const auto widthOf = [label](std::string_view text) {
            label->setText(text);
            return label->width();
        };
        EXPECT_GT(widthOf("WWW"), 2 * widthOf("iii"));
        // A and V are kerned, so together they are more than a point narrower than apart.
        EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    }
}

TEST_F(Labels, TightKerningLeavesRoomForTheOutline) {
    Label* label = Label::trueType("HH", kFace, 30);
    const float plain = label->width();
    label->setKerning(-5);
    // Two letters have one gap, so the kerning counts once.
    EXPECT_FLOAT_EQ(label->width(), plain - 5);
    label->setOutline(kBlack, 2);
    // The outline needs 2 on either side of the gap: -5 + 4 = -1.
    EXPECT_FLOAT_EQ(label->width(), plain - 1);
    label->setKerning(0);
    // That room only makes up for tight kerning. With none, the outline leaves the width as it
    // was.
    EXPECT_FLOAT_EQ(label->width(), plain);
}

TEST_F(Labels, OutlineSurroundsTheLettersAndTheShadowFallsAtItsOffset) {
    useRealRenderer();
    Label* label = showAt(Label::trueType("H", kFace, 80), {200, 200});
    (void)screenshot(); // What is set from here on must replace a picture that has been painted.
    label->setColor(kRed);
    label->setOutline(kBlue, 4);
    label->setShadow(kGreen, {100, -20});

    const Image image = screenshot();
    const Rect fill = patchOf(image, kRed).bounds;
    const Rect outline = patchOf(image, kBlue).bounds;
    EXPECT_NEAR(fill.origin.x + fill.size.width / 2, 200, 2);
    EXPECT_NEAR(fill.origin.y + fill.size.height / 2, 200, 4);
    // The outline adds 4 on each side. The shadow below is cast by letter and outline together, so
    // it has the outline's size.
    EXPECT_NEAR(outline.size.width, fill.size.width + 8, 1);
    EXPECT_EQ(patchOf(image, kGreen).bounds, Rect(outline.origin + Vec2(100, -20), outline.size));

    // Faded, the outline does not show through the letters.
    label->setOpacity(128);
    // Red at 128 of 255 over black is exactly {128, 0, 0}; blue shining through would spoil the
    // match and shrink the patch.
    EXPECT_EQ(patchOf(screenshot(), Color{128, 0, 0}).bounds, fill);
}

TEST_F(Labels, StaySharpInALargeWindowAndBetweenPixels) {
    const Size measured = Label::trueType("H", kFace, 40)->size();
    useRealRenderer({2280, 1280});
    Label* label = showAt(Label::trueType("H", kFace, 40), {200, 200});
    // With the anchor in the corner, the letter's place does not depend on half its size, which
    // might fall between pixels.
    label->setAnchor(anchors::kBottomLeft);
    const Image image = screenshot();
    EXPECT_EQ(label->size(), measured);

    const Rect solid = patchOf(image, kWhite).bounds;
    const Rect touched = patchOf(image, [](Color pixel) { return pixel != kBlack; }).bounds;
    EXPECT_GT(solid.size.height, 50);
    // A small picture stretched to this window would have wide soft edges; one blended pixel on
    // each side is allowed.
    EXPECT_LE(touched.size.height, solid.size.height + 2);
    EXPECT_LE(touched.size.width, solid.size.width + 2);

    // At two pixels to the point these are 400.3 and 399.7, and both round to the 400 of before.
    label->setPosition({200.15, 199.85});
    EXPECT_TRUE(screenshot().pixels == image.pixels);
}

TEST_F(Labels, LettersThatTheFaceLacksComeFromOtherFonts) {
    useRealRenderer();
    Label* label = showAt(Label::trueType("一", kFace, 60), {200, 200});
    const Rect stroke = patchOf(screenshot(), kWhite).bounds; // One bar, where a missing letter would be a tall box.
    EXPECT_GT(stroke.size.width, 4 * stroke.size.height);

    label->setText("🍒");
    // The label is white, with red equal to blue, so only a letter painted in its own colours can
    // pass.
    EXPECT_GT(patchOf(screenshot(), [](Color pixel) { return pixel.red > pixel.blue + 100; }).count, 300);
}

TEST_F(Labels, AnAbsurdTextIsStillDrawn) {
    useRealRenderer();
    std::string text;
    for (int index = 0; index < 100'000; ++index) {
        // Each odd byte is 0x81 or above and stands between two Ws, so none of them forms a sound
        // UTF-8 letter.
        text += index % 2 == 0 ? 'W' : static_cast<char>(0x80 + index % 128);
    }
    Label* label = showAt(Label::trueType(text, kFace, 200), {570, 320});
    // The label returns the text byte for byte, whatever it replaces or leaves out in drawing.
    EXPECT_EQ(label->text(), text);
    EXPECT_GT(patchOf(screenshot(), [](Color pixel) { return pixel != kBlack; }).bounds.size.width, 1000);
}

TEST_F(Labels, BitmapLettersStandByTheirMetricsAndMoveAsNodes) {
    useRealRenderer();
    Label* label = showAt(blocks("BA"), {114, 110});
    label->setColor(kRed);
    EXPECT_EQ(label->size(), Size(28, 20));
    // The width is 20 - 4 + 12 = 28, so the label's corner is (100, 100). B starts at 101, and A
    // at 100 + 16 + 1 = 117 and ends at 127; both reach from 103 to 118.
    EXPECT_EQ(patchOf(screenshot(), kRed).bounds, Rect(101, 103, 26, 15));

    ASSERT_EQ(label->letterCount(), 2);
    EXPECT_EQ(label->letter(2), nullptr);
    label->letter(1)->run(moveBy(0.1s, {0, 30}));
    // Setting the same text again must neither rebuild the letters nor stop the action under way.
    label->setText("BA");
    wait(0.2s);
    label->setOpacity(128);
    const Patch faded = patchOf(screenshot(), Color{128, 0, 0});
    // A has risen by 30, so the bounds grow from 15 to 45 high while the number of pixels stays
    // that of two blocks.
    EXPECT_EQ(faded.bounds, Rect(101, 103, 26, 45));
    EXPECT_EQ(faded.count, 2 * 10 * 15);

    label->setText("A");
    // A different text gives up the letter nodes, so a pointer from letter() should not be kept
    // across it.
    EXPECT_TRUE(label->children().empty());
}

TEST_F(Labels, ALetterMissingFromABitmapFontIsReported) {
    expectBadResource("blocks.fnt");
    // The two As advance 12 each, and the missing letter takes no room.
    EXPECT_EQ(blocks("AxA")->width(), 24);
    EXPECT_TRUE(logged("U+0078"));
}

TEST_F(Labels, SurviveMissingAndCorruptFonts) {
    useRealRenderer();
    writeResource("corrupt.ttf", "no font");
    writeResource("corrupt.fnt", "common lineHeight=nan density=0\npage file=\"\nchar id=-1e30 x=");
    for (const std::string_view file : {"missing.ttf", "corrupt.ttf", "missing.fnt", "corrupt.fnt"}) {
        expectBadResource(file);
        showAt(Label::inFont("Hello", file, 40), {200, 200});
        // A bad .ttf still shows its text in some other font, while a bad .fnt shows nothing.
        EXPECT_EQ(patchOf(screenshot(), kWhite).count > 0, file.ends_with(".ttf")) << file;
    }
}

} // namespace

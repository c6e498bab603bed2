/*
 * Checks that pictures survive encoding and decoding, and that unusable bytes are refused. The
 * samples are built in memory: two fixed strings, a tiny TIFF writer, and PNG files from the
 * encoder itself. The tests pass them to Image::decode, and where sizes matter also to
 * Image::measure, then compare single pixels. pixelAt counts rows from the lower left while
 * paintImage paints from the top left, so row 0 of a check is the last row painted.
 */
#include "engine/graphics/Pictures.h"

namespace engine {
namespace {

using namespace std::string_literals;

/// 16 x 8 of the colour 200, 40, 40.
const std::string kJpeg =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43\x00\x03\x02\x02"
    "\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0a\x07\x07\x06\x08\x0c\x0a\x0c\x0c\x0b"
    "\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11\x0e\x0b\x0b\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0c\x0f\x17\x18\x16\x14"
    "\x18\x12\x14\x15\x14\xff\xdb\x00\x43\x01\x03\x04\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x08\x00\x10\x03"
    "\x01\x11\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x07\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4"
    "\x00\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x08\xff\xc4\x00\x14\x11\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00"
    "\x3f\x00\x8a\x26\xed\xaa\x03\xff\xd9"s;

/// 1 x 1 of the colour 1, 2, 3, 4.
const std::string kPacked = "LTEX\1\0\0\0\1\0\0\0\x78\x9c\x63\x64\x62\x66\x01\x00\x00\x18\x00\x0b"s;

/// One column, red above blue, whatever height it claims.
std::string tiff(int claimedHeight) {
    // Low byte first, as the II mark at the start of the file announces. Two bytes hold up to
    // 65535, so a claimed height of 60000 still fits.
    const auto word = [](int value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
    const std::vector<std::pair<int, int>> tags{{256, 1}, {257, claimedHeight}, {258, 8}, {262, 2}, {273, 8}, {277, 3},
                                                {279, 6}};
    // The header takes 8 bytes and points to offset 14 (0x0e), because the 6 bytes of pixels lie
    // between it and the directory. Tags 273 and 279 repeat that 8 and 6, so they must change
    // along with the pixels. The s suffix keeps the zero bytes; without it the text would end
    // after "II*".
    std::string bytes = "II*\0\x0e\0\0\0\xff\0\0\0\0\xff"s + word(static_cast<int>(tags.size()));
    for (const auto& [tag, value] : tags) {
        bytes += word(tag) + word(3) + word(1) + word(0) + word(value) + word(0);
    }
    return bytes + word(0) + word(0);
}

TEST(Image, PngKeepsEveryPixelAndDropsAlphaOnlyWhenAsked) {
    const Image image = paintImage(5, 3, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(250 - 60 * x), static_cast<std::uint8_t>(90 * y), 7,
                     static_cast<std::uint8_t>(50 * x)};
    });
    // The leftmost column has alpha 0 but red 250, so this also proves that the colour of a fully
    // transparent pixel is kept.
    EXPECT_EQ(Image::decode(image.encodePng(Image::Channels::Rgba)).value().pixels, image.pixels);
    // Row 0 from below is painted row 2, hence 250 - 60 = 190 and 90 * 2 = 180. The painted alpha
    // of 50 comes back as 255.
    EXPECT_EQ(pixelAt(Image::decode(image.encodePng(Image::Channels::Rgb)).value(), 1, 0), (Color{190, 180, 7, 255}));
}

TEST(Image, TellsTheOtherFormatsApartByContent) {
    const Image jpeg = Image::decode(kJpeg).value();
    EXPECT_EQ(jpeg.size(), Size(16, 8));
    // JPEG is lossy, so the colour only has to be near; the other formats are compared exactly.
    EXPECT_TRUE(isNear(pixelAt(jpeg, 15, 0), {200, 40, 40}));
    EXPECT_EQ(pixelAt(jpeg, 15, 0).alpha, 255);

    const Image column = Image::decode(tiff(2)).value();
    EXPECT_EQ(pixelAt(column, 0, 1), kRed);
    EXPECT_EQ(pixelAt(column, 0, 0), kBlue);

    EXPECT_EQ(pixelAt(Image::decode(kPacked).value(), 0, 0), (Color{1, 2, 3, 4}));
}

TEST(Image, RefusesAnAbsurdSizeFromTheHeaderAlone) {
    const std::string widest = plainImage(Image::kMaxSide, 1, kRed).encodePng(Image::Channels::Rgb);
    EXPECT_TRUE(Image::decode(widest));

    const std::string tooWide = plainImage(Image::kMaxSide + 1, 1, kRed).encodePng(Image::Channels::Rgb);
    // The height follows the two marker bytes, two of length and one of precision, hence + 5. It
    // becomes 0xf001 = 61441 rows. The replacement is a C string, so neither of its bytes may be
    // zero.
    const std::string tallJpeg = std::string(kJpeg).replace(kJpeg.find("\xff\xc0") + 5, 2, "\xf0\x01");
    for (const std::string& bytes : {tooWide, tallJpeg, tiff(60'000), tiff(0), "LTEX\xff\xff\xff\xff\1\0\0\0"s}) {
        EXPECT_FALSE(Image::measure(bytes)) << bytes.substr(0, 4);
        EXPECT_FALSE(Image::decode(bytes)) << bytes.substr(0, 4);
    }
}

TEST(Image, RefusesGarbageAndSurvivesEveryTruncation) {
    for (const std::string& bytes : {""s, "<html>404</html>"s, "GIF89a\1\0\1\0"s, "II*\0\xff\xff\xff\xff"s,
                                     std::string(kPacked).replace(4, 1, "\2")}) {
        EXPECT_FALSE(Image::decode(bytes)) << bytes;
    }
    for (const std::string& whole :
         {plainImage(3, 3, kRed).encodePng(Image::Channels::Rgba), kJpeg, tiff(2), kPacked}) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const auto image = Image::decode(whole.substr(0, length));
            // A cut file may be refused at any length. It may give a picture only when more than
            // half of it is there, and then in the full size that the header states, not a smaller
            // one.
            EXPECT_TRUE(!image || (length > whole.size() / 2 && image->size() == Image::measure(whole))) << length;
        }
    }
}

} // namespace
} // namespace engine

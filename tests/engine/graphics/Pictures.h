#pragma once

// Small pictures and files that a test makes for itself.

#include <cstdlib>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/io/Files.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* stream) {
    *stream << +color.red << ' ' << +color.green << ' ' << +color.blue << ' ' << +color.alpha;
}

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

/// `colorAt` counts from the top left.
inline Image paintImage(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Image image{width, height};
    for (int index = 0; index < width * height; ++index) {
        const Color color = colorAt(index % width, index / width);
        image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue, color.alpha});
    }
    return image;
}

inline Image plainImage(int width, int height, Color color) {
    return paintImage(width, height, [color](int, int) { return color; });
}

/// Counted from the lower left, as the scene is.
inline Color pixelAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = &image.pixels.at(((image.height - 1 - y) * image.width + x) * Image::kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

inline testing::AssertionResult isNear(Color actual, Color expected) {
    constexpr int kTolerance = 3;
    const bool isClose = std::abs(actual.red - expected.red) <= kTolerance &&
                         std::abs(actual.green - expected.green) <= kTolerance &&
                         std::abs(actual.blue - expected.blue) <= kTolerance;
    return testing::AssertionResult(isClose) << testing::PrintToString(actual);
}

/// Returns the full path, by which the file can be loaded as a resource.
inline std::string saveFile(const std::string& name, std::string_view bytes) {
    std::string path = files().writableDirectory() + name;
    EXPECT_TRUE(writeFileAtomically(path, bytes));
    return path;
}

inline std::string savePicture(const std::string& name, const Image& image) {
    return saveFile(name, image.encodePng(Image::Channels::Rgba));
}

/// A red, a green and a blue frame of 4 x 4, named "red" and so on, side by side without a gap.
inline std::string saveSheet() {
    savePicture("sheet.png", paintImage(12, 4, [](int x, int) { return x < 4 ? kRed : x < 8 ? kGreen : kBlue; }));
    const auto frame = [](const std::string& name, int x) {
        return "<key>" + name + "</key><dict><key>x</key><integer>" + std::to_string(x) +
               "</integer><key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict>";
    };
    return saveFile("sheet.plist", "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>" +
                                       frame("red", 0) + frame("green", 4) + frame("blue", 8) +
                                       "</dict></dict></plist>");
}

} // namespace engine

/*
 * Sets up the engine with its fakes and turns a test's gestures into director events. Each gesture
 * ends with step(), so the game has run a frame on it when the call returns. The last touched
 * point is kept, since release() is given none.
 */
#include "support/Harness.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/platform/HeadlessView.h"

namespace support {

using namespace engine;

void Harness::start() {
    files().setResourceRoot(installedResourceFolder("lumorastar"));
    ASSERT_TRUE(files().setWritableDirectory(_writable.path().string()));
    director().setView(std::make_unique<HeadlessView>(kScreenSize));
    replaceWallClock();
    server.install();
    sounds.install();
}

void Harness::useRealNetwork() {
    httpClient().setTransport(nullptr);
    setSocketTransport({});
    waitForOtherThreads();
}

void Harness::writeResource(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = _fixtures.path() / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(writeFileAtomically(path, bytes)) << path;

    auto folders = files().searchPaths();
    // Takes the folder out before it goes in front, so that repeated calls list it once. In front,
    // its files hide built ones of the same name.
    std::erase(folders, _fixtures.path().string());
    folders.insert(folders.begin(), _fixtures.path());
    files().setSearchPaths(folders);
}

void Harness::writePicture(std::string_view name, int width, int height, Color color) {
    Image image{width, height};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue, color.alpha});
    }
    writeResource(name, image.encodePng(Image::Channels::Rgba));
}

void Harness::_touch(TouchPhase phase, Vec2 point) {
    _finger = point;
    director().touch(phase, point);
    step();
}

void Harness::tap(Vec2 point) {
    // Both phases fall into one frame, unlike press() and release(), which take one each.
    director().touch(TouchPhase::Began, point);
    _touch(TouchPhase::Ended, point);
}

void Harness::tap(std::string_view what) {
    const auto matches = sightsOf(what);
    if (matches.empty()) {
        failForLackOf(what);
        return;
    }
    // The frontmost match is the last. Its area is the part inside the clip, so a node that is
    // half scrolled away is touched where it shows.
    const Rect area = matches.back().area;
    tap(area.origin + area.size.center());
}

void Harness::press(Vec2 point) {
    _touch(TouchPhase::Began, point);
}

void Harness::moveFinger(Vec2 point) {
    _touch(TouchPhase::Moved, point);
}

void Harness::release() {
    _touch(TouchPhase::Ended, _finger);
}

void Harness::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    press(from);
    for (int move = 1; move <= kMoves; ++move) {
        // Goes from 1/8 to 8/8 of the way: from x 1000 to 700 that is 37.5 a move, ending on the
        // target. With press and release it takes ten frames.
        moveFinger(from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    release();
}

void Harness::pressKey(Key key) {
    director().releaseKey(key);
    step();
}

void Harness::type(std::string_view utf8) {
    director().typeText(utf8);
    step();
}

} // namespace support

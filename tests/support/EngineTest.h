#pragma once

// The one harness. A test acts as a player does, on a clock that it steps itself, and looks at what a player or the
// server would see. Each test has a process, and a writable directory, of its own. A resource that is asked for and
// is missing or corrupt fails the test.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "support/FakeAudio.h"
#include "support/FakeServer.h"

namespace support {

class EngineTest : public testing::Test {
protected:
    /// A view of 1140 x 640 that draws nothing, the built resources, the fakes, and a wall clock at kStartTime.
    void SetUp() override;
    void TearDown() override;

    static constexpr std::int64_t kStartTime = 1'800'000'000;

    /// Draws for real, off screen. Call it before anything is loaded.
    void useRealRenderer();

    /// Runs a new scene that holds the node, and returns the node.
    template <class T>
    T* show(T* node);

    // Time. The wall clock moves with the frames. Textures that load in the background arrive by the next frame.
    void step(int frames = 1);
    void wait(engine::Seconds duration);
    /// Steps until the condition holds; false when it did not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, engine::Seconds limit = engine::Seconds(30));
    /// For tests of low frame rates.
    void setFrameTime(engine::Seconds frameTime);
    /// Moves the wall clock alone.
    void skipClock(engine::Seconds duration);

    // Input, by real touch events. Each ends with a frame. A `what` is a text on screen, the file name of a picture on
    // screen or the name of a shown node; the frontmost match counts, and having none fails the test.
    void tap(engine::Vec2 point);
    void tap(std::string_view what);
    void press(engine::Vec2 point);
    void moveFinger(engine::Vec2 point);
    void release();
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressBack();
    void type(std::string_view utf8);

    // What the player sees: not what is hidden, fully faded, scaled to nothing, clipped away or off screen. What a
    // dialog covers still counts.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool shows(std::string_view what) const;
    [[nodiscard]] int count(std::string_view what) const;
    /// The frontmost match, or null.
    [[nodiscard]] engine::Node* find(std::string_view what) const;
    /// Its centre in the scene.
    [[nodiscard]] engine::Vec2 locate(std::string_view what) const;

    /// Both need the real renderer. The picture goes to screens/<name>.png in the build folder.
    [[nodiscard]] engine::Image screenshot();
    void saveScreenshot(std::string_view name);

    /// Whether a line of the debug log holds the text.
    [[nodiscard]] bool logged(std::string_view text) const;
    /// The test means to ask for this missing or corrupt resource, and fails unless it is reported.
    void expectBadResource(std::string_view name);

    FakeServer server;
    FakeAudio sounds;
};

} // namespace support

#pragma once

// The engine with the fakes round it, played by hand. It needs no running test, so the benchmark uses it too.

#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "support/FakeAudio.h"
#include "support/FakeServer.h"
#include "support/FrameClock.h"
#include "support/LogCapture.h"
#include "support/Screen.h"
#include "support/TemporaryFolder.h"

namespace support {

class Harness : public FrameClock, public Screen {
public:
    static constexpr engine::Size kScreenSize{1140, 640};

    /// A view that draws nothing, the built resources, an empty writable directory, the fakes, and a wall clock at
    /// kStartTime. engine::shutDown() must come before the harness goes.
    void start();

    /// Draws for real, off screen. Call it before anything is loaded.
    void useRealRenderer(engine::Size window = kScreenSize);
    /// Takes the fake server away. Frames then leave the network's threads time to work.
    void useRealNetwork();

    /// Adds a small resource, or hides a built one, until the search paths are next set.
    void writeResource(std::string_view name, std::string_view bytes);
    void writePicture(std::string_view name, int width, int height, engine::Color color = engine::kWhite);

    /// Runs a new scene that holds the node, for one frame, and returns the node.
    template <class T>
    T* show(T* node) {
        auto* scene = engine::make<engine::Scene>();
        scene->add(node);
        engine::director().replaceScene(scene);
        step();
        return node;
    }

    // Input, by real events. Each ends with a frame.
    void tap(engine::Vec2 point);
    /// The frontmost match counts, and having none fails the test.
    void tap(std::string_view what);
    void press(engine::Vec2 point);
    void moveFinger(engine::Vec2 point);
    void release();
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }
    void type(std::string_view utf8);

    /// Both need the real renderer. The picture goes to screens/<name>.png in the build folder.
    [[nodiscard]] engine::Image screenshot();
    void saveScreenshot(std::string_view name);

    /// Whether a line of the debug log holds the text.
    [[nodiscard]] bool logged(std::string_view text) const { return debugLines.holds(text); }

    LogCapture debugLines;
    FakeServer server{*this};
    FakeAudio sounds;

private:
    void _touch(engine::TouchPhase phase, engine::Vec2 point);

    TemporaryFolder _writable;
    TemporaryFolder _fixtures;
    engine::Vec2 _finger;
};

} // namespace support

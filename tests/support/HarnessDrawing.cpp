/*
 * Swaps the view that draws nothing for an off-screen window, and reads pictures back from it.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "support/Harness.h"

namespace support {

using namespace engine;

void Harness::useRealRenderer(Size window) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads the variable when its video starts, so it is set before the window opens.
    auto view = openWindow("test", window, {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
    ASSERT_TRUE(view) << "no off-screen window:\n" << debugLines.lastLines(1);
    // Scenes keep their coordinates whatever the window's size, so the same touch points still
    // fit.
    view->setDesignResolution(kScreenSize);
    director().setView(std::move(view));
}

Image Harness::screenshot() {
    // Stepping frames draws nothing, so the picture must be drawn before it is captured.
    director().draw();
    Image image = currentRenderer().capture();
    EXPECT_FALSE(image.pixels.empty()) << "a screenshot needs useRealRenderer()";
    return image;
}

void Harness::saveScreenshot(std::string_view name) {
    // Beside the folder of the running program: build/bin/tests writes to build/screens/.
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screens/";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(writeFileAtomically(folder + std::string(name) + ".png", screenshot().encodePng(Image::Channels::Rgb)));
}

} // namespace support

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/View.h"

namespace engine {

/// Bits for each pixel of the drawing surface.
struct SurfaceFormat {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

/// The game's answers to the platform's events.
class Application {
public:
    virtual ~Application() = default;

    [[nodiscard]] virtual SurfaceFormat surfaceFormat() const = 0;
    /// Sets the view up and gives the director its first scene. False ends the program.
    [[nodiscard]] virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Opens the platform's window, which keeps the aspect of `size`. Null when there is no display to open it on.
[[nodiscard]] std::unique_ptr<View> openWindow(const std::string& title, Size size, const SurfaceFormat& format);

/// Shows the line in a message box and waits until it is closed, for a player who started the program from an icon
/// and sees no terminal. Does nothing where there is no display.
void showMessageBox(const std::string& title, const std::string& line);

struct RunOptions {
    bool isFullscreen = false;
};

/// Launches the application and runs frames until it quits, its window is closed, or SIGINT or SIGTERM comes; then
/// shuts the engine down. A second signal ends the program wherever it is, and so does the loss of the display, with
/// one line and a failure. Sound starts after the first frame. When it could not start, returns why, in one line.
[[nodiscard]] std::optional<std::string> runApplication(Application& application, const RunOptions& options);

/// Ends the scenes, the workers, the caches, the sound and the view, in the order in which they need one another.
void shutDown();

} // namespace engine

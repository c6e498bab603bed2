#include "engine/platform/Window.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <X11/Xlib.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded. Unloaded, what its globals held would count as leaks, under no name to suppress them by.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

std::optional<std::string> lastFailure;

bool isSet(const char* text) {
    return text && *text != '\0';
}

/// Left to itself, SDL falls back to drivers that show nothing, and those it tries in vain write to stderr.
void chooseVideoDrivers() {
    if (isSet(SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        return;
    }
    std::string drivers = isSet(std::getenv("DISPLAY")) ? "x11," : "";
    drivers += isSet(std::getenv("WAYLAND_DISPLAY")) ? "wayland,kmsdrm" : "kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

/// Pictures come and go in blocks of megabytes. Left to itself, glibc soon takes such blocks from the heap, where the
/// holes that they leave stay resident.
void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

/// Xlib's own answer to a lost X server runs the exit-time destructors, and the window's then waits forever for a reply
/// over the dead connection. Nothing can be drawn or taken in any more, and nothing is left to save, so the program
/// ends at once.
[[noreturn]] int endOnLostDisplay(Display* /*display*/) {
    std::fprintf(stderr, "%s: the connection to the display was lost\n", program_invocation_short_name);
    std::_Exit(EXIT_FAILURE);
}

bool startVideo() {
    chooseVideoDrivers();
    XSetIOErrorHandler(endOnLostDisplay);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void askForSurface(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

Size sizeFrom(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

} // namespace

std::unique_ptr<View> openWindow(const std::string& title, Size size, const SurfaceFormat& format) {
    return Window::open(title, size, format);
}

void showMessageBox(const std::string& title, const std::string& line) {
    if (isSet(std::getenv("DISPLAY")) || isSet(std::getenv("WAYLAND_DISPLAY"))) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
    }
}

std::unique_ptr<Window> Window::open(const std::string& title, Size size, const SurfaceFormat& format) {
    mapLargeBlocksApart();
    std::unique_ptr<Window> window(new Window(size));
    if (!startVideo()) {
        lastFailure = "no display to open a window on";
        return nullptr;
    }
    if (!window->_create(title, format)) {
        lastFailure = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

const std::optional<std::string>& Window::failure() {
    return lastFailure;
}

Window::Window(Size shape) : _shape(shape) {
    setDesignResolution(shape);
}

bool Window::_create(const std::string& title, const SurfaceFormat& format) {
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    constexpr int kSmallestShare = 4;
    const int width = static_cast<int>(_shape.width);
    const int height = static_cast<int>(_shape.height);

    askForSurface(format);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kFlags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        return false;
    }
    SDL_SetWindowMinimumSize(_window, width / kSmallestShare, height / kSmallestShare);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    _renderer.emplace([this] { return _viewport(); });
    return true;
}

Window::~Window() {
    _renderer.reset();
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIMEKeyboardState(bool isOpen) {
    View::setIMEKeyboardState(isOpen);
    (isOpen ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::show(bool isFullscreen) {
    if (isFullscreen) {
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(_window);
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

Vec2 Window::toScene(Vec2 mouse) const {
    // The mouse counts from the top, and on a dense display in larger units than pixels.
    const Size window = sizeFrom(SDL_GetWindowSize, _window);
    const Viewport viewport = _viewport();
    return viewport.toScene(Vec2(mouse.x, window.height - mouse.y) * (viewport.surface.width / window.width));
}

Viewport Window::_viewport() const {
    return Viewport::fit(visibleSize(), sizeFrom(SDL_GL_GetDrawableSize, _window));
}

} // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/gl/GlRenderer.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

/// The desktop's view: a window that keeps its first aspect, with bars. It stays hidden until it is shown.
class Window final : public View {
public:
    /// Null when it cannot be opened.
    [[nodiscard]] static std::unique_ptr<Window> open(const std::string& title, Size size, const SurfaceFormat& format);
    /// Why open() last failed, in one line.
    [[nodiscard]] static const std::optional<std::string>& failure();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    [[nodiscard]] Renderer& renderer() override { return *_renderer; }
    void setIMEKeyboardState(bool isOpen) override;

    void show(bool isFullscreen);
    [[nodiscard]] bool isMinimized() const;
    /// Puts the frame just drawn on the screen.
    void present();

    /// The place in the scene of a point that the mouse reports.
    [[nodiscard]] Vec2 toScene(Vec2 mouse) const;

protected:
    [[nodiscard]] Size frameShape() const override { return _shape; }

private:
    explicit Window(Size shape);

    [[nodiscard]] bool _create(const std::string& title, const SurfaceFormat& format);
    [[nodiscard]] Viewport _viewport() const;

    Size _shape;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<GlRenderer> _renderer;
};

} // namespace engine

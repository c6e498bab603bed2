#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kTitleMargin = 8;
constexpr float kPressedZoom = 0.93f;
constexpr float kPressedBrightness = 0.8f;
constexpr float kDimTitleOpacity = 0.7f;

Color darkened(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * kPressedBrightness); };
    return {channel(color.red), channel(color.green), channel(color.blue)};
}

} // namespace

Button::Button(std::string_view file) : ImageWidget(file) {
    setTouchable(true);
}

void Button::setTitle(std::string_view text, std::string_view fontFile, float fontSize) {
    _title = Label::inFont(text, fontFile, fontSize);
    onResized();
}

void Button::setTitleText(std::string_view text) {
    if (_title) {
        _title->setText(text);
    }
}

void Button::onResized() {
    if (_title && width() > 0) {
        _title->setPosition(size().center());
        _title->setMaxWidth(width() - 2 * kTitleMargin);
    }
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const bool looksPressed = isPressed() && isEnabled();
    const float zoom = looksPressed && _zoomsOnPress ? kPressedZoom : 1;
    const Transform toScene = state.toScene * Transform{{zoom, 0}, {0, zoom}, size().center() * (1 - zoom)};
    drawPicture(renderer, {toScene, state.opacity}, looksPressed ? darkened(color()) : color());
    if (_title) {
        _title->render(renderer, {toScene, state.opacity * (isBright() ? 1 : kDimTitleOpacity)});
    }
}

} // namespace engine

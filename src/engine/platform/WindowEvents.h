#pragma once

namespace engine {

class Window;

/// Hands the director what has happened since the last call: the left mouse button as the finger, Escape as the back
/// key, typing while the keyboard is open, and the closing of the window.
void deliverEvents(const Window& window);

} // namespace engine

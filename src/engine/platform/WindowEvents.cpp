/*
 * Drains SDL's event queue and turns it into calls on the director. deliverEvents sorts the events
 * by type, the mouse handlers map positions into the scene through the window, and the key handler
 * asks the window whether text is being edited. Events of other types are dropped.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A touch cannot begin on the bars, but may go on and end anywhere.
void onMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 location = window.toScene({event.x, event.y});
    if (event.state == SDL_RELEASED) {
        director().touch(TouchPhase::Ended, location);
    } else if (Rect({}, window.visibleSize()).contains(location)) {
        director().touch(TouchPhase::Began, location);
    }
}

void onMouseMotion(const Window& window, const SDL_MouseMotionEvent& event) {
    // The state is a mask of the buttons held, so moving the mouse without the left one is no
    // touch.
    if ((event.state & SDL_BUTTON_LMASK) != 0) {
        director().touch(TouchPhase::Moved, window.toScene({event.x, event.y}));
    }
}

/// The editing keys act as they go down, so that they repeat and keep their place among the letters.
void onKey(const Window& window, const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool isEditing = event.state == SDL_PRESSED && window.isKeyboardOpen();
    // Back acts on release, so that holding Escape, which repeats only the press, gives a single
    // Back. It needs no open keyboard.
    if (event.state == SDL_RELEASED && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
        director().releaseKey(Key::Back);
    } else if (isEditing && key == SDLK_BACKSPACE) {
        director().releaseKey(Key::Backspace);
    } else if (isEditing && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        director().releaseKey(Key::Enter);
    }
}

} // namespace

void deliverEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(window, event.button); break;
        case SDL_MOUSEMOTION: onMouseMotion(window, event.motion); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(window, event.key); break;
        case SDL_TEXTINPUT: director().typeText(event.text.text); break;
        // This only sets a flag, so events behind it in the queue are still delivered.
        case SDL_QUIT: director().quit(); break;
        default: break;
        }
    }
}

} // namespace engine

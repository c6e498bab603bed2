#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// One line of typed text with a caret. A tap on it opens the keyboard; Enter, a touch elsewhere, the view closing
/// the keyboard or leaving the stage lets it go.
class TextField : public Widget {
public:
    enum class Event { KeyboardAttached, KeyboardDetached };

    [[nodiscard]] const std::string& text() const;
    void onEvent(std::function<void(Event)> handler);
};

} // namespace engine

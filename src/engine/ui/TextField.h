#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One line of typed text with a caret. A tap on it opens the keyboard; Enter, a touch elsewhere, the view closing
/// the keyboard or leaving the stage lets it go.
class TextField : public Widget {
public:
    enum class Event { KeyboardAttached, KeyboardDetached };

    /// Without letters to see.
    TextField() : TextField(make<Label>(), make<Label>()) {}
    /// The first label shows what is typed, the second stands in while there is nothing. Both shrink to fit.
    TextField(Label* label, Label* placeholder);

    [[nodiscard]] const std::string& text() const { return _label->text(); }
    void onEvent(std::function<void(Event)> handler) { _onEvent = std::move(handler); }
    /// In characters. What is typed beyond it is dropped.
    void setMaxLength(std::size_t length) { _maxLength = length; }

    void setSize(Size size) override;

protected:
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void onTextInput(std::string_view utf8) override;

private:
    void _attach();
    void _detach();
    void _report(Event event);
    void _setLetters(std::u32string_view letters);
    void _refresh();

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<ColorLayer> _caret;
    Ref<Node> _touchWatcher; ///< There exactly while the field is being edited.
    std::size_t _maxLength = kMaxLetters;
    std::function<void(Event)> _onEvent;
};

} // namespace engine

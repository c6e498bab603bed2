/*
 * Lets one line of text be typed, with a blinking caret behind it. A tap runs _attach, which opens
 * the keyboard and puts a watcher into the running scene; while that watcher exists the field is
 * being edited, and without it typed text and Backspace are ignored. Both of these go through
 * _setLetters, which cuts the text to length and has _refresh update caret and placeholder. Every
 * way of ending the edit leads to _detach, which undoes what _attach set up.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <limits>

#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kMargin = 8;
constexpr float kCaretWidth = 2;
constexpr Seconds kBlinkTime = 0.5s;
constexpr std::string_view kBlinkTimer = "caret";
constexpr std::string_view kKeyboardTimer = "keyboard";

/// Hears the end of every touch, whoever swallows it. Not the beginning: a dialog that slides back when the keyboard
/// goes would take its buttons from under the finger.
class TouchWatcher final : public Node {
public:
    explicit TouchWatcher(std::function<void(const Touch&)> onEnded) : _onEnded(std::move(onEnded)) {
        setTouchMode(TouchMode::Share);
    }

private:
    void onTouchEnded(const Touch& touch) override { _onEnded(touch); }

    std::function<void(const Touch&)> _onEnded;
};

} // namespace

TextField::TextField(Label* label, Label* placeholder)
    : _label(add(label)), _placeholder(add(placeholder)), _caret(add(make<ColorLayer>())) {
    setAnchor(anchors::kCenter);
    setTouchable(true);
    setCascadesOpacity(true);
    _caret->setOpacity(255);
    _refresh();
}

void TextField::setSize(Size size) {
    Widget::setSize(size);
    for (Label* label : {_label, _placeholder}) {
        label->setPosition(size.center());
        label->setMaxWidth(size.width - 2 * kMargin);
    }
    _refresh();
}

void TextField::onExit() {
    Widget::onExit();
    _detach();
}

void TextField::onTouchEnded(const Touch& touch) {
    if (takesTouchAt(touch.location)) {
        _attach();
    }
    Widget::onTouchEnded(touch);
}

void TextField::onKeyReleased(Key key) {
    if (key == Key::Enter) {
        _detach();
    } else if (key == Key::Backspace && _touchWatcher && !text().empty()) {
        // Works on letters, not bytes, so that a two-byte letter such as é goes as a whole.
        std::u32string letters = decodeUtf8(text(), kMaxLetters);
        letters.pop_back();
        _setLetters(letters);
    }
}

void TextField::onTextInput(std::string_view utf8) {
    if (_touchWatcher) {
        std::u32string letters = decodeUtf8(text(), kMaxLetters) + decodeUtf8(utf8, kMaxLetters);
        std::erase_if(letters, [](char32_t letter) { return isControl(letter) || letter == kReplacementLetter; });
        _setLetters(letters);
    }
}

void TextField::_setLetters(std::u32string_view letters) {
    // With a limit of 5 and "abc" in the field, typing "defg" leaves "abcde".
    _label->setText(encodeUtf8(letters.substr(0, std::min(_maxLength, kMaxLetters))));
    _refresh();
}

void TextField::_attach() {
    if (_touchWatcher) {
        return;
    }
    // The lambda holds a bare this while the watcher hangs in the scene, so the watcher has to be
    // gone before the field is; onExit sees to that through _detach.
    _touchWatcher = make<TouchWatcher>([this](const Touch& touch) {
        // Judged by where the finger came down, so a drag that starts in the field and ends
        // outside keeps the keyboard.
        if (!takesTouchAt(touch.start)) {
            _detach();
        }
    });
    director().runningScene()->add(_touchWatcher.get(), std::numeric_limits<int>::max());
    director().view()->setIMEKeyboardState(true);
    everyFrame(kKeyboardTimer, [this] {
        if (!director().view()->isKeyboardOpen()) {
            _detach();
        }
    });
    _report(Event::KeyboardAttached);
}

void TextField::_detach() {
    if (!_touchWatcher) {
        return;
    }
    // The member is emptied first, so that _refresh sees an idle field and a handler that ends the
    // edit again finds nothing to do.
    std::exchange(_touchWatcher, nullptr)->remove();
    director().view()->setIMEKeyboardState(false);
    cancelTimer(kKeyboardTimer);
    _report(Event::KeyboardDetached);
}

void TextField::_report(Event event) {
    _refresh();
    if (const auto handler = _onEvent) {
        handler(event);
    }
}

void TextField::_refresh() {
    _placeholder->setVisible(text().empty() && !_touchWatcher);
    _caret->setColor(_label->color());
    _caret->setSize({kCaretWidth, _label->height()});
    _caret->setPosition({_label->right() + 1, _label->bottom()});
    // A letter typed while the caret is dark shows it again at once.
    _caret->setVisible(_touchWatcher);
    if (_touchWatcher) {
        every(kBlinkTimer, kBlinkTime, [this] { _caret->setVisible(!_caret->isVisible()); });
    } else {
        cancelTimer(kBlinkTimer);
    }
}

} // namespace engine

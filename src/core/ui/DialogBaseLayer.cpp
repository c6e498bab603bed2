#include "core/ui/DialogBaseLayer.h"

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"

namespace lumora {

using namespace engine;

bool DialogBaseLayer::init() {
    setOpacity(kLightDimming);
    setTouchMode(TouchMode::Swallow);
    _content = add(make<Node>(), size().center());
    _content->setScale(0);
    return true;
}

void DialogBaseLayer::close() {
    if (std::exchange(_isClosing, true)) {
        return;
    }
    // A sheet in front of the content, so that a second press cannot, say, send a request twice.
    add(make<Node>(), kDialogZ)->setTouchMode(TouchMode::Swallow);
    if (_preCloseCallback) {
        _preCloseCallback();
    }
    _content->stopActions();
    _playCloseAction();
}

void DialogBaseLayer::addCloseBtn() {
    if (_closeButton) {
        return;
    }
    constexpr float kInset = 10;
    _closeButton = _content->add(makeButton("close.png", [this] { close(); }),
                                 {_background->right() - kInset, _background->top() - kInset});
}

void DialogBaseLayer::onEnter() {
    // A dialog whose button pushed a scene enters again when that is popped, and must then go on closing.
    if (!_isClosing) {
        _playOpenAction();
    }
}

void DialogBaseLayer::onTouchEnded(const Touch& touch) {
    if (_closeOnTouched && _background && !_background->contains(touch.location)) {
        close();
    }
}

void DialogBaseLayer::_playOpenAction() {
    _content->run(sequence(popIn(), call([this] { _openActionFinish(); })));
}

void DialogBaseLayer::_playCloseAction() {
    _content->run(sequence(scaleTo(0.1s, 0), call([this] { _closeActionFinish(); })));
}

void DialogBaseLayer::_closeActionFinish() {
    if (_closeCallback) {
        _closeCallback();
    }
    remove();
}

} // namespace lumora

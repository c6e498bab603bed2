#include "core/ui/DialogLayer.h"

#include <algorithm>

#include "core/ui/Kit.h"

namespace lumora {

using namespace engine;

namespace {

/// The title and the buttons straddle the panel's edges, their centres this far inside.
constexpr float kEdgeInset = 10;

} // namespace

bool DialogLayer::init() {
    DialogBaseLayer::init();
    setOpacity(kDeepDimming);
    _background = _content->add(makeOuterPanel(_boxSize));
    _innerPanel = _content->add(makeInnerPanel({_boxSize.width - 50, _boxSize.height - 90}));
    return true;
}

void DialogLayer::setTitle(std::string_view title) {
    if (!_titleLabel) {
        _titleLabel = _content->add(makeTitle(""), {0, _background->top() - kEdgeInset});
    }
    _titleLabel->setText(title);
}

void DialogLayer::setContent(std::string_view text) {
    if (!_contentLabel) {
        _contentLabel = _content->add(makeText("", 30, kBlack));
        _contentLabel->setBox({_innerPanel->width() - 40, _innerPanel->height() - 20});
        _contentLabel->setLineHeight(40);
    }
    _contentLabel->setText(text);
}

void DialogLayer::_setButton(Place place, std::string_view label, Callback callback) {
    Button*& button = _buttons[place];
    if (!button) {
        const Vec2 position(static_cast<float>(place - kMiddle) * _boxSize.width / 4,
                            _background->bottom() + kEdgeInset);
        button = _content->add(makeDialogButton(label, _buttonWidth(place, label), {}), position);
    }
    button->setTitleText(label);
    onClick(*button, std::move(callback));
}

float DialogLayer::_buttonWidth(Place place, std::string_view label) const {
    const float own = label.size() >= 7 ? 192 : label.size() == 6 ? 160 : 128;
    const Button* reference = _buttons[place == kMiddle ? kLeft : kMiddle];
    return reference ? std::max(own, reference->width()) : own;
}

} // namespace lumora

#include "core/ui/LayoutDialog.h"

#include "core/ui/Kit.h"

namespace lumora {

using namespace engine;

bool LayoutDialog::init() {
    DialogBaseLayer::init();
    setOpacity(kDeepDimming);
    setCloseOnTouched(true);
    _content->setY(_content->y() + _offsetY);
    _root = _content->add(Layout::fromFile(_file));
    _background = _root->get("bg");
    _bindButton("close", [this] { close(); });
    return true;
}

Button* LayoutDialog::_bindButton(std::string_view name, std::function<void()> action) {
    auto* button = _root->get<Button>(name);
    button->setZoomsOnPress(true);
    onClick(*button, std::move(action));
    return button;
}

} // namespace lumora

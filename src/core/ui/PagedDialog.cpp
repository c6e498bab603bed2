#include "core/ui/PagedDialog.h"

#include "core/ui/Kit.h"

namespace lumora {

using namespace engine;

bool PagedDialog::init() {
    LayoutDialog::init();
    _pageView = _root->get<PageView>("pageView");
    _pageView->setCascadesOpacity(true);
    _pageView->onPageTurned([this] { _pageViewEvent(); });
    _leftArrow = _bindArrow("left_btn", -1);
    _rightArrow = _bindArrow("right_btn", 1);
    for (int page = 0; page < std::ssize(_pageNames); ++page) {
        _bindDot(page);
    }
    _pageViewEvent();
    return true;
}

Button* PagedDialog::_bindArrow(std::string_view name, int step) {
    auto* arrow = _root->get<Button>(name);
    arrow->setZoomsOnPress(true);
    arrow->onTap([this, step] {
        if (const int page = _pageView->currentPage() + step; page >= 0 && page < std::ssize(_pageNames)) {
            playButtonTap();
            _pageView->scrollToPage(page);
        }
    });
    return arrow;
}

void PagedDialog::_bindDot(int page) {
    Widget* dot = _dots.emplace_back(_root->get<Widget>(_pageNames[page] + "PanelDot"));
    dot->onTouch([this, page](TouchPhase phase) {
        if (phase == TouchPhase::Began) {
            playButtonTap();
            _pageView->scrollToPage(page);
        }
    });
}

void PagedDialog::_pageViewEvent() {
    const int current = _pageView->currentPage();
    _leftArrow->setVisible(current > 0);
    _rightArrow->setVisible(current < std::ssize(_dots) - 1);
    for (int page = 0; page < std::ssize(_dots); ++page) {
        _dots[page]->setBright(page != current);
        _dots[page]->setTouchable(page != current);
    }
}

} // namespace lumora

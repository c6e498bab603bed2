#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Seconds kTurnTime = 0.3s;
/// The share of a page that a drag must uncover to turn to it.
constexpr float kTurnShare = 0.15f;
/// A flick counts as if it had gone on for so many frames.
constexpr float kFlickFrames = 6;

} // namespace

void PageView::addPage(Widget* page) {
    add(page);
    arrange();
}

void PageView::scrollToPage(int index) {
    if (index >= 0 && index < pageCount() && !isDragged()) {
        _turnTo(index);
    }
}

void PageView::_turnTo(int index) {
    _page = index;
    glideTo(static_cast<float>(index) * width(), kTurnTime, [this] {
        if (const auto handler = _onPageTurned) {
            handler();
        }
    });
}

float PageView::scrollRange() const {
    return std::max(static_cast<float>(pageCount() - 1) * width(), 0.0f);
}

void PageView::arrange() {
    float left = -offset();
    for (Node* page : children()) {
        page->setSize(size());
        placeCorner(*page, {left, 0});
        left += width();
    }
}

/// Of the two pages in sight, the one that the drag brought in needs only a small share to win.
void PageView::comeToRest(float speed) {
    const float pageWidth = std::max(width(), 1.0f);
    const float place = offset() / pageWidth;
    const float rightShare = place - std::floor(place) + speed * kFlickFrames / pageWidth;
    const float shareToWin = offset() > offsetAtGrab() ? kTurnShare : 1 - kTurnShare;
    const int target = static_cast<int>(std::floor(place)) + (rightShare > shareToWin ? 1 : 0);
    _turnTo(std::clamp(target, 0, std::max(pageCount() - 1, 0)));
}

} // namespace engine

#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Pages side by side, clipped to its size and turned by dragging, also over the buttons on them. Placed by its
/// lower-left corner.
class PageView : public ScrollView {
public:
    PageView() : ScrollView(Axis::Horizontal) {}

    /// The page is given the view's size.
    void addPage(Widget* page);
    [[nodiscard]] int pageCount() const { return static_cast<int>(children().size()); }
    /// While it scrolls, the page that it is heading for.
    [[nodiscard]] int currentPage() const { return _page; }
    /// An index that names no page does nothing, and neither does any while the player drags the pages.
    void scrollToPage(int index);

    /// Told when the view has come to rest after a drag or a scrollToPage().
    void onPageTurned(std::function<void()> handler) { _onPageTurned = std::move(handler); }

protected:
    [[nodiscard]] float scrollRange() const override;
    void arrange() override;
    void comeToRest(float speed) override;
    void resume() override { _turnTo(_page); }

private:
    void _turnTo(int index);

    int _page = 0;
    std::function<void()> _onPageTurned;
};

} // namespace engine

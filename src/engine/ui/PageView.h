#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

/// Pages side by side, clipped to its size and turned by dragging, also over the buttons on them. Placed by its
/// lower-left corner.
class PageView : public Widget {
public:
    /// The page is given the view's size.
    void addPage(Widget* page);
    [[nodiscard]] int pageCount() const;
    /// While it scrolls, the page that it is heading for.
    [[nodiscard]] int currentPage() const;
    /// An index that names no page does nothing.
    void scrollToPage(int index);

    /// Told when the view has come to rest after a drag or a scrollToPage().
    void onPageTurned(std::function<void()> handler);
};

} // namespace engine

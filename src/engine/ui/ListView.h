#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Items from the top down, clipped to its size and scrolled by dragging. Placed by its lower-left corner.
class ListView : public Widget {
public:
    void setItemGap(float gap);
    /// The item's size says how much room it takes.
    void addItem(Widget* item);
    void removeItems();
};

} // namespace engine

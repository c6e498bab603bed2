#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Items from the top down, clipped to its size and scrolled by dragging; let go in motion, they coast on. Placed
/// by its lower-left corner.
class ListView : public ScrollView {
public:
    ListView() : ScrollView(Axis::Vertical) {}

    void setItemGap(float gap);
    /// The item's size says how much room it takes.
    void addItem(Widget* item);
    /// Also scrolls back to the top.
    void removeItems();

protected:
    [[nodiscard]] float scrollRange() const override;
    void arrange() override;
    void comeToRest(float speed) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    float _gap = 0;
};

} // namespace engine

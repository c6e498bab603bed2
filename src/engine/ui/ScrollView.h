#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

/// What page views and lists share: the children stand in a row, clipped to the view's size, and a drag along the row
/// moves them, even one that began on a widget among them. A drag across it is left to a view further out.
class ScrollView : public Widget {
public:
    void setSize(Size size) override;
    [[nodiscard]] std::optional<Rect> clipArea() const override { return Rect({}, size()); }

protected:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis);

    /// The offset at which the end of the row is reached.
    [[nodiscard]] virtual float scrollRange() const = 0;
    /// Places the children for the present offset.
    virtual void arrange() = 0;
    /// The finger has let go at any offset, moving at so many points a frame; the view is to glide to a proper one.
    virtual void comeToRest(float speed) = 0;
    /// The same for a view that was taken off the stage while it moved, and is back.
    virtual void resume() { comeToRest(0); }

    /// How far the row has moved to the left, or up.
    [[nodiscard]] float offset() const { return _offset; }
    [[nodiscard]] float offsetAtGrab() const { return _offsetAtGrab; }
    [[nodiscard]] bool isDragged() const { return _isDragged; }
    /// Both end any glide under way.
    void jumpTo(float offset);
    void glideTo(float offset, Seconds duration, std::function<void()> onArrival = {});

    static void placeCorner(Node& child, Vec2 lowerLeft);

    void onEnter() override;
    void onExit() override;
    bool takesOverTouch(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCanceled(const Touch& touch) override;
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    /// How far the finger has come: x in the sense of the offset, y across the row.
    [[nodiscard]] Vec2 _travel(const Touch& touch) const;
    void _setOffset(float offset);
    void _measureSpeed();
    void _endDrag();

    Axis _axis;
    float _offset = 0;
    float _offsetAtGrab = 0;
    float _offsetLastFrame = 0;
    float _speed = 0;
    bool _isDragged = false;
    bool _isUnderWay = false; ///< From the start of a drag or glide until it is at rest.
};

} // namespace engine

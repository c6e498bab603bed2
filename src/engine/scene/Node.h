#pragma once

// A node is a rectangle of `size` in its parent's space, with its anchor at `position`. Its own space, in which its
// children stand, has the origin at its lower-left corner. Children draw in order of z and then of adding, those
// with a negative z behind their parent; touches are offered in the reverse order.
//
// A node is on stage while it hangs in the running scene. Only then do its actions and timers advance and does it
// get input. Within a frame all actions step before all timers, and neither steps inside the call that started it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Input.h"

namespace engine {

class Renderer;

/// Where and how strongly a node is drawn, all its ancestors considered.
struct DrawState {
    Transform toScene;
    float opacity = 1;
};

class Node : public Object {
public:
    ~Node() override;

    // The tree

    /// Returns the child, which leaves any parent that it had.
    template <std::derived_from<Node> T>
    T* add(T* child, int z = 0) {
        _adopt(child, z);
        return child;
    }
    template <std::derived_from<Node> T>
    T* add(T* child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return add(child, z);
    }

    /// Takes the node off its parent, if it has one, and cancels the actions, timers and touches of all that hangs
    /// on it. The node lives until the release pool is drained, so it may do this to itself.
    void remove();
    void removeChildren();
    void removeChildWithTag(int tag);

    [[nodiscard]] Node* parent() const { return _parent; }
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return _children; }
    [[nodiscard]] Node* child(std::string_view name) const;
    [[nodiscard]] Node* childWithTag(int tag) const;
    [[nodiscard]] Node* descendant(std::string_view name) const;
    [[nodiscard]] bool isOnStage() const { return _isOnStage; }

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    [[nodiscard]] int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    [[nodiscard]] int z() const { return _z; }

    // Geometry

    [[nodiscard]] Vec2 position() const { return _position; }
    [[nodiscard]] float x() const { return _position.x; }
    [[nodiscard]] float y() const { return _position.y; }
    void setPosition(Vec2 position) { _position = position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }

    /// Before scaling, like width(), height() and the edges.
    [[nodiscard]] Size size() const { return _size; }
    [[nodiscard]] float width() const { return _size.width; }
    [[nodiscard]] float height() const { return _size.height; }
    virtual void setSize(Size size) { _size = size; }

    /// The unscaled, unturned rectangle in the parent's space.
    [[nodiscard]] Rect frame() const;
    [[nodiscard]] float left() const { return frame().origin.x; }
    [[nodiscard]] float right() const { return left() + width(); }
    [[nodiscard]] float bottom() const { return frame().origin.y; }
    [[nodiscard]] float top() const { return bottom() + height(); }

    /// The point that the node is placed by and scales and turns about, as shares of its size.
    [[nodiscard]] Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    [[nodiscard]] Vec2 scale() const { return _scale; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    [[nodiscard]] float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    /// Degrees about the node's x and y axes, seen without perspective.
    [[nodiscard]] Vec2 flip() const { return _flip; }
    void setFlip(Vec2 degrees) { _flip = degrees; }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toScene() const;
    /// In a node of scale 0 the result lies inside no rectangle.
    [[nodiscard]] Vec2 toLocal(Vec2 scenePoint) const;
    [[nodiscard]] bool contains(Vec2 scenePoint) const { return Rect({}, _size).contains(toLocal(scenePoint)); }

    // Looks

    [[nodiscard]] bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible) { _isVisible = isVisible; }
    /// Neither the node nor an ancestor is hidden.
    [[nodiscard]] bool isShown() const { return _isVisible && (!_parent || _parent->isShown()); }

    /// Tints the node's own picture or text. Its alpha plays no part.
    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    [[nodiscard]] std::uint8_t opacity() const { return _opacity; }
    void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    /// Whether the children fade with the node.
    [[nodiscard]] bool cascadesOpacity() const { return _cascadesOpacity; }
    void setCascadesOpacity(bool cascades) { _cascadesOpacity = cascades; }

    /// The name of the file or frame that the node itself shows, if any.
    [[nodiscard]] virtual std::string_view pictureName() const { return {}; }
    /// For a node that clips its children: the rectangle, in its own space, outside which nothing of them shows.
    [[nodiscard]] virtual std::optional<Rect> clipArea() const { return std::nullopt; }

    /// Draws the node and all that hangs on it.
    void render(Renderer& renderer, const DrawState& parentState);

    // Actions and timers

    void run(const Action& action, int tag = Agenda::kUntagged) { _agenda.startAction(*this, action, tag); }
    void stopAction(int tag) { _agenda.stopAction(tag); }
    void stopActions() { _agenda.stopActions(); }

    // A timer replaces the one that has its key, and fires at most once a frame.
    using Tick = std::function<void()>;
    void after(std::string_view key, Seconds wait, Tick tick) { _agenda.startTimer(key, wait, {}, std::move(tick)); }
    void every(std::string_view key, Seconds interval, Tick tick) { every(key, interval, interval, std::move(tick)); }
    void every(std::string_view key, Seconds interval, Seconds first, Tick tick) {
        _agenda.startTimer(key, first, interval, std::move(tick));
    }
    void everyFrame(std::string_view key, Tick tick) { every(key, 0s, std::move(tick)); }
    void cancelTimer(std::string_view key) { _agenda.stopTimer(key); }

    // Input

    void setTouchMode(TouchMode mode) { _touchMode = mode; }

protected:
    /// After the node and its children have come on stage; again when a scene pushed over theirs is popped.
    virtual void onEnter() {}
    /// After they have left it.
    virtual void onExit() {}

    /// Offered every touch, wherever it lies and even when hidden, unless the mode is Ignore. True claims it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCanceled(const Touch& /*touch*/) {}
    /// Asked, innermost first, of the node that swallowed a touch and of its ancestors whenever the touch moves. The
    /// first to say yes gets the rest of the touch, and the swallower is told that it is canceled.
    virtual bool takesOverTouch(const Touch& /*touch*/) { return false; }

    /// Every node on stage hears these.
    virtual void onKeyReleased(Key /*key*/) {}
    virtual void onTextInput(std::string_view /*utf8*/) {}

    /// The node's own picture, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// The own picture between the children. A node that clips wraps this.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

    /// From now on `position` is the lower-left corner; the anchor still serves for scaling and turning.
    void placeByCorner() { _isPlacedByCorner = true; }

private:
    friend class Director;
    friend class InputRouter;

    void _adopt(Node* child, int z);
    void _enter();
    void _exit();
    void _cancelAll();
    void _collectJobs(Agenda::Jobs& actions, Agenda::Jobs& timers);

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children; ///< In drawing order.
    std::string _name;
    int _tag = Agenda::kUntagged;
    int _z = 0;

    Vec2 _position;
    Size _size;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Vec2 _flip;
    float _rotation = 0;

    Color _color;
    std::uint8_t _opacity = 255;
    bool _cascadesOpacity = false;
    bool _isVisible = true;
    bool _isPlacedByCorner = false;
    bool _isOnStage = false;
    bool _hasEntered = false; ///< Keeps onEnter and onExit in pairs when a child's hook moves the node.
    TouchMode _touchMode = TouchMode::Ignore;

    Agenda _agenda;
};

} // namespace engine

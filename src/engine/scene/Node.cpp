/*
 * Keeps the tree of nodes, carries stage changes through it, and works out transforms and opacity
 * for drawing and hit tests. The child list stays sorted by z, which lets drawing split it in one
 * pass into those behind the node and those in front. Adding and removing keep the parent link,
 * the child list and the stage flag in step, while hooks that run in between may change the tree
 * again, so the flags are tested anew after each of them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

namespace engine {

// A child may outlive its parent when others hold it, and must not keep a pointer to the dead
// node.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
    }
}

void Node::_adopt(Node* child, int z) {
    child->remove();
    child->_parent = this;
    child->_z = z;
    // The upper bound puts a newcomer behind its equals: z 0 added to -1, 0, 0, 1 lands at index
    // 3, so equal nodes draw in order of adding.
    _children.emplace(std::ranges::upper_bound(_children, z, {}, [](const Node* node) { return node->_z; }), child);
    if (_isOnStage) {
        child->_enter();
    }
}

void Node::remove() {
    if (!_parent) {
        return;
    }
    // Erasing the node below drops the parent's reference, which may be the last, while this
    // method and its callers still use the node.
    releaseLater(this);
    // The parent link is still set here, so onExit hooks can reach the parent.
    _exit();
    _cancelAll();
    if (Node* parent = std::exchange(_parent, nullptr)) { // An onExit may have removed the node already.
        std::erase_if(parent->_children, [this](const Node* child) { return child == this; });
    }
}

void Node::removeChildren() {
    // Takes the last child afresh each time, because an onExit hook may change the list.
    while (!_children.empty()) {
        _children.back()->remove();
    }
}

void Node::removeChildWithTag(int tag) {
    if (Node* tagged = childWithTag(tag)) {
        tagged->remove();
    }
}

Node* Node::child(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

// All direct children are tried before any grandchild; after that, the first child's whole branch
// is searched before the second's.
Node* Node::descendant(std::string_view name) const {
    Node* found = child(name);
    for (auto next = _children.begin(); !found && next != _children.end(); ++next) {
        found = (*next)->descendant(name);
    }
    return found;
}

// The hooks may change the tree, so entering and exiting walk a copy of the children.

void Node::_enter() {
    if (std::exchange(_isOnStage, true)) {
        return;
    }
    for (Node* child : std::vector(_children)) {
        // The hook of an earlier sibling may have taken this node off the stage or moved the child
        // elsewhere.
        if (_isOnStage && child->_parent == this) {
            child->_enter();
        }
    }
    if (_isOnStage && !std::exchange(_hasEntered, true)) {
        onEnter();
    }
}

void Node::_exit() {
    if (!std::exchange(_isOnStage, false)) {
        return;
    }
    for (Node* child : std::vector(_children)) {
        child->_exit();
    }
    // False when the node left before its own onEnter ran, in which case onExit is left out too.
    if (std::exchange(_hasEntered, false)) {
        onExit();
    }
}

void Node::_cancelAll() {
    _agenda.cancelAll();
    for (Node* child : _children) {
        child->_cancelAll();
    }
}

void Node::_collectJobs(Agenda::Jobs& actions, Agenda::Jobs& timers) {
    _agenda.collect(actions, timers);
    for (Node* child : _children) {
        child->_collectJobs(actions, timers);
    }
}

Rect Node::frame() const {
    const Vec2 pivot(_anchor.x * _size.width, _anchor.y * _size.height);
    return {_isPlacedByCorner ? _position : _position - pivot, _size};
}

Transform Node::toParent() const {
    Transform transform{.xAxis{_scale.x, 0}, .yAxis{0, _scale.y}};
    if (_flip != Vec2()) {
        // A turn about the y axis narrows the width by its cosine: 60 degrees halves it, 180
        // degrees mirrors it.
        transform.xAxis.x *= std::cos(glm::radians(_flip.y));
        transform.yAxis.y *= std::cos(glm::radians(_flip.x));
    }
    if (_rotation != 0) {
        const float cosine = std::cos(glm::radians(_rotation));
        const float sine = std::sin(glm::radians(_rotation));
        // Applied after scale and flip. With y pointing up, positive degrees turn clockwise: at 90
        // the x axis becomes (0, -1).
        transform = Transform{.xAxis{cosine, -sine}, .yAxis{sine, cosine}} * transform;
    }
    const Vec2 pivot(_anchor.x * _size.width, _anchor.y * _size.height);
    // Chosen so that the pivot lands on its place in the parent. Size 100 x 40, centre anchor,
    // scale 2 and position (200, 100) give (200, 100) - (100, 40) = (100, 60).
    transform.origin = (_isPlacedByCorner ? _position + pivot : _position) - transform.direction(pivot);
    return transform;
}

Transform Node::toScene() const {
    return _parent ? _parent->toScene() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 scenePoint) const {
    const Transform transform = toScene();
    const float determinant = transform.determinant();
    // A flattened node has no inverse, and the division below would fail.
    if (determinant == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::infinity();
        return {kNowhere, kNowhere};
    }
    const Vec2 offset = scenePoint - transform.origin;
    return {(offset.x * transform.yAxis.y - offset.y * transform.yAxis.x) / determinant,
            (offset.y * transform.xAxis.x - offset.x * transform.xAxis.y) / determinant};
}

void Node::render(Renderer& renderer, const DrawState& parentState) {
    // Opacity 0 is no reason to stop here, since children that do not inherit it still show.
    if (!_isVisible || _scale.x == 0 || _scale.y == 0) {
        return;
    }
    drawWithChildren(renderer,
                     {parentState.toScene * toParent(), parentState.opacity * static_cast<float>(_opacity) / 255});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // Without cascading, the children start again from 1, so the fading of ancestors further up
    // ends here as well.
    const DrawState inherited{state.toScene, _cascadesOpacity ? state.opacity : 1};
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_z < 0; ++child) {
        (*child)->render(renderer, inherited);
    }
    if (state.opacity > 0) {
        draw(renderer, state);
    }
    for (; child != _children.end(); ++child) {
        (*child)->render(renderer, inherited);
    }
}

} // namespace engine

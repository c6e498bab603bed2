/*
 * Offers a new touch to the nodes of a scene from front to back, keeps those that claim it, and
 * sends its later phases to them alone. A swallower ends the offering and so is the last claimant;
 * on a move, it or an ancestor may take the touch over. Handlers may change the tree, so the walks
 * use a list made beforehand, claimants are held weakly, and a node is checked for being on stage
 * before it is called.
 */
#include "engine/scene/InputRouter.h"

namespace engine {
namespace {

// The reverse of drawing order, which relies on children being sorted by z: with children at z -1,
// 0 and 2 the list reads 2, 0, the node, -1.
void appendFrontToBack(Node& node, std::vector<Ref<Node>>& nodes) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) {
        appendFrontToBack(**child, nodes);
    }
    nodes.emplace_back(&node);
    for (; child != children.rend(); ++child) {
        appendFrontToBack(**child, nodes);
    }
}

/// A copy, since handlers change the tree.
std::vector<Ref<Node>> frontToBack(Node& scene) {
    std::vector<Ref<Node>> nodes;
    appendFrontToBack(scene, nodes);
    return nodes;
}

} // namespace

void InputRouter::touch(Node& scene, TouchPhase phase, Vec2 location) {
    _touch.previous = std::exchange(_touch.location, location);
    switch (phase) {
    case TouchPhase::Began: _begin(scene); break;
    case TouchPhase::Moved: _move(); break;
    // The list is emptied before the handlers run, so one that calls cancelTouch finds nobody left
    // to tell.
    case TouchPhase::Ended: _tell(std::exchange(_claimants, {}), &Node::onTouchEnded); break;
    case TouchPhase::Canceled: cancelTouch(); break;
    }
}

void InputRouter::cancelTouch() {
    _tell(std::exchange(_claimants, {}), &Node::onTouchCanceled);
}

void InputRouter::_begin(Node& scene) {
    // A touch that begins before the last one ended cancels that one first, or its claimants would
    // never hear of an end.
    cancelTouch();
    _canBeTakenOver = false;
    _touch.start = _touch.previous = _touch.location;
    for (Node* node : frontToBack(scene)) {
        const TouchMode mode = node->_touchMode; // The handler may change it, for the next touch.
        if (mode == TouchMode::Ignore || !node->isOnStage() || !node->onTouchBegan(_touch)) {
            continue;
        }
        _claimants.emplace_back(node);
        if (mode == TouchMode::Swallow) {
            _canBeTakenOver = true;
            break;
        }
    }
}

void InputRouter::_move() {
    if (_canBeTakenOver && !_claimants.empty()) {
        _offerTakeover();
    }
    // Handlers may cancel or restart the touch, which changes the member, so the loop runs over a
    // copy.
    _tell(std::vector(_claimants), &Node::onTouchMoved);
}

void InputRouter::_offerTakeover() {
    for (Node* node = _claimants.back(); node && node->isOnStage(); node = node->parent()) {
        if (node->takesOverTouch(_touch)) {
            // One takeover a touch: after it, no other ancestor is asked.
            _canBeTakenOver = false;
            const Weak<Node> swallower = std::exchange(_claimants.back(), node);
            // A swallower that takes over its own touch simply keeps it.
            if (swallower != node) {
                _tell({swallower}, &Node::onTouchCanceled);
            }
            return;
        }
    }
}

void InputRouter::_tell(const std::vector<Weak<Node>>& nodes, TouchHandler handler) const {
    for (Node* node : nodes) {
        if (node && node->isOnStage()) {
            (node->*handler)(_touch);
        }
    }
}

void InputRouter::releaseKey(Node& scene, Key key) {
    for (Node* node : frontToBack(scene)) {
        if (node->isOnStage()) {
            node->onKeyReleased(key);
        }
    }
}

void InputRouter::typeText(Node& scene, std::string_view utf8) {
    for (Node* node : frontToBack(scene)) {
        if (node->isOnStage()) {
            node->onTextInput(utf8);
        }
    }
}

} // namespace engine

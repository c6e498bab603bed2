#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Takes touches and keys to the nodes of a scene, and remembers who claimed the touch under way.
class InputRouter {
public:
    void touch(Node& scene, TouchPhase phase, Vec2 location);
    void cancelTouch();

    static void releaseKey(Node& scene, Key key);
    static void typeText(Node& scene, std::string_view utf8);

private:
    using TouchHandler = void (Node::*)(const Touch&);

    void _begin(Node& scene);
    void _move();
    void _offerTakeover();
    void _tell(const std::vector<Weak<Node>>& nodes, TouchHandler handler) const;

    Touch _touch;
    std::vector<Weak<Node>> _claimants;
    bool _canBeTakenOver = false; ///< From the last of the claimants.
};

} // namespace engine

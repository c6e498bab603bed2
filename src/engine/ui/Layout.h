#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// The root of a node tree from a designer file, with the file's timeline. Of a missing file it is empty.
class Layout : public Node {
public:
    [[nodiscard]] static Layout* fromFile(std::string_view csbFile);

    /// The node of that name anywhere below `within`, or below the root. Never null: when there is no such T, that is
    /// logged and an unseen stand-in comes back, so that a broken file cannot crash its user.
    template <std::derived_from<Node> T = Node>
    [[nodiscard]] T* get(std::string_view name, const Node* within = nullptr) {
        if (auto* found = dynamic_cast<T*>((within ? within : this)->descendant(name))) {
            return found;
        }
        T* standIn = make<T>();
        _keepStandIn(name, standIn);
        return standIn;
    }

    // The timeline runs at 60 frames a second.
    void playOnce(int firstFrame, int lastFrame, std::function<void()> onLastFrame);
    void playLooped(int firstFrame, int lastFrame);

private:
    void _keepStandIn(std::string_view name, Node* standIn);
};

} // namespace engine

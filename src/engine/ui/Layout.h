#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace engine {

/// The root of a node tree from a designer file, with the file's timeline. A file is read only once. Of one that is
/// missing or corrupt, which is logged by name, the layout holds what can be made out.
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

    // The timeline runs at 60 frames a second. Playing shows the first frame at once and ends any earlier playing.
    void playOnce(int firstFrame, int lastFrame, std::function<void()> onLastFrame);
    void playLooped(int firstFrame, int lastFrame);

private:
    void _keepStandIn(std::string_view name, Node* standIn);
    void _play(int firstFrame, const Action& playing);
    [[nodiscard]] Action _sweep(int firstFrame, int lastFrame);

    std::string _file;
    Timeline _timeline;
    std::vector<Ref<Node>> _standIns;
};

} // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace support {

/// What the player sees of the running scene: not what is hidden, fully faded, scaled to nothing, clipped away or off
/// screen. What a dialog covers still counts. A `what` is the whole of a text, the file or frame name of a picture, or
/// the name of a node.
class Screen {
public:
    struct Sight {
        engine::Node* node;
        engine::Rect area; ///< As much of the node as shows, in the scene.
    };

    /// Back to front, like texts().
    [[nodiscard]] static std::vector<Sight> sights();
    [[nodiscard]] static std::vector<Sight> sightsOf(std::string_view what);
    [[nodiscard]] static std::vector<std::string> texts();

    [[nodiscard]] static bool shows(std::string_view what) { return count(what) > 0; }
    [[nodiscard]] static int count(std::string_view what) { return static_cast<int>(sightsOf(what).size()); }
    /// The frontmost match, or null.
    [[nodiscard]] static engine::Node* find(std::string_view what);
    /// Its centre in the scene. Having no match fails the test.
    [[nodiscard]] static engine::Vec2 locate(std::string_view what);

protected:
    static void failForLackOf(std::string_view what);
};

} // namespace support

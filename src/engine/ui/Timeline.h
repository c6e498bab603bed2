#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class LayoutValue;

/// The tracks of a designer file, each of which moves one property of one node from key to key.
class Timeline {
public:
    Timeline() = default;
    /// The tracks name `root` or nodes below it.
    Timeline(const LayoutValue& tracks, Node& root);

    /// Before its first key and after its last, a track holds that key's value.
    void show(float frame) const;

private:
    struct Key {
        float frame;
        float value;
    };
    struct Track {
        Weak<Node> node;
        void (*set)(Node&, float);
        std::vector<Key> keys; ///< In order, and at least one.

        [[nodiscard]] float valueAt(float frame) const;
    };

    void _addTrack(const LayoutValue& track, Node& root);

    std::vector<Track> _tracks;
};

} // namespace engine

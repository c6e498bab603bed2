#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// What a data file says of one armature; assets/FORMATS.md gives its form. Times are seconds.
struct Skeleton {
    struct Bone {
        std::string name;
        std::string frame;
        bool isAdditive = false;
    };

    struct Pose {
        float time = 0;
        Vec2 position;
        float scale = 1;
        float rotation = 0;
        float opacity = 255;
    };

    struct Track {
        std::string bone;
        std::vector<Pose> keys; ///< In order of time.

        [[nodiscard]] Pose at(float time) const;
    };

    struct Clip {
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::vector<Bone> bones;
    std::map<std::string, Clip, std::less<>> clips;

    /// Registers the armatures of a file, once and for good. One that is missing or corrupt is logged by name.
    static void load(std::string_view dataFile);
    /// Null when no loaded file has it.
    [[nodiscard]] static const Skeleton* find(std::string_view name);
};

} // namespace engine

#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct Skeleton;

/// Bones that show frames of a sheet and follow key frames, round the node's origin.
class Armature : public Node {
public:
    /// Registers the armatures of a data file with their sheet. Cheap when they are there already.
    static void load(std::string_view textureFile, std::string_view sheetFile, std::string_view dataFile);

    /// Empty, never null, when no loaded file has it.
    [[nodiscard]] static Armature* create(std::string_view name);

    void loop(std::string_view animation);

private:
    const Skeleton* _skeleton = nullptr;
};

} // namespace engine

#include "app/Scenes.h"

#include <vector>

namespace lumora {

std::span<const SceneEntry> allScenes() {
    static const std::vector<SceneEntry> scenes{};
    return scenes;
}

} // namespace lumora

#pragma once

// The three caches of pictures. What is missing or corrupt is logged by name and comes back as null.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect source; ///< In pixels from the texture's top left.
};

struct Animation {
    std::vector<SpriteFrame> frames;
    Seconds frameTime;
};

class TextureCache {
public:
    /// Loads the file on first use.
    [[nodiscard]] Texture* get(std::string_view file);
    /// The whole of that file as a frame; one without a texture when it is missing.
    [[nodiscard]] SpriteFrame frame(std::string_view file);
    /// Decodes on a worker. Calls back on the main thread, never inside this call, and on failure too.
    void loadAsync(std::string_view file, std::function<void(Texture*)> done);
    void purgeUnused();
};

class FrameCache {
public:
    /// Files the frames of a sheet, loading its texture unless it is given. A purged sheet can be added again.
    void addSheet(std::string_view plistFile, Texture* texture = nullptr);
    /// One without a texture when no sheet has it.
    [[nodiscard]] SpriteFrame get(std::string_view name) const;
    /// Drops the sheets of which nothing is in use.
    void purgeUnused();
};

class AnimationCache {
public:
    /// The animation of that name, which `build` makes when the cache has none.
    [[nodiscard]] const Animation& get(std::string_view name, const std::function<Animation()>& build);
    void clear();
};

[[nodiscard]] TextureCache& textureCache();
[[nodiscard]] FrameCache& frameCache();
[[nodiscard]] AnimationCache& animationCache();

} // namespace engine

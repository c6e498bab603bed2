#pragma once

// The three caches of pictures. What is missing or corrupt is logged by name and comes back as null.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.h"
#include "engine/base/Worker.h"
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

/// Textures that nothing uses stay for as long as all together fit the budget; the least recently asked for go first.
class TextureCache {
public:
    /// Room for the busiest scene with all that it preloads.
    static constexpr std::size_t kBudgetBytes = std::size_t{40} << 20;

    /// Loads the file on first use.
    [[nodiscard]] Texture* get(std::string_view file);
    /// The whole of that file as a frame; one without a texture when it is missing.
    [[nodiscard]] SpriteFrame frame(std::string_view file);
    /// Decodes on a worker. Calls back on the main thread, never inside this call, and on failure too.
    void loadAsync(std::string_view file, std::function<void(Texture*)> done);
    /// Starts decoding for a get() that will follow. It needs no view yet, so the wait for the window can be used.
    void decodeAhead(std::string_view file);
    /// Blocks until every load asked for so far has been posted to the main thread.
    void waitForLoads() { _worker.waitUntilIdle(); }

    [[nodiscard]] bool holds(const Texture* texture) const;
    void purgeUnused();
    /// Also gives up the loads under way, without calling back.
    void clear();

private:
    struct Load {
        std::string file;
        std::string path;
        std::function<void(Texture*)> done;
    };

    struct Entry {
        Ref<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    [[nodiscard]] Texture* _find(const std::string& path);
    void _makeRoomFor(Size size);
    Texture* _admit(std::string_view file, const std::string& path, const std::optional<TexturePixels>& pixels);
    void _finishLoad(std::uint64_t id, const std::optional<TexturePixels>& pixels);

    std::map<std::string, Entry> _textures; ///< By full path.
    std::uint64_t _useCount = 0;
    std::map<std::string, std::function<std::optional<TexturePixels>()>> _decodedAhead; ///< Each waits for its thread.
    std::map<std::uint64_t, Load> _loads;
    std::uint64_t _lastLoadId = 0;
    Worker _worker;
};

class FrameCache {
public:
    /// Files the frames of a sheet, loading its texture unless it is given. A purged sheet can be added again.
    void addSheet(std::string_view plistFile, Texture* texture = nullptr);
    /// One without a texture when no sheet has it.
    [[nodiscard]] SpriteFrame get(std::string_view name) const;
    /// Drops the sheets of which nothing is in use.
    void purgeUnused();
    void clear() { _sheets.clear(); }

private:
    struct Sheet {
        Ref<Texture> texture;
        std::map<std::string, Rect, std::less<>> frames;
    };

    std::map<std::string, Sheet> _sheets; ///< By full path.
};

class AnimationCache {
public:
    /// The animation of that name, which `build` makes when the cache has none.
    [[nodiscard]] const Animation& get(std::string_view name, const std::function<Animation()>& build);
    void clear() { _animations.clear(); }

private:
    std::map<std::string, Animation, std::less<>> _animations;
};

[[nodiscard]] TextureCache& textureCache();
[[nodiscard]] FrameCache& frameCache();
[[nodiscard]] AnimationCache& animationCache();

} // namespace engine

/*
 * Keeps textures by full path and gets missing ones in one of three ways: at once, from a decode
 * started ahead, or through the worker. Each way ends in _admit(), which makes room and files the
 * texture. Other threads only read and decode; their results come back to the main thread, which
 * alone touches the maps and reference counts. A count of 1 means that the cache is the sole
 * holder.
 */
#include <algorithm>
#include <future>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/graphics/Caches.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Any thread may call it.
std::optional<TexturePixels> readPixels(const std::string& path, bool needsPixels) {
    // An unreadable file becomes empty bytes, which match no format, so it ends up as nothing,
    // just like a corrupt one.
    const std::string bytes = readFile(path).value_or("");
    if (!needsPixels) {
        const auto size = Image::measure(bytes);
        return size ? std::optional(TexturePixels{*size}) : std::nullopt;
    }
    auto image = Image::decode(bytes);
    return image ? std::optional(TexturePixels::from(std::move(*image))) : std::nullopt;
}

// At four bytes to a pixel, 1024 by 1024 comes to 4 MiB, and ten of those fill the budget.
std::size_t bytesOf(Size size) {
    return static_cast<std::size_t>(size.width * size.height) * Image::kBytesPerPixel;
}

} // namespace

Texture* TextureCache::get(std::string_view file) {
    const std::string path = files().find(file);
    if (Texture* cached = _find(path)) {
        return cached;
    }
    // The entry is taken out because its future can be read only once. Calling it blocks until the
    // decode is done.
    const auto ahead = _decodedAhead.extract(path);
    return _admit(file, path, ahead ? ahead.mapped()() : readPixels(path, currentRenderer().needsPixels()));
}

void TextureCache::decodeAhead(std::string_view file) {
    const std::string path = files().find(file);
    // Asks for pixels outright, as there may be no view yet to say whether they are needed. The
    // shared pointer is there because std::function must be copyable and a future is not.
    const auto pixels = std::make_shared<std::future<std::optional<TexturePixels>>>(
        std::async(std::launch::async, readPixels, path, true));
    _decodedAhead[path] = [pixels] { return pixels->get(); };
}

SpriteFrame TextureCache::frame(std::string_view file) {
    Texture* texture = get(file);
    return {std::string(file), texture, {{}, texture ? texture->size() : Size()}};
}

// A cached texture takes the way through the worker too, so that callbacks come in the order of asking.
void TextureCache::loadAsync(std::string_view file, std::function<void(Texture*)> done) {
    const std::uint64_t id = ++_lastLoadId;
    const std::string path = files().find(file);
    const Ref<Texture> cached = _find(path);
    // Holding on to a cached texture keeps a purge from dropping it meanwhile.
    _loads[id] = {std::string(file), path, [cached, done = std::move(done)](Texture* texture) { done(texture); }};
    // The renderer is asked here, on the main thread, and the worker gets plain flags. The
    // callback and its Ref stay in _loads, since reference counts are not atomic.
    _worker.post([this, id, path, isCached = cached != nullptr, needsPixels = currentRenderer().needsPixels()] {
        auto pixels = isCached ? std::nullopt : readPixels(path, needsPixels);
        runOnMainThread([this, id, pixels = std::move(pixels)] { _finishLoad(id, pixels); });
    });
}

void TextureCache::_finishLoad(std::uint64_t id, const std::optional<TexturePixels>& pixels) {
    // After clear() the id is gone, so a result already on its way is dropped without a callback.
    if (const auto entry = _loads.extract(id)) {
        const Load& load = entry.mapped();
        // Looks again, since another load or a get() may have filed this path meanwhile. Loads
        // that began with a cached texture bring no pixels and depend on this.
        Texture* cached = _find(load.path);
        load.done(cached ? cached : _admit(load.file, load.path, pixels));
    }
}

Texture* TextureCache::_find(const std::string& path) {
    const auto found = _textures.find(path);
    if (found == _textures.end()) {
        return nullptr;
    }
    found->second.lastUse = ++_useCount;
    return found->second.texture;
}

void TextureCache::_makeRoomFor(Size size) {
    std::size_t bytes = bytesOf(size);
    // Each use gets a new number, so the keys are unique and the oldest comes first.
    std::map<std::uint64_t, std::string> unusedByAge;
    for (const auto& [path, entry] : _textures) {
        bytes += bytesOf(entry.texture->size());
        if (entry.texture->referenceCount() == 1) {
            unusedByAge[entry.lastUse] = path;
        }
    }
    // With 38 MiB held and 4 coming, 42 is over 40, and dropping one unused texture of 4 is
    // enough. If all the rest are in use, the budget is exceeded.
    for (auto oldest = unusedByAge.begin(); bytes > kBudgetBytes && oldest != unusedByAge.end(); ++oldest) {
        const Ref<Texture> dropped = _textures.extract(oldest->second).mapped().texture;
        bytes -= bytesOf(dropped->size());
        releaseLater(dropped); // Someone may have asked for it a moment ago.
    }
}

Texture* TextureCache::_admit(std::string_view file, const std::string& path,
                              const std::optional<TexturePixels>& pixels) {
    if (!pixels) {
        logBadResource(file, path.empty() ? "not found" : "not a picture");
        return nullptr;
    }
    _makeRoomFor(pixels->size);
    return (_textures[path] = {make<Texture>(*pixels), ++_useCount}).texture;
}

bool TextureCache::holds(const Texture* texture) const {
    return std::ranges::any_of(_textures, [texture](const auto& entry) { return entry.second.texture == texture; });
}

void TextureCache::purgeUnused() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.texture->referenceCount() == 1; });
}

void TextureCache::clear() {
    _worker.stop();
    // Destroying the future of a std::async task waits for it, so this blocks until decodes under
    // way are done.
    _decodedAhead.clear();
    _loads.clear();
    _textures.clear();
}

TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}

} // namespace engine

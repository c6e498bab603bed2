/*
 * Finds sprite frames by name across the sheets added so far. Each sheet is filed under its
 * plist's full path and holds a reference to its texture, which purgeUnused() has to allow for
 * when it looks for other users.
 */
#include "engine/base/Log.h"
#include "engine/graphics/Caches.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {

void FrameCache::addSheet(std::string_view plistFile, Texture* texture) {
    const std::string path = files().find(plistFile);
    const auto list = _sheets.contains(path) ? std::nullopt : PropertyList::fromResource(plistFile);
    if (!list) {
        return;
    }
    Sheet sheet{texture ? texture : textureCache().get(files().nameBeside(list->text("texture"), plistFile))};
    if (!sheet.texture) {
        return;
    }
    for (const auto& [name, frame] : list->dictionaries("frames")) {
        sheet.frames[name] = {frame.number("x"), frame.number("y"), frame.number("width"), frame.number("height")};
    }
    _sheets[path] = std::move(sheet);
}

SpriteFrame FrameCache::get(std::string_view name) const {
    for (const auto& [path, sheet] : _sheets) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) {
            // With the same name in two sheets, the one whose path sorts first wins.
            return {found->first, sheet.texture, found->second};
        }
    }
    logBadResource(name, "in no loaded sheet");
    return {std::string(name)};
}

void FrameCache::purgeUnused() {
    std::erase_if(_sheets, [](const auto& entry) {
        const Texture* texture = entry.second.texture;
        // The sheet itself holds one reference and the texture cache may hold another. A higher
        // count means that something else, such as a frame handed out by get(), still uses the
        // texture.
        const int heldByCaches = textureCache().holds(texture) ? 2 : 1;
        return texture->referenceCount() == heldByCaches;
    });
}

FrameCache& frameCache() {
    static FrameCache instance;
    return instance;
}

} // namespace engine

/*
 * Loads each listed file's texture asynchronously, then registers the sheet or armature that
 * depends on it. A finished load only clears the waiting flag, so the owner has to keep calling
 * advance() until isDone() holds.
 */
#include "hall/loading/Preloader.h"

#include "core/platform/CommonHelper.h"
#include "engine/base/Log.h"
#include "engine/graphics/Caches.h"
#include "engine/nodes/Armature.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::string_view kPackedTextureEnding = ".pvr.ccz";
constexpr std::string_view kSheetEnding = ".plist";
constexpr std::string_view kArmatureEnding = ".xml";

std::string withEnding(std::string name, std::string_view from, std::string_view to) {
    CommonHelper::string_replace(name, from, to);
    return name;
}

std::string sheetOf(const std::string& texture) {
    return withEnding(texture, kPackedTextureEnding, kSheetEnding);
}

} // namespace

void Preloader::advance() {
    // The index moves on before the load has ended, so a file that fails is skipped, not tried
    // again.
    if (!_isWaiting && _next < _files.size()) {
        _start(*_files[_next++]);
    }
}

void Preloader::_start(const SlotResFile& file) {
    const std::string name = file.getName();
    debugLog("loading file - %s", name.c_str());
    if (const std::string type = file.getType(); type == "png") {
        _loadTexture(name);
    } else if (type == "pvr") {
        _loadTexture(name, [name](Texture* texture) { frameCache().addSheet(sheetOf(name), texture); });
    } else if (type == "armature") {
        // For an armature the list names the XML: "a.xml" leads to "a.pvr.ccz" and "a.plist".
        const std::string texture = withEnding(name, kArmatureEnding, kPackedTextureEnding);
        _loadTexture(texture, [texture, name](Texture*) { Armature::load(texture, sheetOf(texture), name); });
    }
}

void Preloader::_loadTexture(const std::string& file, std::function<void(Texture*)> then) {
    _isWaiting = true;
    // The preloader lives inside its owner, so the weak reference tells whether `this` may still
    // be touched.
    textureCache().loadAsync(file, [this, owner = Weak(&_owner), then = std::move(then)](Texture* texture) {
        if (texture && then) {
            then(texture);
        }
        if (owner) {
            _isWaiting = false;
        }
    });
}

} // namespace lumora

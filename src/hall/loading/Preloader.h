#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "hall/loading/SlotMachineConfigs.h"

namespace lumora {

/// Brings a list of files into the engine's caches, one at a time, for the node that it is a member of.
class Preloader {
public:
    explicit Preloader(engine::Node& owner) : _owner(owner) {}

    void setFiles(RefList<SlotResFile> files) { _files = std::move(files); }
    /// Starts the next file, unless one is still loading.
    void advance();
    [[nodiscard]] bool isDone() const { return !_isWaiting && _next == _files.size(); }

private:
    void _start(const SlotResFile& file);
    /// `then` runs only for a texture that could be loaded.
    void _loadTexture(const std::string& file, std::function<void(engine::Texture*)> then = {});

    engine::Node& _owner;
    RefList<SlotResFile> _files;
    std::size_t _next = 0;
    bool _isWaiting = false;
};

} // namespace lumora

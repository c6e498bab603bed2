#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/model/Property.h"

namespace lumora {

/// One file that the manifest names.
class SlotResFile : public Model<SlotResFile> {
    LUMORA_PROPERTY(std::string, name, Name);
    LUMORA_PROPERTY(std::string, type, Type);       ///< "png", "pvr", "armature", or one that is passed over.
    LUMORA_PROPERTY(std::string, preload, Preload); ///< Only "1" says yes.
};

/// The files of one scene.
class SlotResConfig : public Model<SlotResConfig> {
    LUMORA_PROPERTY(std::string, id, Id); ///< The scene's number.
    LUMORA_PROPERTY(std::string, name, Name);
    LUMORA_PROPERTY(RefList<SlotResFile>, files, Files);

    void addFile(SlotResFile* file) { _files.emplace_back(file); }
};

/// The resource manifest, read on first use. One that is missing or malformed lists nothing.
class SlotMachineConfigs final : public Singleton<SlotMachineConfigs> {
public:
    /// Appends the file's configs to those that are known.
    void reloadConfig();

    /// What the first config with this id marks for preloading.
    [[nodiscard]] RefList<SlotResFile> getLoadableResources(const std::string& id) const;

private:
    friend class Singleton<SlotMachineConfigs>;

    SlotMachineConfigs() { init(); }
    void init();

    RefList<SlotResConfig> _configs;
    std::string _path;
};

} // namespace lumora

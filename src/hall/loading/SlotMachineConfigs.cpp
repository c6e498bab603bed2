/*
 * Reads the XML manifest into configs, one for each child of the root, each holding one file entry
 * for each of its own children. The constructor finds the path and loads once; later reloads use
 * the same path. getLoadableResources() then answers from memory.
 */
#include "hall/loading/SlotMachineConfigs.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace lumora {

using namespace engine;
using tinyxml2::XMLElement;

namespace {

std::string orEmpty(const char* text) {
    // tinyxml2 returns null for an absent attribute or text, from which a std::string must not be
    // built.
    return text ? text : "";
}

std::vector<const XMLElement*> childrenOf(const XMLElement* parent) {
    std::vector<const XMLElement*> children;
    // A null parent gives an empty list, and text or comments between the elements are passed
    // over.
    for (auto* child = parent ? parent->FirstChildElement() : nullptr; child; child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

SlotResFile* readEntry(const XMLElement& element) {
    SlotResFile* file = SlotResFile::create();
    file->setName(orEmpty(element.GetText()));
    file->setType(orEmpty(element.Attribute("type")));
    file->setPreload(orEmpty(element.Attribute("preload")));
    debugLog("reloadConfig - %s", file->getName().c_str());
    return file;
}

SlotResConfig* readConfig(const XMLElement& element) {
    SlotResConfig* config = SlotResConfig::create();
    config->setId(orEmpty(element.Attribute("id")));
    config->setName(orEmpty(element.Attribute("name")));
    debugLog("reloadConfig - %s", config->getName().c_str());
    for (const XMLElement* entry : childrenOf(&element)) {
        config->addFile(readEntry(*entry));
    }
    return config;
}

} // namespace

void SlotMachineConfigs::init() {
    _path = files().find("SlotMachineConfig.xml");
    reloadConfig();
}

void SlotMachineConfigs::reloadConfig() {
    debugLog("path is %s", _path.c_str());
    // An unreadable file becomes empty text, which tinyxml2 reports as an error, so it takes the
    // same way out as malformed XML.
    const std::string bytes = readFile(_path).value_or("");
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError result = document.Parse(bytes.data(), bytes.size());
    debugLog("error is %d", result);
    if (result != tinyxml2::XML_SUCCESS) {
        debugLog("reloadConfig - XML_FAILED");
        return;
    }
    debugLog("reloadConfig - XML_SUCCESS");
    for (const XMLElement* element : childrenOf(document.RootElement())) {
        _configs.emplace_back(readConfig(*element));
    }
}

RefList<SlotResFile> SlotMachineConfigs::getLoadableResources(const std::string& id) const {
    // Where an id is listed twice, the earlier config counts.
    const auto config = std::ranges::find(_configs, id, &SlotResConfig::getId);
    if (config == _configs.end()) {
        return {};
    }
    // The filter works on a local list, so the config keeps its full one.
    RefList<SlotResFile> loadable = (*config)->getFiles();
    std::erase_if(loadable, [](const SlotResFile* file) { return file->getPreload() != "1"; });
    return loadable;
}

} // namespace lumora

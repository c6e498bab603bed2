/*
 * Keeps a view of the given entries, not a copy, and searches it by id; before setSceneTable()
 * runs, findScene() returns null.
 */
#include "hall/loading/SceneTable.h"

#include <algorithm>

namespace lumora {
namespace {

std::span<const SceneEntry> sceneTable;

} // namespace

void setSceneTable(std::span<const SceneEntry> entries) {
    sceneTable = entries;
}

const SceneEntry* findScene(SceneId id) {
    const auto found = std::ranges::find(sceneTable, id, &SceneEntry::id);
    return found == sceneTable.end() ? nullptr : &*found;
}

} // namespace lumora

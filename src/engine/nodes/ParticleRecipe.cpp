/*
 * Turns a property list into the settings of a particle system and keeps them for the rest of the
 * run. of() reads a file only when its name is not in the map yet. Callers may hold on to the
 * reference they get, since entries are never erased and a std::map does not move them as it
 * grows.
 */
#include "engine/nodes/ParticleRecipe.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

Color parseColor(std::string_view text) {
    // Opaque white remains when the length is wrong or no hex digit follows the first character.
    // "#ff800040" gives red 255, green 128, blue 0 and alpha 64.
    std::uint32_t rgba = UINT32_MAX;
    if (text.size() == std::string_view("#rrggbbaa").size()) {
        std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);
    }
    const auto byte = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

ParticleRecipe read(std::string_view file) {
    const auto list = PropertyList::fromResource(file);
    if (!list) {
        // These defaults are stored like any other result, so a file that failed is not tried
        // again.
        return {};
    }
    const auto range = [&list](const std::string& key) {
        return ParticleRecipe::Range{list->number(key), list->number(key + "Spread")};
    };
    // Drag is held within 0 to 1 because Particles raises 1 - drag to a fractional power, which is
    // not a number for a negative base.
    return {.texture = files().nameBeside(list->text("texture"), file),
            .isAdditive = list->flag("additive"),
            .duration = list->number("duration"),
            .burst = list->number("burst"),
            .rate = list->number("rate"),
            .life = range("life"),
            .x = range("x"),
            .y = range("y"),
            .direction = range("direction"),
            .speed = range("speed"),
            .startSize = range("startSize"),
            .rotation = range("rotation"),
            .spin = range("spin"),
            .gravity = list->number("gravity"),
            .drag = std::clamp(list->number("drag"), 0.0f, 1.0f),
            .endSize = list->number("endSize"),
            .startColor = parseColor(list->text("startColor")),
            .endColor = parseColor(list->text("endColor")),
            .fadeIn = list->number("fadeIn"),
            .fadeOut = list->number("fadeOut")};
}

} // namespace

const ParticleRecipe& ParticleRecipe::of(std::string_view plistFile) {
    static std::map<std::string, ParticleRecipe, std::less<>> recipes;
    const auto found = recipes.find(plistFile);
    return (found != recipes.end() ? found : recipes.emplace(plistFile, read(plistFile)).first)->second;
}

} // namespace engine

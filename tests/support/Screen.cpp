/*
 * Lists what shows in the running scene by walking its nodes in drawing order; nodes covered by
 * others count too. Each step down carries the transform, the clip and the fading of the
 * ancestors. Later sights lie in front, so find() takes the last match. A sight only points to its
 * node, so it must not be used after the node is gone.
 */
#include "support/Screen.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace support {

using namespace engine;

namespace {

/// A node that only touches the edge of a clip may overlap it by a rounding error.
constexpr float kSliver = 0.01f;

/// What a node's ancestors do to it.
struct Surroundings {
    Transform toScene;
    Rect clip;
    bool isFaded = false;
};

std::string_view textOf(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    const auto* label = button ? button->title() : dynamic_cast<const Label*>(&node);
    return label ? std::string_view(label->text()) : std::string_view();
}

std::optional<Rect> partInside(Rect clip, Rect area) {
    // A node without a size has no part to measure, so its origin decides.
    if (area.isEmpty()) {
        return clip.contains(area.origin) && !clip.isEmpty() ? std::optional(area) : std::nullopt;
    }
    const Rect part = intersectionOf(clip, area);
    return std::min(part.size.width, part.size.height) > kSliver ? std::optional(part) : std::nullopt;
}

/// A transparent layer that only holds other nodes has not faded away.
bool isFaded(const Node& node, const Surroundings& outer) {
    const bool onlyHolds = node.pictureName().empty() && textOf(node).empty() && !node.cascadesOpacity();
    return outer.isFaded || (node.opacity() == 0 && !onlyHolds);
}

void look(Node& node, const Surroundings& outer, std::vector<Screen::Sight>& sights) {
    // Fading passes down only through nodes that cascade opacity; below one that does not, the
    // children start afresh.
    Surroundings inner{outer.toScene * node.toParent(), outer.clip, node.cascadesOpacity() && isFaded(node, outer)};
    // A determinant of 0 means scaled to nothing, as by 0 in x. The children go with the node.
    if (!node.isVisible() || inner.toScene.determinant() == 0) {
        return;
    }
    // A node's clip area narrows its children alone; the node itself is held against the outer
    // clip.
    if (const auto area = node.clipArea()) {
        inner.clip = intersectionOf(outer.clip, boundsOf(inner.toScene, *area));
    }
    auto child = node.children().begin();
    // Children below z 0 lie behind the node, so they are listed before it. This relies on
    // children sorted by z.
    for (; child != node.children().end() && (*child)->z() < 0; ++child) {
        look(**child, inner, sights);
    }
    const auto part = partInside(outer.clip, boundsOf(inner.toScene, {{}, node.size()}));
    if (part && !isFaded(node, outer)) {
        sights.push_back({&node, *part});
    }
    for (; child != node.children().end(); ++child) {
        look(**child, inner, sights);
    }
}

} // namespace

std::vector<Screen::Sight> Screen::sights() {
    std::vector<Sight> sights;
    if (Scene* scene = director().runningScene()) {
        look(*scene, {.clip{{}, visibleSize()}}, sights);
    }
    return sights;
}

std::vector<Screen::Sight> Screen::sightsOf(std::string_view what) {
    auto matches = sights();
    std::erase_if(matches, [what](const Sight& sight) {
        const Node& node = *sight.node;
        // Without the check for empty, an empty text would match each node that lacks a text, a
        // picture or a name.
        return what.empty() || (textOf(node) != what && node.pictureName() != what && node.name() != what);
    });
    return matches;
}

std::vector<std::string> Screen::texts() {
    std::vector<std::string> texts;
    for (const Sight& sight : sights()) {
        if (!textOf(*sight.node).empty()) {
            texts.emplace_back(textOf(*sight.node));
        }
    }
    return texts;
}

Node* Screen::find(std::string_view what) {
    const auto matches = sightsOf(what);
    return matches.empty() ? nullptr : matches.back().node;
}

Vec2 Screen::locate(std::string_view what) {
    if (const Node* node = find(what)) {
        // The centre of the whole node, unlike Harness::tap(), which aims at the part inside the
        // clip.
        return node->toScene()(node->size().center());
    }
    failForLackOf(what);
    return {};
}

void Screen::failForLackOf(std::string_view what) {
    ADD_FAILURE() << '"' << what << "\" is not on the screen, which says " << testing::PrintToString(texts());
}

} // namespace support

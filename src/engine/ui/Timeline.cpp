/*
 * Plays keyframes on a tree of nodes. The constructor resolves each track's node and property by
 * name once, so that show only has to work out a value per track and pass it to the stored setter.
 * It keeps no current frame, so frames may be shown in any order.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/LayoutValue.h"

namespace engine {
namespace {

struct Property {
    std::string_view name;
    void (*set)(Node&, float);
};

constexpr std::array kProperties{
    Property{"x", [](Node& node, float x) { node.setX(x); }},
    Property{"y", [](Node& node, float y) { node.setY(y); }},
    Property{"scale", [](Node& node, float scale) { node.setScale(scale); }},
    Property{"scaleX", [](Node& node, float x) { node.setScale(Vec2(x, node.scale().y)); }},
    Property{"scaleY", [](Node& node, float y) { node.setScale(Vec2(node.scale().x, y)); }},
    Property{"rotation", [](Node& node, float degrees) { node.setRotation(degrees); }},
    Property{"opacity", [](Node& node, float opacity) { node.setOpacity(toByte(opacity)); }},
};

} // namespace

Timeline::Timeline(const LayoutValue& tracks, Node& root) {
    for (const LayoutValue& track : tracks.elements()) {
        _addTrack(track, root);
    }
}

void Timeline::_addTrack(const LayoutValue& track, Node& root) {
    const std::string_view name = track["node"].text();
    Node* node = name == root.name() ? &root : root.descendant(name);
    const auto property = std::ranges::find(kProperties, track["property"].text(), &Property::name);
    std::vector<Key> keys;
    for (const LayoutValue& key : track["keys"].elements()) {
        const auto [frame, value] = key.point();
        keys.push_back({frame, value});
    }
    // valueAt counts on these checks: it reads the front and back key and searches by frame. A
    // track that fails is reported and left out, and the others still play.
    if (!node || property == kProperties.end() || keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::frame)) {
        track.report("a track that cannot be played");
        return;
    }
    _tracks.push_back({node, property->set, std::move(keys)});
}

float Timeline::Track::valueAt(float frame) const {
    // The first key strictly after the frame. Of two keys on one frame the later therefore wins,
    // and the division below never has a zero divisor.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& last = *std::prev(next);
    // Between keys (10, 0) and (20, 100), frame 15 gives a share of 0.5 and the value 50.
    return std::lerp(last.value, next->value, (frame - last.frame) / (next->frame - last.frame));
}

void Timeline::show(float frame) const {
    for (const Track& track : _tracks) {
        // The hold on the node is weak, so a track whose node is gone is skipped.
        if (track.node) {
            track.set(*track.node, track.valueAt(frame));
        }
    }
}

} // namespace engine

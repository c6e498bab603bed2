/*
 * Reads armatures from XML into a registry by name and samples their tracks between key frames.
 * load() parses a file the first time it is named, and find() gives out pointers into the
 * registry. These stay valid because entries are neither removed nor replaced. Sampling relies on
 * the keys being in order of time, which readTrack() ensures.
 */
#include "engine/nodes/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

std::map<std::string, Skeleton, std::less<>>& skeletons() {
    static std::map<std::string, Skeleton, std::less<>> byName;
    return byName;
}

std::vector<const Element*> childrenOf(const Element& parent, const char* name) {
    std::vector<const Element*> children;
    for (const Element* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

std::string textOf(const Element& element, const char* attribute) {
    // Null when the attribute is absent, and a std::string must not be built from null.
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

Skeleton::Track readTrack(const Element& element) {
    Skeleton::Track track{textOf(element, "bone")};
    Skeleton::Pose pose;
    for (const Element* key : childrenOf(element, "key")) {
        // Attributes left out keep the value of the key before. A time is never lower than the
        // previous one, so 1 after 2 becomes 2; the binary search in at() needs that order.
        pose = {std::max(pose.time, key->FloatAttribute("time")),
                {key->FloatAttribute("x", pose.position.x), key->FloatAttribute("y", pose.position.y)},
                key->FloatAttribute("scale", pose.scale),
                key->FloatAttribute("rotation", pose.rotation),
                key->FloatAttribute("opacity", pose.opacity)};
        track.keys.push_back(pose);
    }
    return track;
}

Skeleton readSkeleton(const Element& element) {
    Skeleton skeleton;
    for (const Element* bone : childrenOf(element, "bone")) {
        skeleton.bones.push_back({textOf(*bone, "name"), textOf(*bone, "frame"), bone->BoolAttribute("additive")});
    }
    for (const Element* animation : childrenOf(element, "animation")) {
        // A repeated name brings back the same clip: its duration is overwritten and the new
        // tracks join the old ones.
        Skeleton::Clip& clip = skeleton.clips[textOf(*animation, "name")];
        clip.duration = animation->FloatAttribute("duration");
        for (const Element* track : childrenOf(*animation, "track")) {
            clip.tracks.push_back(readTrack(*track));
        }
    }
    return skeleton;
}

} // namespace

Skeleton::Pose Skeleton::Track::at(float time) const {
    // Finds the first key later than `time`; where several keys share a time, the last of them
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Pose::time);
    if (next == keys.begin()) {
        // Before the first key its pose already holds, just as the last one holds after the end.
        return keys.empty() ? Pose() : *next;
    }
    const Pose& last = *std::prev(next);
    if (next == keys.end()) {
        return last;
    }
    // Never divides by 0, since last.time <= time < next->time here. Keys at 1 and 3 give a share
    // of 0.25 at 1.5.
    const float share = (time - last.time) / (next->time - last.time);
    // Rotation is a plain number, not the shortest way round: halfway from 350 to 10 it is 180.
    return {time, last.position + (next->position - last.position) * share, std::lerp(last.scale, next->scale, share),
            std::lerp(last.rotation, next->rotation, share), std::lerp(last.opacity, next->opacity, share)};
}

void Skeleton::load(std::string_view dataFile) {
    static std::set<std::string, std::less<>> loaded;
    // The name is noted before the file is read, so a file that fails is not tried again either.
    const auto text = loaded.emplace(dataFile).second ? files().readResource(dataFile) : std::nullopt;
    if (!text) {
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        logBadResource(dataFile, "not XML");
        return;
    }
    for (const Element* armature : childrenOf(*document.RootElement(), "armature")) {
        // The first armature of a name stays, which keeps pointers already given out pointing at
        // the same data.
        skeletons().emplace(textOf(*armature, "name"), readSkeleton(*armature));
    }
}

const Skeleton* Skeleton::find(std::string_view name) {
    const auto found = skeletons().find(name);
    return found == skeletons().end() ? nullptr : &found->second;
}

} // namespace engine

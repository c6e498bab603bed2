/*
 * Builds a node with one child sprite for each bone and poses those children by name from key
 * frames. load() has to register a skeleton before create() can find it. From then on the node
 * only points into that registry, and loop() samples the tracks of one clip over and over, writing
 * each pose into the matching child.
 */
#include "engine/nodes/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

constexpr int kClipTag = 1;

void strike(Node& armature, const Skeleton::Clip& clip, float time) {
    for (const Skeleton::Track& track : clip.tracks) {
        if (Node* bone = armature.child(track.bone)) {
            const Skeleton::Pose pose = track.at(time);
            bone->setPosition(pose.position);
            bone->setScale(pose.scale);
            bone->setRotation(pose.rotation);
            // Clamped before rounding, as converting a float beyond a byte's range is undefined;
            // 127.6 becomes 128.
            bone->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(pose.opacity, 0.0f, 255.0f))));
        }
    }
}

} // namespace

void Armature::load(std::string_view textureFile, std::string_view sheetFile, std::string_view dataFile) {
    if (Texture* texture = textureCache().get(textureFile)) {
        frameCache().addSheet(sheetFile, texture);
    }
    Skeleton::load(dataFile);
}

Armature* Armature::create(std::string_view name) {
    auto* armature = make<Armature>();
    armature->setCascadesOpacity(true);
    armature->_skeleton = Skeleton::find(name);
    if (!armature->_skeleton) {
        logBadResource(name, "in no loaded armature file");
        return armature;
    }
    for (const Skeleton::Bone& bone : armature->_skeleton->bones) {
        Sprite* sprite = armature->add(Sprite::fromFrame(bone.frame));
        sprite->setName(bone.name);
        sprite->setAdditive(bone.isAdditive);
    }
    return armature;
}

void Armature::loop(std::string_view animation) {
    if (!_skeleton) {
        return;
    }
    const auto found = _skeleton->clips.find(animation);
    if (found == _skeleton->clips.end()) {
        logBadResource(animation, "not an animation of its armature");
        return;
    }
    // The action keeps this reference after loop() returns, which works because entries of a
    // std::map stay where they are.
    const Skeleton::Clip& clip = found->second;
    const auto play = [&clip](Node& node) {
        return [&clip, &node](float progress) { strike(node, clip, progress * clip.duration); };
    };
    // Takes up the first pose at once, without waiting for the action's first step.
    strike(*this, clip, 0);
    // A loop that is still running would go on writing to the same bones, so it ends before the
    // new one takes its tag.
    stopAction(kClipTag);
    run(forever(tween(Seconds(clip.duration), play)), kClipTag);
}

} // namespace engine

/*
 * Builds a reel symbol from its description and puts a looping glow on it or takes it off. The
 * glow is a child that is found again by its tag, so the symbol keeps no pointer to it.
 */
#include "slot/reel/SlotSprite.h"

#include "engine/nodes/Armature.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kGlowTag = 120;

} // namespace

SlotSprite::SlotSprite(const SlotSpriteDescription& description, SpriteFrame frame)
    : Sprite(std::move(frame)), _id(description.getId()), _type(description.getType()) {
    // Lets a fade of the symbol take its glow along.
    setCascadesOpacity(true);
}

SlotSprite* SlotSprite::createWithDescription(const SlotSpriteDescription& description) {
    SpriteFrame frame = frameCache().get(description.getSpriteFrameName());
    return frame.texture ? make<SlotSprite>(description, std::move(frame)) : nullptr;
}

void SlotSprite::startAnimation() {
    Armature::load("hechengzhuangtai.pvr.ccz", "hechengzhuangtai.plist", "hechengzhuangtai.xml");
    Armature* glow = add(Armature::create("hechengzhuangtai/asd64712"), size().center());
    glow->setTag(kGlowTag);
    glow->loop("hechengzhuangtai");
}

void SlotSprite::stopAnimation() {
    removeChildWithTag(kGlowTag);
}

} // namespace lumora

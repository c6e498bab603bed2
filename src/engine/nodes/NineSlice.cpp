/*
 * Draws a picture as three by three quads, with the cuts worked out separately for each axis.
 * cut() gives matching edges in the picture and in the node, and drawPicture() pairs them cell by
 * cell. Corners keep their size while there is room, and the slices between them stretch. A node
 * exactly as large as its picture needs just one quad.
 */
#include "engine/nodes/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// The edges of the three slices along one axis.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// The outer slices keep their length unless the target is too short for them.
Cuts cut(float sourceLength, float middleStart, float middleEnd, float targetLength) {
    // A middle that misses the picture still needs one pixel to stretch.
    const float start = std::clamp(middleStart, 0.0f, sourceLength - 1);
    // Depends on the clamped start, so the middle is at least one pixel long and never ends before
    // it begins.
    const float end = std::clamp(middleEnd, start + 1, sourceLength);
    const float outer = start + sourceLength - end;
    // With cuts at 10 and 20 in a length of 30, a target of 100 is cut at 10 and 90. A target of
    // 10 halves the outer slices to 5 each and leaves the middle no room.
    const float shrink = outer > targetLength ? targetLength / outer : 1;
    return {{0, start, end, sourceLength},
            {0, start * shrink, targetLength - (sourceLength - end) * shrink, targetLength}};
}

Rect middleThird(Size size) {
    // Rounded down to whole pixels: a width of 32 gives a middle from 10 to 22.
    const Vec2 corner(std::floor(size.width / 3), std::floor(size.height / 3));
    return Rect::between(corner, Vec2(size.width, size.height) - corner);
}

} // namespace

NineSlice* NineSlice::create(std::string_view file) {
    return make<NineSlice>(textureCache().frame(file), Rect());
}

NineSlice* NineSlice::create(std::string_view file, Rect middle, Size size) {
    auto* slice = make<NineSlice>(textureCache().frame(file), middle);
    slice->setSize(size);
    return slice;
}

void NineSlice::setPicture(std::string_view file) {
    replaceFrame(textureCache().frame(file));
}

void NineSlice::drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const {
    const Size picture = spriteFrame().source.size;
    if (size() == picture) {
        renderer.drawQuad(toScene, {{}, picture}, spriteFrame().source, paint);
        return;
    }
    // Chosen at each draw, so the default middle follows a picture that setPicture() has swapped
    // in.
    const Rect middle = _middle.isEmpty() ? middleThird(picture) : _middle;
    const Cuts across = cut(picture.width, middle.origin.x, middle.end().x, width());
    const Cuts down = cut(picture.height, middle.origin.y, middle.end().y, height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Cuts count from the top but the node's y grows upwards, so rows are flipped: in a
            // height of 100, the row from 0 to 10 covers y from 90 to 100.
            const Rect area = Rect::between({across.target[column], height() - down.target[row + 1]},
                                            {across.target[column + 1], height() - down.target[row]});
            const Rect source = Rect::between({across.source[column], down.source[row]},
                                              {across.source[column + 1], down.source[row + 1]});
            renderer.drawQuad(toScene, area, source, paint);
        }
    }
}

} // namespace engine

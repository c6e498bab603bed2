/*
 * Draws one entry of kWays per frame on the surface's lower left pixel, masking it first where the
 * entry asks for that, and stops after the last.
 */
#include "engine/graphics/gl/WarmUp.h"

namespace engine {
namespace {

struct Way {
    Batch::Style style;
    bool isMasked = false;
};

constexpr std::array kWays{
    Way{{.shading = Shading::Textured}},
    Way{{.shading = Shading::Textured, .filters = false}},
    Way{{.shading = Shading::Textured, .blends = false}},
    Way{{.shading = Shading::Textured, .blends = false, .filters = false}},
    Way{{.shading = Shading::Plain}},
    Way{{.shading = Shading::Grey}},
    Way{{.shading = Shading::Textured}, true},
    Way{{.shading = Shading::Plain}, true},
};

} // namespace

void WarmUp::step(Batch& batch, ClipStack& clips, unsigned anyTexture) {
    if (_frames > kWays.size() || _frames++ == 0) {
        return;
    }
    // _frames has been raised by now: the second call finds 2 and takes entry 0, the ninth finds 9
    // and takes entry 7.
    auto [style, isMasked] = kWays[_frames - 2];
    style.texture = anyTexture;
    clips.reset({0, 0, 1, 1});
    if (isMasked) {
        clips.mask([&] { batch.cover({.shading = Shading::Mask, .texture = anyTexture}); });
    }
    batch.cover(style);
}

} // namespace engine

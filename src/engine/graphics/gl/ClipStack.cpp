/*
 * Keeps nested clips and turns the innermost into scissor and stencil state. The batch is flushed
 * before reset, push and pop take effect, so that waiting corners are still cut by the old clip.
 */
#include "engine/graphics/gl/ClipStack.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr GLuint kAllBits = 0xFF;

/// What is drawn next passes where `level` compares so with the stencil buffer, and does `operation` to it there.
void useStencil(GLenum comparison, int level, GLenum operation) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(comparison, level, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
}

void drawColors(GLboolean isOn) {
    glColorMask(isOn, isOn, isOn, isOn);
}

} // namespace

void ClipStack::reset(Rect area) {
    _batch.flush();
    _clips = {{area}};
    _apply();
}

void ClipStack::push(Rect area) {
    _batch.flush();
    _clips.push_back({intersectionOf(area, _clips.back().area), _clips.back().level});
    _apply();
}

void ClipStack::mask(const std::function<void()>& drawMask) {
    if (area().isEmpty()) {
        return;
    }
    const int outerLevel = _clips.back().level++;
    drawColors(GL_FALSE);
    // Passes where the outer level is less than the stored value: under outer level 0, leftovers
    // of 1 or 2 fall back to 0.
    useStencil(GL_LESS, outerLevel, GL_REPLACE);
    _batch.cover({});
    // Each pixel rises at most once: with outer level 0, the first triangle makes it 1, and an
    // overlapping one then fails the comparison.
    useStencil(GL_EQUAL, outerLevel, GL_INCR);
    drawMask();
    _batch.flush();
    drawColors(GL_TRUE);
    _apply();
}

void ClipStack::pop() {
    _batch.flush();
    _clips.pop_back();
    _apply();
}

void ClipStack::_apply() const {
    const auto& [area, level] = _clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.origin.x), static_cast<GLint>(area.origin.y),
              static_cast<GLsizei>(area.size.width), static_cast<GLsizei>(area.size.height));
    if (level > 0) {
        useStencil(GL_LEQUAL, level, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

} // namespace engine

/*
 * Collects triangle corners in client memory and hands them to GL in one call when the style
 * changes or someone flushes. setStyle just remembers a style; it reaches GL at the next flush
 * that has corners to draw. The constructor already calls GL, so the context must be current by
 * then.
 */
#include "engine/graphics/gl/Batch.h"

#include <GLES2/gl2.h>

namespace engine {

Batch::Batch() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {Shaders::kPosition, Shaders::kSource, Shaders::kTint}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Batch::setStyle(const Style& style) {
    if (style != _style) {
        flush();
        _style = style;
    }
}

void Batch::flush() {
    if (_corners.empty()) {
        return;
    }
    _applyStyle();
    const Corner& first = _corners.front();
    glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.position);
    glVertexAttribPointer(Shaders::kSource, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.source);
    glVertexAttribPointer(Shaders::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
    // GL reads the corners straight from this vector during the draw call, so they may go only
    // now.
    _corners.clear();
}

void Batch::cover(const Style& style) {
    setStyle(style);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        add({corner});
    }
    flush();
}

void Batch::_applyStyle() {
    _shaders.use(_style.shading, _style.alphaThreshold);
    (_style.blends ? glEnable : glDisable)(GL_BLEND);
    if (_style.shading != Shading::Plain) {
        const GLint filter = _style.filters ? GL_LINEAR : GL_NEAREST;
        // Filters belong to the bound texture, so the bind comes first.
        glBindTexture(GL_TEXTURE_2D, _style.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

} // namespace engine

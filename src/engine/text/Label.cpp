/*
 * Lays out a text and draws it, either as quads cut from a bitmap font's page or as one painted
 * picture of a vector font. Whatever affects the layout goes through `_typeset`, which renews the
 * block, the size and the list of letter nodes and drops the picture; drawing then paints a new
 * one when needed. Letter nodes exist for bitmap fonts only and are made on request. They draw
 * nothing themselves: the label reads their placement, visibility and opacity when it draws the
 * letters.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/graphics/Caches.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/InstalledFonts.h"

namespace engine {

Label::Label() {
    setAnchor(anchors::kCenter);
}

Label* Label::trueType(std::string_view text, std::string_view fontFile, float fontSize) {
    return _withFont(text, VectorFont::fromFile(fontFile, fontSize));
}

Label* Label::system(std::string_view text, std::string_view family, float fontSize) {
    return _withFont(text, VectorFont::installed(family, fontSize));
}

Label* Label::_withFont(std::string_view text, const VectorFont& font) {
    auto* label = make<Label>();
    label->_vectorFont = font;
    // Set directly rather than through setText, so that an empty text is typeset too.
    label->_text = text;
    label->_typeset();
    return label;
}

Label* Label::bitmap(std::string_view text, std::string_view fntFile) {
    auto* label = make<Label>();
    // The font comes before the text, because setText reports missing letters only when a bitmap
    // font is set.
    label->setBitmapFont(fntFile);
    label->setText(text);
    return label;
}

Label* Label::inFont(std::string_view text, std::string_view file, float fontSize) {
    if (file.empty()) {
        return system(text, kDefaultFontFamily, fontSize);
    }
    // The size is not used for a bitmap font, which has its own.
    return file.ends_with(".fnt") ? bitmap(text, file) : trueType(text, file, fontSize);
}

void Label::setText(std::string_view text) {
    // Typesetting would remove the letter nodes and whatever was done to them, so an unchanged
    // text leaves them alone.
    if (text == _text) {
        return;
    }
    _text = text;
    _typeset();
    if (_bitmapFont) {
        _bitmapFont->reportMissing(printableLetters(_text));
    }
}

void Label::setBitmapFont(std::string_view fntFile) {
    _bitmapFont = &BitmapFont::fromFile(fntFile);
    // Without a page the letters are still laid out and counted, but not drawn.
    _page = _bitmapFont->page().empty() ? nullptr : textureCache().get(_bitmapFont->page());
    _typeset();
}

void Label::setAlign(TextAlign align) {
    _format.align = align;
    _typeset();
}

void Label::setBox(Size box) {
    _format.box = box;
    _typeset();
}

void Label::setMaxWidth(float width) {
    _format.maxWidth = width;
    _typeset();
}

void Label::setLineHeight(float height) {
    _format.lineHeight = height;
    _typeset();
}

void Label::setKerning(float extra) {
    _kerning = extra;
    _typeset();
}

void Label::setOutline(Color color, float width) {
    _ink.outline = color;
    _ink.outlineWidth = width;
    // The outline's width enters the kerning, so the layout has to follow.
    _typeset();
}

void Label::setShadow(Color color, Vec2 offset) {
    _ink.shadow = color;
    // The shadow does not move letters, so no typesetting; draw notices the changed ink.
    _ink.shadowOffset = offset;
}

void Label::_typeset() {
    // An outline widens a letter on both sides, so it eases a negative kerning, up to 0 at most:
    // -3 with width 1 gives -1, with width 2 gives 0. A positive kerning stays as it is.
    _format.extraKerning = _kerning < 0 ? std::min(_kerning + 2 * _ink.outlineWidth, 0.0f) : _kerning;
    const FontMetrics& font = _bitmapFont ? static_cast<const FontMetrics&>(*_bitmapFont) : _vectorFont;
    _block = typeset(printableLetters(_text), font, _format);
    setSize(_block.size);
    _picture.reset();
    // The new list, one empty entry a letter, is in place before the old nodes go, so their onExit
    // hooks meet indices that fit the new block. Pointers got from `letter` earlier now lead to
    // removed nodes.
    for (Node* node : std::exchange(_letterNodes, std::vector<Ref<Node>>(letterCount()))) {
        if (node) {
            node->remove();
        }
    }
}

int Label::letterCount() const {
    return _bitmapFont ? static_cast<int>(_block.letters.size()) : 0;
}

Node* Label::letter(int index) {
    if (index < 0 || index >= letterCount()) {
        return nullptr;
    }
    Ref<Node>& node = _letterNodes[index];
    if (!node) {
        const Rect area = _letterArea(index);
        // Placed by its centre, so that scaling and turning a letter leave it in its spot.
        node = add(make<Node>(), area.origin + area.size.center());
        node->setAnchor(anchors::kCenter);
        node->setSize(area.size);
    }
    return node;
}

Rect Label::_letterArea(int index) const {
    const auto [code, pen] = _block.letters[index];
    const auto [origin, size] = _bitmapFont->glyph(code).area;
    // Shrink applies to the glyph, not to the pen: with 0.5, pen (40, 50) and a 20 x 30 area at
    // (2, -10) give 10 x 15 at (41, 45).
    return {pen + origin * _block.shrink, {size.width * _block.shrink, size.height * _block.shrink}};
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    _ink.fill = {color().red, color().green, color().blue};
    if (_bitmapFont) {
        const Transform toShadow = state.toScene * Transform{.origin = _ink.shadowOffset};
        // All shadows are drawn before any letter, or a shadow would fall on the letter before it.
        _drawBitmapLetters(renderer, {toShadow, state.opacity * _ink.shadow.alpha / 255}, _ink.shadow);
        _drawBitmapLetters(renderer, state, _ink.fill);
    } else if (renderer.needsPixels()) {
        const float pixelsPerPoint = renderer.pixelsPerPoint();
        // The picture is kept between frames until the ink or the pixel density changes, or
        // typesetting drops it.
        if (!_picture || !_picture->wasPaintedWith(_ink, pixelsPerPoint)) {
            _picture.emplace(_block, _vectorFont, _ink, pixelsPerPoint);
        }
        _picture->draw(renderer, state.toScene, state.opacity);
    }
}

void Label::_drawBitmapLetters(Renderer& renderer, const DrawState& state, Color tint) const {
    if (!_page || state.opacity == 0) {
        return;
    }
    for (int index = 0; index < letterCount(); ++index) {
        const Rect source = _bitmapFont->glyph(_block.letters[index].code).source;
        const Node* node = _letterNodes[index];
        // A letter nobody asked for has no node and is drawn straight from the layout.
        if (!node) {
            renderer.drawQuad(state.toScene, _letterArea(index), source, {_page, tint, state.opacity});
        } else if (node->isVisible()) {
            // The node's own transform carries what callers did to the letter. Its colour is
            // ignored in favour of the label's tint.
            renderer.drawQuad(state.toScene * node->toParent(), {{}, node->size()}, source,
                              {_page, tint, state.opacity * node->opacity() / 255});
        }
    }
}

} // namespace engine

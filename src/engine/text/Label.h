#pragma once

// A label is measured in design points whenever it changes, and painted in screen pixels only when it is drawn. It
// takes any bytes: malformed UTF-8 shows as replacement marks, and a text is cut after kMaxLetters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextPicture.h"

namespace engine {

class BitmapFont;

/// UTF-8 text, placed by its centre, in the node's colour. Its size follows the text at once: as wide as the widest
/// line and, even when empty, at least one line high, a TrueType line being 1.2 times the font size.
class Label : public Node {
public:
    /// Without a font it has no size and shows nothing.
    Label();

    /// Letters that the face lacks come from another installed font.
    [[nodiscard]] static Label* trueType(std::string_view text, std::string_view fontFile, float fontSize);
    /// In the installed font that best matches the family.
    [[nodiscard]] static Label* system(std::string_view text, std::string_view family, float fontSize);
    [[nodiscard]] static Label* bitmap(std::string_view text, std::string_view fntFile);
    /// One or the other, as the file's name ends in .fnt or not; in the default family when there is no name.
    [[nodiscard]] static Label* inFont(std::string_view text, std::string_view file, float fontSize);

    [[nodiscard]] const std::string& text() const { return _text; }
    /// Cheap when the text is the same.
    void setText(std::string_view text);
    /// A letter that a bitmap font lacks is reported when the text is set, so to change both, change the font first.
    void setBitmapFont(std::string_view fntFile);

    /// Of the lines among themselves, or in the box; centred at first.
    void setAlign(TextAlign align);
    /// Fixes the size. Lines wrap in it, at spaces where they can and inside words where they must, and stand in its
    /// vertical middle. A text too tall for it shrinks to fit.
    void setBox(Size box);
    /// A wider text shrinks to this width; the label keeps its height.
    void setMaxWidth(float width);
    void setLineHeight(float height);
    /// Added between all letters. So that outlined letters do not run into each other, they close up only by what a
    /// negative amount exceeds their two outlines.
    void setKerning(float extra);
    /// Neither adds to the size. A bitmap font brings its own outline.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    // The letters of a bitmap label are nodes that can run actions, until the text changes.
    [[nodiscard]] int letterCount() const;
    /// Null for an index that names no letter.
    [[nodiscard]] Node* letter(int index);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    [[nodiscard]] static Label* _withFont(std::string_view text, const VectorFont& font);

    void _typeset();
    [[nodiscard]] Rect _letterArea(int index) const;
    void _drawBitmapLetters(Renderer& renderer, const DrawState& state, Color tint) const;

    std::string _text;
    TextFormat _format;
    float _kerning = 0;
    TextInk _ink;
    TextBlock _block;

    VectorFont _vectorFont;
    std::optional<TextPicture> _picture;

    const BitmapFont* _bitmapFont = nullptr; ///< Takes the vector font's place.
    Ref<Texture> _page;
    /// Children that draw nothing: they only say where and how the label draws its letters. Null until asked for.
    std::vector<Ref<Node>> _letterNodes;
};

} // namespace engine

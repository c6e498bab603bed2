#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// UTF-8 text, placed by its centre, in the node's colour. Its size follows the text at once: as wide as the widest
/// line and, even when empty, at least one line high, a TrueType line being 1.2 times the font size.
class Label : public Node {
public:
    /// Letters that the face lacks come from another installed font.
    [[nodiscard]] static Label* trueType(std::string_view text, std::string_view fontFile, float fontSize);
    /// In the installed font that best matches the family.
    [[nodiscard]] static Label* system(std::string_view text, std::string_view family, float fontSize);
    [[nodiscard]] static Label* bitmap(std::string_view text, std::string_view fntFile);

    [[nodiscard]] const std::string& text() const;
    /// Cheap when the text is the same.
    void setText(std::string_view text);
    void setBitmapFont(std::string_view fntFile);

    /// Of the lines among themselves, or in the box; centred at first.
    void setAlign(TextAlign align);
    /// Fixes the size. Lines wrap in it, at spaces where they can and inside words where they must, and stand in its
    /// vertical middle. A text too tall for it shrinks to fit.
    void setBox(Size box);
    /// A wider text shrinks to this width.
    void setMaxWidth(float width);
    void setLineHeight(float height);
    /// Added between all letters.
    void setKerning(float extra);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    // The letters of a bitmap label are nodes that can run actions, until the text changes.
    [[nodiscard]] int letterCount() const;
    [[nodiscard]] Node* letter(int index);
};

} // namespace engine

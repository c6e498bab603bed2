#pragma once

#include <string_view>

#include "engine/text/Typeface.h"
#include "engine/text/Typesetting.h"

namespace engine {

/// A typeface at a size, which borrows the letters that it lacks from the installed fonts.
class VectorFont final : public FontMetrics {
public:
    /// Has no letters and no size.
    VectorFont() = default;

    /// A file that is missing or corrupt is logged by name, and the default family stands in.
    [[nodiscard]] static VectorFont fromFile(std::string_view file, float size);
    [[nodiscard]] static VectorFont installed(std::string_view family, float size);

    [[nodiscard]] float lineHeight() const override;
    [[nodiscard]] float advance(char32_t letter) const override;
    [[nodiscard]] float kerning(char32_t left, char32_t right) const override;

    [[nodiscard]] float size() const { return _size; }
    [[nodiscard]] float baselineDrop() const;
    /// The own face, with its mark for a missing letter, when no other has the letter either. Null without a face.
    [[nodiscard]] Typeface* faceFor(char32_t letter) const;

private:
    VectorFont(Typeface* face, float size);

    Typeface* _face = nullptr;
    float _size = 0;
};

} // namespace engine

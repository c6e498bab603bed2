/*
 * Finds typefaces among the machine's fonts through fontconfig. A question goes first to the
 * remembered answers, then to the ranking of fonts for its style, which is made once and kept, and
 * there the first font that has the letter and can be opened wins. Everything lives in one
 * catalogue, built on first use.
 */
#include "engine/text/InstalledFonts.h"

#include <map>
#include <span>

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

/// Texts from outside can bring any letter.
constexpr std::size_t kMaxRememberedLetters = 4096;

// Makes a deleter type out of a C function, so that a unique_ptr to a fontconfig object needs no
// room for a function pointer.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

// The path belongs to the pattern and must not be freed here. The index picks a face in a file
// that holds several, and stays 0 if the pattern has none.
Typeface* openFont(FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const bool hasFile = FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch;
    return hasFile ? Typeface::open(reinterpret_cast<const char*>(path), index) : nullptr;
}

bool covers(FcPattern* font, char32_t letter) {
    FcCharSet* letters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) == FcResultMatch && FcCharSetHasChar(letters, letter);
}

class Catalogue {
public:
    [[nodiscard]] Typeface* best(std::string_view family, bool isBold, char32_t letter) {
        // Forgetting all answers costs little, since the rankings stay and only the search through
        // them is repeated.
        if (_answers.size() >= kMaxRememberedLetters) {
            _answers.clear();
        }
        const Style style(family, isBold);
        // Null is remembered too, so a letter that no font has does not cause a search each time.
        const auto [answer, isNew] = _answers.try_emplace({style, letter});
        if (isNew) {
            answer->second = _search(style, letter);
        }
        return answer->second;
    }

private:
    using Style = std::pair<std::string, bool>;
    using FontSet = Owned<FcFontSet, FcFontSetDestroy>;

    [[nodiscard]] Typeface* _search(const Style& style, char32_t letter) {
        FontSet& fonts = _rankings[style];
        if (!fonts) {
            fonts = _rank(style);
        }
        for (FcPattern* font : fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>()) {
            // A font whose file cannot be opened is passed over for the next in the ranking.
            if (Typeface* face = covers(font, letter) ? openFont(font) : nullptr) {
                return face;
            }
        }
        return nullptr;
    }

    /// The fonts that add letters to those before them, the best match first.
    [[nodiscard]] FontSet _rank(const Style& style) const {
        const auto& [family, isBold] = style;
        const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
        FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(wish.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        // Fontconfig expects both substitutions before sorting: first the configured rules, such
        // as aliases for generic families, then defaults for what is still unset.
        FcConfigSubstitute(_config.get(), wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result = FcResultMatch;
        return FontSet(FcFontSort(_config.get(), wish.get(), FcTrue, nullptr, &result));
    }

    // Declared first, so it is destroyed after the font sets made from it.
    Owned<FcConfig, FcConfigDestroy> _config{FcInitLoadConfigAndFonts()};
    std::map<Style, FontSet> _rankings;
    std::map<std::pair<Style, char32_t>, Typeface*> _answers;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

} // namespace

Typeface* installedTypeface(std::string_view family) {
    // The letter is a probe: fonts without a Latin "a", such as pure symbol fonts, are skipped.
    return catalogue().best(family, false, U'a');
}

Typeface* installedTypefaceWith(char32_t letter, bool isBold) {
    return catalogue().best(kDefaultFontFamily, isBold, letter);
}

} // namespace engine

/*
 * Draws the face of the spin button from a table that holds one picture and up to two captions for
 * a state. showFace() looks the state up, clears what was there, sets the picture and then adds
 * the captions. A state without a row changes nothing.
 */
#include "games/console/SpinButton.h"

#include <algorithm>
#include <array>

#include "core/ui/Kit.h"

namespace lumora {

using namespace engine;

namespace {

struct Caption {
    std::string_view text;
    float fontSize = 0;
    float heightShare = 0;
    float offsetX = 15; ///< The button's left edge slants, so its middle lies right of the picture's.
    float kerning = 0;
};

struct Face {
    SpinState state;
    std::string_view picture;
    Caption first;
    Caption second;
};

constexpr std::array kFaces{
    Face{SpinState::Ready, "spin.png", {"SPIN", 50, 9.0f / 16}, {"HOLD TO AUTO SPIN", 18, 3.0f / 16, 10, -1}},
    Face{SpinState::Auto, "spin_stop.png", {"STOP", 50, 1.0f / 2}, {}},
    Face{SpinState::Free, "spin_free.png", {"FREE", 35, 23.0f / 32}, {"SPIN", 50, 11.0f / 32}},
    Face{SpinState::DoubleXp, "spin_xp.png", {"SPIN", 50, 5.0f / 8}, {"XP x 2", 35, 1.0f / 4}},
    Face{SpinState::DoubleWin, "spin_win.png", {"SPIN", 50, 5.0f / 8}, {"WIN x 2", 35, 1.0f / 4}},
};

void addCaption(Node& button, const Caption& caption) {
    if (!caption.text.empty()) {
        // The height is a share of the button's, the shift a fixed length: on a button 200 wide
        // and 160 high, SPIN of the Ready face is centred at 100 + 15 = 115 and 160 * 9/16 = 90.
        const Vec2 centre(button.width() / 2 + caption.offsetX, button.height() * caption.heightShare);
        button.add(makeText(caption.text, caption.fontSize), centre)->setKerning(caption.kerning);
    }
}

} // namespace

void SpinButton::showFace(SpinState state) {
    if (const auto face = std::ranges::find(kFaces, state, &Face::state); face != kFaces.end()) {
        removeChildren();
        setPicture(face->picture);
        addCaption(*this, face->first);
        addCaption(*this, face->second);
    }
}

} // namespace lumora

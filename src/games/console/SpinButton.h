#pragma once

#include "engine/ui/Button.h"

namespace lumora {

enum class SpinState {
    Ready = 0,
    Spinning = 1, ///< Has no face of its own.
    Auto = 2,
    Free = 3,
    DoubleXp = 4,
    DoubleWin = 5,
};

class SpinButton : public engine::Button {
public:
    /// A state without a face leaves the one that is shown.
    void showFace(SpinState state);
};

} // namespace lumora

#pragma once

#include "engine/scene/Node.h"

namespace lumora {

/// The starry backdrop and the logo of the loading and login screens.
void addTitleArt(engine::Node& layer);

/// Those two are most of the first frame's work, which can be done while the window opens.
void decodeTitleArtAhead();

/// The middle of the line below the logo, where those screens put their text or their buttons.
[[nodiscard]] engine::Vec2 belowTitleArt();

} // namespace lumora

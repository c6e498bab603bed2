#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora {

// Chips that fly to the top bar's chip icon, at BaseProfileLayer::chipsTarget(), and land there with a halo. Points are
// in the host's space.

inline constexpr engine::Seconds kChipInterval{0.1};

/// Along a curve with these control points. Returns the chip.
engine::Node* flyChip(engine::Node& host, engine::Vec2 start, engine::Vec2 firstControl, engine::Vec2 secondControl,
                      engine::Vec2 target);
/// In a wide S across the screen.
void swoopChip(engine::Node& host, engine::Vec2 start, engine::Vec2 target);

/// Calls `sendChips` at every kChipInterval for 1.4 s, with the clinking from 0.2 s on, and then `onEnd`. A host has
/// one shower at a time. The clinking goes on until the caller stops it.
void showerChips(engine::Node& host, std::function<void()> sendChips, std::function<void()> onEnd);

void startClinking();
/// Once the last chips have nearly landed. This stops every looping effect.
void stopClinkingSoon(engine::Node& host);

/// Pops the amount up in the host's centre; `done` follows when it has faded, after 2.5 s.
void showAwardedAmount(engine::Node& host, int amount, std::function<void()> done = {});

} // namespace lumora

#pragma once

#include "arena/table/PhaseQueue.h"
#include "engine/scene/Node.h"

namespace lumora {

enum class ChipFlow { ToBanker, FromBanker };

/// Streams coins over the stage, along those of the transfers that go the given way, with never more in the air than a
/// full table sends. Without any such transfer it is done at once.
/// Whoever clears the stage meanwhile must also stop the looping effects.
void playCoinFlights(engine::Node& stage, const RefList<ChipTransfer>& transfers, ChipFlow flow, const PhaseDone& done);

} // namespace lumora

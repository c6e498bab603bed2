#pragma once

#include "core/ui/MessageBox.h"

namespace lumora {

class BaseProfileLayer;

/// Says that the chips do not cover the bet, and offers the store beside the scene's own way out. The bar, which must
/// be the host's, shows the new balance once the store has closed.
void showChipsLowBox(engine::Node& host, BaseProfileLayer& bar, BoxButton wayOut);

} // namespace lumora

#pragma once

#include "hall/bar/BaseProfileLayer.h"

namespace lumora {

/// Opens the special offer, but only after a start from scratch or a login, and while the offer lasts.
void openOfferIfDue(engine::Node& host, BaseProfileLayer& bar);

} // namespace lumora

#pragma once

#include "core/net/Json.h"

namespace lumora {

/// The hall's reply: the profile, the login award and the offer go into the account, the banners and the machines into
/// the DataManager.
void takeHallList(const Json& detail);

void takeArenaList(const Json& detail);

} // namespace lumora

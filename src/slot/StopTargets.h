#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace lumora {

/// From the index of a reel to the ids of the symbols that it is to stop on, bottom row first.
using StopTargets = std::map<int, std::vector<int>>;

/// Reads a server's `showResult`, such as "1,2,3;4,4,4;51,5,6;2,2,2;53,1,1". It takes any text: what is no number
/// becomes an id that no symbol has, so SlotMachine::canStopOn() is the one check that is needed.
[[nodiscard]] StopTargets parseShowResult(std::string_view text);

} // namespace lumora

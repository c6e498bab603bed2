#pragma once

#include <array>

namespace rules {

// Normal symbols are numbered from 1; these three follow in every machine.
inline constexpr int kWildId = 51;
inline constexpr int kBonusId = 52;
inline constexpr int kScatterId = 53;

inline constexpr int kShortestPayingRun = 3;

/// What runs of 3, 4 and 5 of one symbol pay, as multiples of the bet per line.
using Pays = std::array<int, 3>;

// One entry for each normal symbol, from symbol 1.
inline constexpr std::array kSixSymbolPays{
    Pays{2, 5, 20}, Pays{2, 5, 20}, Pays{2, 5, 20}, Pays{5, 10, 40}, Pays{10, 30, 100}, Pays{10, 30, 100},
};
inline constexpr std::array kEightSymbolPays{
    Pays{2, 5, 20},  Pays{2, 5, 20},  Pays{2, 5, 20},    Pays{2, 5, 10},
    Pays{5, 10, 40}, Pays{5, 10, 40}, Pays{10, 30, 100}, Pays{10, 30, 100},
};
inline constexpr std::array kTenSymbolPays{
    Pays{2, 5, 20},  Pays{2, 5, 20},    Pays{2, 5, 20},    Pays{4, 10, 40},   Pays{4, 10, 40},
    Pays{4, 10, 40}, Pays{10, 30, 100}, Pays{10, 30, 100}, Pays{10, 30, 100}, Pays{20, 50, 200},
};

/// Every pay table ends with a row for five wilds. A run of wilds alone has no symbol, so that row never pays and
/// the help pages must not promise it.
inline constexpr int kFiveWildsMultiple = 200;

} // namespace rules

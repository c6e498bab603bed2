#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "slot/model/SlotSpriteDescription.h"

namespace lumora {

enum class SlotPayLineTagSide { Left = 0 };

class SlotPayLine : public engine::Object {
    LUMORA_PROPERTY(int, id, Id);
    LUMORA_PROPERTY(std::vector<int>, routes, Routes); ///< The row on each reel from the left; 0 is the bottom row.
    LUMORA_PROPERTY(SlotPayLineTagSide, tagSide, TagSide);
    LUMORA_PROPERTY(float, tagOffsetY, TagOffsetY);

    [[nodiscard]] static SlotPayLine* create(int id, std::vector<int> routes, float tagOffsetY);
    [[nodiscard]] int getRoutePointCount() const { return static_cast<int>(_routes.size()); }
};

/// A run of exactly `count` of one symbol, from the first reel on, pays `payout` times the bet per line.
class SlotPayout : public engine::Object {
    LUMORA_PROPERTY(int, slotSpriteId, SlotSpriteId);
    LUMORA_PROPERTY(int, count, Count);
    LUMORA_PROPERTY(bool, withMaxBet, WithMaxBet);
    LUMORA_PROPERTY(int, payout, Payout);

    [[nodiscard]] static SlotPayout* create(int slotSpriteId, int count, bool withMaxBet, int payout);
};

/// What one spin is played for.
struct Stake {
    int betPerLine = 0;
    int payLineCount = 0;

    [[nodiscard]] int total() const;
};

inline constexpr int kNoLimit = -1;

/// How often a special symbol may turn up among the random ones. A negative limit is none.
struct SymbolLimits {
    int chance = 0;            ///< In percent.
    int perReel = kNoLimit;    ///< On one strip.
    int perMachine = kNoLimit; ///< Once the reels to its left show this many, a reel gets no more.
    int reels = kNoLimit;      ///< Likewise once this many of them show any.
};

class SlotPayTable : public Model<SlotPayTable> {
    LUMORA_PROPERTY(int, betPerLine, BetPerLine);
    LUMORA_PROPERTY(int, betStepPerLine, BetStepPerLine); ///< A factor, to be set before the bet is stepped.
    LUMORA_PROPERTY(int, minimumBetPerLine, MinimumBetPerLine);
    LUMORA_PROPERTY(int, maximumBetPerLine, MaximumBetPerLine);
    LUMORA_PROPERTY(int, payLineCount, PayLineCount); ///< The first so many of the lines play.
    LUMORA_PROPERTY(int, maximumPayLineCount, MaximumPayLineCount);
    LUMORA_PROPERTY(RefList<SlotPayout>, payout, Payout); ///< The first row that matches pays.
    LUMORA_PROPERTY(RefList<SlotPayLine>, payLines, PayLines);
    LUMORA_PROPERTY(std::vector<engine::Color>, payLineColors, PayLineColors); ///< One for each line.

    LUMORA_PROPERTY(int, wildChance, WildChance, 5);
    LUMORA_PROPERTY(int, wildLimitPerReel, WildLimitPerReel, 2);
    LUMORA_PROPERTY(int, wildLimitPerMachine, WildLimitPerMachine, kNoLimit);
    LUMORA_PROPERTY(int, wildReelLimit, WildReelLimit, 4);
    LUMORA_PROPERTY(int, bonusChance, BonusChance, 5);
    LUMORA_PROPERTY(int, bonusLimitPerReel, BonusLimitPerReel, 1);
    LUMORA_PROPERTY(int, bonusLimitPerMachine, BonusLimitPerMachine, 3);
    LUMORA_PROPERTY(int, bonusReelLimit, BonusReelLimit, kNoLimit);
    LUMORA_PROPERTY(int, scatterChance, ScatterChance, 0);
    LUMORA_PROPERTY(int, scatterLimitPerReel, ScatterLimitPerReel, 1);
    LUMORA_PROPERTY(int, scatterLimitPerMachine, ScatterLimitPerMachine, 3);
    LUMORA_PROPERTY(int, scatterReelLimit, ScatterReelLimit, kNoLimit);

    [[nodiscard]] Stake stake() const { return {_betPerLine, _payLineCount}; }
    [[nodiscard]] SymbolLimits limitsOf(SlotSpriteType type) const;

    // Each step stays within its bounds and returns the new value.
    int addBetPerLine();
    int reduceBetPerLine();
    int addBetPerLineToMax();
    int addPayLineCount();
    int reducePayLineCount();
    int addPayLineCountToMax();
};

} // namespace lumora

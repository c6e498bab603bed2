/*
 * Builds the rows of the pay table, steps the bet and the line count within their bounds, and
 * gathers each special type's limits into one value.
 */
#include "slot/model/SlotPayTable.h"

#include <algorithm>

#include "core/platform/CommonHelper.h"

namespace lumora {

SlotPayLine* SlotPayLine::create(int id, std::vector<int> routes, float tagOffsetY) {
    auto* line = engine::make<SlotPayLine>();
    line->setId(id);
    line->setRoutes(std::move(routes));
    line->setTagOffsetY(tagOffsetY);
    return line;
}

SlotPayout* SlotPayout::create(int slotSpriteId, int count, bool withMaxBet, int payout) {
    auto* row = engine::make<SlotPayout>();
    row->setSlotSpriteId(slotSpriteId);
    row->setCount(count);
    row->setWithMaxBet(withMaxBet);
    row->setPayout(payout);
    return row;
}

int Stake::total() const {
    // The product is taken in 64 bits, since two ints could overflow before saturate() sees the
    // result.
    return CommonHelper::saturate(std::int64_t{betPerLine} * payLineCount);
}

SymbolLimits SlotPayTable::limitsOf(SlotSpriteType type) const {
    switch (type) {
    case SlotSpriteType::Wild: return {_wildChance, _wildLimitPerReel, _wildLimitPerMachine, _wildReelLimit};
    case SlotSpriteType::Bonus: return {_bonusChance, _bonusLimitPerReel, _bonusLimitPerMachine, _bonusReelLimit};
    case SlotSpriteType::Scatter:
        return {_scatterChance, _scatterLimitPerReel, _scatterLimitPerMachine, _scatterReelLimit};
    case SlotSpriteType::Normal: break;
    }
    // A normal symbol gets a chance of 0 and no limits.
    return {};
}

int SlotPayTable::addBetPerLine() {
    // Comparing with the quotient avoids a product that could overflow. With a maximum of 100 and
    // a factor of 10, a bet of 5 becomes 50, while 10 goes straight to the maximum.
    const bool hasRoom = _betPerLine < _maximumBetPerLine / _betStepPerLine;
    return _betPerLine = hasRoom ? _betPerLine * _betStepPerLine : _maximumBetPerLine;
}

int SlotPayTable::reduceBetPerLine() {
    // A step up that hit the maximum is not always undone: with a maximum of 50 and a factor of
    // 10, 7 goes to 50 and then back to 5.
    return _betPerLine = std::max(_betPerLine / _betStepPerLine, _minimumBetPerLine);
}

int SlotPayTable::addBetPerLineToMax() {
    return _betPerLine = _maximumBetPerLine;
}

int SlotPayTable::addPayLineCount() {
    return _payLineCount = std::min(_payLineCount + 1, _maximumPayLineCount);
}

int SlotPayTable::reducePayLineCount() {
    return _payLineCount = std::max(_payLineCount - 1, 1);
}

int SlotPayTable::addPayLineCountToMax() {
    return _payLineCount = _maximumPayLineCount;
}

} // namespace lumora

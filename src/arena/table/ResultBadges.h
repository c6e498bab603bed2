#pragma once

#include "arena/table/Seating.h"

namespace lumora {

/// What the spins have won, as shown in the table's window: first the own win alone, later a badge for each player.
class ResultBadges : public engine::Node {
public:
    explicit ResultBadges(engine::Rect window) : _window(window) {}

    /// Over the reels, in place of whatever was shown.
    void showOwnWin(int win);
    /// Lays the badges out one after the other, and returns how long that takes. Without an own win there are none.
    engine::Seconds deal(bool hasOwnBadge, const Seating::Cards& cards);
    void clear();

private:
    void _dealOwn(engine::Seconds wait);
    void _dealTo(const ArenaSlotCompanionLayer& card, engine::Seconds wait);
    [[nodiscard]] engine::Vec2 _restingPoint(const ArenaSlotCompanionLayer& card, const engine::Node& badge) const;

    engine::Rect _window;
    engine::Label* _ownWinLabel = nullptr;
};

} // namespace lumora

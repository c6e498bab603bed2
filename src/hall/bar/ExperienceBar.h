#pragma once

#include <deque>

#include "engine/nodes/ProgressNode.h"
#include "engine/text/Label.h"
#include "hall/levels/LevelupDialogLayer.h"

namespace lumora {

/// The top bar's XP pill, with the level badge on its left end. Each rise in level gives one fill and one card, which
/// shows that rise's awards whatever spins have followed. A rise whose card has not opened when the bar leaves the
/// stage, as when the player leaves a machine while its reels still turn, opens its card on the account's next bar.
class ExperienceBar : public engine::Node {
public:
    bool init() override;

    /// A rise that is still filling, or still to fill, goes on to its card. One that an earlier bar left opens its card
    /// at once.
    void jumpToAccount();
    void fillToAccount();

    /// The badge's lower-left corner, in the parent's space.
    [[nodiscard]] engine::Vec2 badgeCorner() const { return frame().origin + _badge->frame().origin; }

protected:
    void onExit() override;

private:
    void _noteRise();
    void _takeLeftRises();
    void _playFill();
    void _celebrateRise();
    void _showLevel(int level);
    [[nodiscard]] engine::Action _fillTo(float percent) const;

    engine::ProgressNode* _fill = nullptr;
    engine::Node* _badge = nullptr;
    engine::Label* _levelLabel = nullptr;
    int _lastLevel = 0;     ///< The last card's, the first one shown, or the last of the rises that wait.
    bool _hasLevel = false; ///< Whether _lastLevel is the account's yet, or the one the bar was built with.
    std::string _accountId; ///< Whose level and rises these are.
    float _targetPercent = 0;
    std::deque<LevelUp> _rises;
};

} // namespace lumora

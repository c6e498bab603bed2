#pragma once

#include <string_view>

#include "core/ui/DialogBaseLayer.h"
#include "engine/text/Label.h"

namespace lumora {

/// A level, and what reaching it brings.
struct LevelUp {
    int level = 0;
    int awardChip = 0;
    int awardCoin = 0;
    int unlockSlotId = 0;

    /// The current account's last rise.
    [[nodiscard]] static LevelUp ofAccount();

    [[nodiscard]] bool unlocksMachine() const { return unlockSlotId > 0; }
};

/// What the level-up card and the next-level card have in common. "OK" or a touch outside closes it.
class LevelCard : public DialogBaseLayer {
public:
    bool init() override;

protected:
    void _addTitle(std::string_view title, float x);
    /// The emblem stands at `loneEmblemY` in the middle, or in the corner when a machine takes the middle.
    void _addPrizes(const LevelUp& rise, float loneEmblemY);
    /// A line of the card's message, its top `fromTop` below the panel's.
    engine::Label* _addMessage(std::string_view text, float fontSize, float fromTop);

private:
    void _addMachine(int slotId);
    void _addAward(int amount, engine::Color color, float right);
};

} // namespace lumora

#pragma once

#include "arena/overlays/RoundOverlay.h"

namespace lumora {

/// "GAME START" over a shield and two trumpets, for 1.5 s. Touches pass through it.
class ArenaSlotStartLayer : public RoundOverlay {
public:
    [[nodiscard]] static ArenaSlotStartLayer* create() { return engine::make<ArenaSlotStartLayer>(); }

    ArenaSlotStartLayer();
    bool init() override;

protected:
    void _playOpenAction() override;
    void _playCloseAction() override;

private:
    /// `side` is -1 for the left and 1 for the right.
    void _addTrumpet(std::string_view picture, float side);
    /// Moves both words half their way across the screen, in opposite directions.
    void _slideWords(engine::Ease ease);

    engine::Node* _gameWord = nullptr;
    engine::Node* _startWord = nullptr;
};

} // namespace lumora

#pragma once

#include "core/ui/DialogBaseLayer.h"

namespace lumora {

/// Congratulates on the last season's rank and what it earned. It only shows the numbers and changes no balance.
class ArenaAwardsLayer : public DialogBaseLayer {
public:
    [[nodiscard]] static ArenaAwardsLayer* createWithInfo(int rank, int chip, int coin) {
        return engine::make<ArenaAwardsLayer>(rank, chip, coin);
    }

    ArenaAwardsLayer(int rank, int chip, int coin) : _rank(rank), _chip(chip), _coin(coin) {}
    bool init() override;

private:
    void _addTitle();
    void _addMessage(const engine::Node& panel);
    void _addEarnings(const engine::Node& band);

    int _rank;
    int _chip;
    int _coin;
};

} // namespace lumora

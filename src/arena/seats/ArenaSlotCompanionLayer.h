#pragma once

#include "arena/seats/ArenaSeat.h"
#include "core/model/Player.h"
#include "core/ui/AvatarView.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

/// Where another player's seat stands round the reel window. Those above it are wide, those beside it tall.
enum class SeatDirection { TopLeft, TopRight, Left, Right };

/// The seat card of another player. It starts empty and dimmed.
class ArenaSlotCompanionLayer : public ArenaSeat {
public:
    [[nodiscard]] static ArenaSlotCompanionLayer* create() { return engine::make<ArenaSlotCompanionLayer>(); }

    /// Builds the card and takes its size.
    void initLayer(SeatDirection direction);
    [[nodiscard]] SeatDirection getSeatDirection() const { return _direction; }

    void sitPlayer(Player* player);
    /// Dims the seat, but leaves isEnable() as it is.
    void leavePlayer();
    [[nodiscard]] bool hasPlayer() const override { return _player != nullptr; }

    /// For a new round. The player stays.
    void reset();
    /// Whether the player takes part in the round; one who only watches is dimmed.
    void setEnable(bool isEnabled);
    [[nodiscard]] bool isEnable() const { return _isEnabled; }

    /// Turns the mini machine, unless its spin of this round has already stopped.
    void spin();
    void spinStop();
    /// The mini machine's point in the scene, once the table has slid in.
    [[nodiscard]] engine::Vec2 miniSlotPoint() const { return position() + _miniSlot->position(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override { return _card->contains(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;

    void _paintBankerFrame(bool isShown) override;
    void _onFlagDropped(engine::Node& flag) override;

private:
    [[nodiscard]] bool _isWide() const { return _direction < SeatDirection::Left; }
    void _addPortrait();
    void _addMiniSlotAndChips();
    void _showFittings(bool areShown);

    SeatDirection _direction = SeatDirection::TopLeft;
    engine::Ref<Player> _player;
    bool _isEnabled = false;

    engine::Sprite* _card = nullptr;
    engine::Node* _ring = nullptr;
    AvatarView* _avatar = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Node* _levelBadge = nullptr;
    engine::Node* _miniSlot = nullptr;
    engine::Node* _chipIcon = nullptr;
    engine::Node* _doneMark = nullptr;
};

} // namespace lumora

#pragma once

#include <string>

#include "arena/seats/ArenaSeat.h"
#include "core/model/SceneId.h"
#include "engine/ui/Button.h"
#include "games/console/Portrait.h"

namespace lumora {

/// The player's own seat: a strip along the table's bottom edge, with the SPIN button and a line about the round.
class ArenaSlotConsoleLayer : public ArenaSeat {
public:
    [[nodiscard]] static ArenaSlotConsoleLayer* create(SceneId id) { return engine::make<ArenaSlotConsoleLayer>(id); }

    explicit ArenaSlotConsoleLayer(SceneId id) : _id(id) {}
    void initLayer();

    [[nodiscard]] bool hasPlayer() const override { return true; }
    /// The table gives it its handler.
    [[nodiscard]] engine::Button* getSpinBtn() const { return _spinBtn; }

    /// Shows the account's chips and level, and the total bet.
    void refresh(int totalBet);
    /// For a new round, which the player either plays or watches.
    void reset(bool isPlaying);
    /// Only the look of the SPIN button: it takes presses either way.
    void setEnabled(bool isEnabled);

    void showInfo(const std::string& text);
    void clearInfo() { showInfo(""); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void _paintBankerFrame(bool isShown) override;
    void _onFlagDropped(engine::Node& flag) override;

private:
    void _addSpinButton();
    void _addPortrait();
    void _addChipsBox();
    void _addTotalBetAndHelp();
    void _addInfoLine();
    void _pointAtHelpOnce(const engine::Node& helpIcon);
    void _openHelp();

    SceneId _id;
    engine::Button* _spinBtn = nullptr;
    engine::Sprite* _avatarPanel = nullptr;
    Portrait* _portrait = nullptr;
    engine::Label* _totalBetLabel = nullptr;
    engine::Label* _infoLabel = nullptr;
    engine::Rect _helpArea;
    engine::Node* _helpArrow = nullptr;
};

} // namespace lumora

#pragma once

// The scene of a single-player machine: a background, the machine, the top bar and the console, all from one row of
// the rules. The scene lays them out and hears the player. A spin's way to the server and back is SpinRoad's, and what
// is left of a bonus is BonusCounters'.

#include "core/model/SceneId.h"
#include "core/net/HttpSubject.h"
#include "games/scene/HoldGesture.h"
#include "games/scene/SlideTransition.h"
#include "games/scene/SpinRoad.h"
#include "slot/MachineSetup.h"

namespace lumora {

class SlotScene : public engine::Layer, public HttpObserver {
public:
    bool init() override;

    /// Turns auto-spin off and leaves for the hall, even in the middle of a spin, which then finishes as before.
    void backAction();
    void payTableAction();
    /// Starts no spin once the player has asked to leave.
    void spinAction();

    void OnNotify(const std::string& /*tag*/, const engine::HttpResponse& response) override { _road.take(response); }

protected:
    explicit SlotScene(SceneId id) : _id(id) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

private:
    void _addMachine();
    void _addTopBar();
    void _addConsole();
    void _bindStakeButtons();
    void _bindSpinButton();
    void _addReels();
    void _showStake();
    void _onSlotBonus(const BonusHit& hit);

    SceneId _id;
    const rules::Machine& _row = *rules::findMachine(toNumber(_id));

    engine::Ref<engine::Layer> _slotContainer = engine::make<engine::Layer>();
    engine::Ref<SlotMachine> _slotMachine = buildMachine(_row);
    engine::Ref<BaseProfileLayer> _profileLayer = BaseProfileLayer::create();
    engine::Ref<SlotConsoleLayer> _consoleLayer = SlotConsoleLayer::create();

    SlideTransition _transition{*_profileLayer, *_consoleLayer, *_slotContainer};
    HoldGesture _spinGesture{*this};
    BonusCounters _counters{*this, *_slotMachine, *_consoleLayer, _row.faceVariant};
    SpinRoad _road{*this, *_slotMachine, *_profileLayer, *_consoleLayer, _counters};
};

template <SceneId id>
class SlotSceneOf final : public SlotScene {
    static_assert(isSinglePlayerMachine(id));

public:
    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<SlotSceneOf>()); }

    SlotSceneOf() : SlotScene(id) {}
};

using ClassicSlotScene = SlotSceneOf<SceneId::ClassicSlot>;
using AllUpSlotScene = SlotSceneOf<SceneId::AllUpSlot>;
using DisorderSlotScene = SlotSceneOf<SceneId::DisorderSlot>;
using StartTogetherSlotScene = SlotSceneOf<SceneId::StartTogetherSlot>;

} // namespace lumora

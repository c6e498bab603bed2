/*
 * Puts a machine's scene together and turns touches, clicks and the back key into actions. init()
 * builds the machine, the bar and the console and binds their buttons; onEnter() slides them in,
 * and the reels are added when the slide is over. The SPIN and bet-max buttons both start spins
 * through spinAction(), which does nothing once the scene is leaving. A bonus comes back from
 * SpinRoad through _onSlotBonus(), and quitting after a network error takes the same way out as
 * the back button.
 */
#include "games/scene/SlotScene.h"

#include "core/platform/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "games/bonus/BonusLayer.h"
#include "games/help/PayTableDialogLayer.h"
#include "hall/loading/LoadingScene.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Vec2 kMachineRise{0, 7};

} // namespace

bool SlotScene::init() {
    HttpSubject::getInstance()->AddHttpObserver(this);
    add(Sprite::fromFile(backgroundOf(_row)), size().center());
    _addMachine();
    _addTopBar();
    _addConsole();
    setTouchMode(TouchMode::Swallow);
    return true;
}

void SlotScene::backAction() {
    _counters.disableAutoSpin(); // Its next try would come during the slide, and charge a spin that nobody sees.
    _spinGesture.endPress();     // So would a hold that is still building up.
    _transition.slideOut([this] { leaveFor(_id, SceneId::Hall, true); });
}

void SlotScene::spinAction() {
    if (!_transition.isLeaving()) {
        _slotMachine->spinWithTarget();
    }
}

void SlotScene::payTableAction() {
    add(PayTableDialogLayer::createWithId(_id), kDialogZ);
}

void SlotScene::onEnter() {
    AudioManager::getInstance()->playBackgroundMusic(_row.music, true);
    _profileLayer->refresh();
    _transition.slideIn([this] { _addReels(); });
}

void SlotScene::onExit() {
    stopSceneSounds();
}

bool SlotScene::onTouchBegan(const Touch& touch) {
    const bool isOnWinPanel = _consoleLayer->getWinPanel()->contains(touch.location);
    if (isOnWinPanel) {
        debugLog("touch on bottom middle");
    }
    return isOnWinPanel;
}

void SlotScene::onTouchEnded(const Touch& touch) {
    // Tested again because the finger may have left the panel since the touch began, and then no
    // help opens.
    if (_consoleLayer->getWinPanel()->contains(touch.location)) {
        payTableAction();
    }
}

void SlotScene::onKeyReleased(Key key) {
    if (key == Key::Back) {
        backAction();
    }
}

void SlotScene::_addMachine() {
    // One screen to the right, from where the slide-in fetches it. The slide moves the container,
    // so the machine keeps its place inside.
    add(_slotContainer.get(), {width(), 0});
    _slotContainer->add(_slotMachine.get(), size().center() - _slotMachine->size().center() + kMachineRise);
    _road.open(_row.id,
               {.onBonus = [this](const BonusHit& hit) { _onSlotBonus(hit); }, .onQuit = [this] { backAction(); }});
}

void SlotScene::_addTopBar() {
    _profileLayer->initLayer(false);
    _profileLayer->addBackBtn();
    onClick(*_profileLayer->getBackBtn(), [this] { backAction(); });
    add(_profileLayer.get());
}

void SlotScene::_addConsole() {
    _consoleLayer->initLayer();
    _showStake();
    _bindStakeButtons();
    _bindSpinButton();
    add(_consoleLayer.get());
}

void SlotScene::_bindStakeButtons() {
    const auto bindStep = [this](Widget* button, int (SlotMachine::*step)(), bool showsLines) {
        // The step and the flag are captured by value, since the click comes after this function
        // has returned. What a step returns is not used: _showStake() reads the stake back from
        // the machine.
        onClick(*button, [this, step, showsLines] {
            std::invoke(step, *_slotMachine);
            _showStake();
            if (showsLines) {
                _slotMachine->showPayLines();
            }
        });
    };
    bindStep(_consoleLayer->getAddLineBtn(), &SlotMachine::addPayLineCount, true);
    bindStep(_consoleLayer->getReduceLineBtn(), &SlotMachine::reducePayLineCount, true);
    bindStep(_consoleLayer->getAddBetBtn(), &SlotMachine::addBetPerLine, false);
    bindStep(_consoleLayer->getReduceBetBtn(), &SlotMachine::reduceBetPerLine, false);
    onClick(*_consoleLayer->getBetMaxBtn(), [this] {
        if (_transition.isLeaving()) {
            return; // Its spin would not start, and a stake that nobody plays need not change.
        }
        // The stake must be at its maximum before the spin starts, as the funds check, the charge
        // and the request all read it from the machine.
        _slotMachine->setBetMax();
        _showStake();
        spinAction();
    });
}

void SlotScene::_bindSpinButton() {
    // Asked twice in a press: at its start, where a running auto-spin rules out a hold, and at a
    // tap, which then stops the auto-spin instead of starting a spin.
    const auto isManual = [this] { return !_slotMachine->getAutoSpin(); };
    const auto spinOrStop = [this, isManual] { isManual() ? spinAction() : _road.stopAutoSpin(); };
    const auto startAutoSpin = [this] {
        _counters.enableAutoSpin();
        spinAction();
    };
    _spinGesture.watch(*_consoleLayer->getSpinBtn(),
                       {.mayHold = isManual, .onTap = spinOrStop, .onHold = startAutoSpin});
}

/// The scene enters again when one that was pushed over it is popped, and has its reels by then.
void SlotScene::_addReels() {
    for (auto count = std::ssize(_slotMachine->getReels()); count < rules::kReelCount; ++count) {
        _slotMachine->addReel();
    }
}

void SlotScene::_showStake() {
    _consoleLayer->refresh(_slotMachine->getPayLineCount(), _slotMachine->getBetPerLine(), _slotMachine->getTotalBet(),
                           SlotConsoleLayer::kUnchanged);
}

void SlotScene::_onSlotBonus(const BonusHit& hit) {
    if (!hit.isMiniGame) {
        _counters.award(hit);
        return;
    }
    _spinGesture.endPress(); // Or a finger that is still on SPIN would start the reels behind the boxes.
    _road.stopAutoSpin();
    // What the player draws in the layer is ignored, and the hit from the server's reply is
    // awarded. It is captured as a copy, because SpinRoad overwrites the one behind this reference
    // with a later reply.
    add(BonusLayer::create())->setOnCloseCallbackFunc([this, hit](BonusAward /*drawn*/) { _counters.award(hit); });
}

} // namespace lumora

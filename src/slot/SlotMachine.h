#pragma once

// The machine that every slot scene drives. The server decides each spin; the machine shows it.
//
// A scene starts a spin, sends its request from the start hook, and hands the answer to setStopTargets(). The reels
// roll until then, and stop on exactly those symbols. The hooks follow in this order: stop, once for each step of a
// cascade and then finally; win; bonus. Then the machine is idle again. When no usable answer comes, forceStop() ends
// the spin on random symbols, without any hook and without a next auto-spin.

#include <functional>

#include "slot/StopTargets.h"
#include "slot/model/SlotWin.h"
#include "slot/reel/ReelSequencer.h"
#include "slot/reel/SlotReel.h"
#include "slot/win/Cascade.h"
#include "slot/win/LineDisplay.h"

namespace lumora {

enum class SpinStart { Refused = 0, Busy = 1, Started = 2 };

class SlotMachine : public engine::Layer {
    // Both of these, and the size, must be set before the first reel is added.
    LUMORA_PROPERTY(engine::Ref<SlotMachineConfiguration>, slotConfiguration, SlotConfiguration);
    LUMORA_PROPERTY(engine::Ref<SlotPayTable>, slotPayTable, SlotPayTable);
    LUMORA_PROPERTY(engine::Ref<SlotWin>, slotWin, SlotWin, SlotWin::create());
    LUMORA_PROPERTY(bool, isBriefWinAnimation, IsBriefWinAnimation); ///< Its own win grades in place of the win hook.
    LUMORA_PROPERTY(bool, isTopWinLine, IsTopWinLine);               ///< Win lines over the symbols, not behind them.

    using Done = std::function<void()>;

    /// Seeds lrand48() from the time of day.
    bool init() override;

    /// Asked before anything changes; false refuses the spin.
    void onSlotStart(std::function<bool()> hook) { _onSlotStart = std::move(hook); }
    /// A cascade reports each step's payout, and 0 finally.
    void onSlotStop(std::function<void(int payout, bool isFinal)> hook) { _onSlotStop = std::move(hook); }
    /// Presents the win, even one of 0. The machine stays busy until `done` is called; that of an earlier spin does
    /// nothing.
    void onSlotWin(std::function<void(const Done& done)> hook) { _onSlotWin = std::move(hook); }
    /// Ends a spin whose targets came with the bonus flag.
    void onSlotBonus(std::function<void()> hook) { _onSlotBonus = std::move(hook); }

    /// To the right of the others, with its symbols dropping in.
    void addReel();
    [[nodiscard]] const RefList<SlotReel>& getReels() const { return _reels; }

    /// No spin, cascade or win presentation runs.
    [[nodiscard]] bool isIdle() const { return _phase == Phase::Idle; }
    /// The reels roll until setStopTargets() or forceStop().
    SpinStart spinWithTarget() { return _start(true); }
    /// The reels stop by themselves, on random symbols.
    SpinStart spin() { return _start(false); }

    /// Whether the targets name a known symbol for each row of each reel, and nothing more.
    [[nodiscard]] bool canStopOn(const StopTargets& targets) const;
    /// Targets that it cannot stop on end the spin as forceStop() does. Any are ignored that come outside a spin,
    /// after forceStop(), or once the reels have begun to stop.
    void setStopTargets(StopTargets targets, int payout, bool bonus);
    /// Does nothing once the reels are at rest.
    void forceStop();

    [[nodiscard]] bool getAutoSpin() const { return _autoSpin; }
    /// Turning it on takes effect at the end of a spin. Turning it off also calls off the spin that was due.
    void setAutoSpin(bool autoSpin);

    // The stake of the next spin. Each step returns the new value.
    [[nodiscard]] int getBetPerLine() const { return _slotPayTable->getBetPerLine(); }
    [[nodiscard]] int getPayLineCount() const { return _slotPayTable->getPayLineCount(); }
    [[nodiscard]] int getTotalBet() const { return _slotPayTable->stake().total(); }
    int addBetPerLine() { return _slotPayTable->addBetPerLine(); }
    int reduceBetPerLine() { return _slotPayTable->reduceBetPerLine(); }
    int addPayLineCount() { return _slotPayTable->addPayLineCount(); }
    int reducePayLineCount() { return _slotPayTable->reducePayLineCount(); }
    /// The highest bet on all lines.
    void setBetMax();

    /// The lines that play, for two seconds, in place of whatever else is shown. Auto-spin goes on as after the win
    /// lines that they cut short.
    void showPayLines();
    /// Takes every line and glow away. A spin or a cascade goes on.
    void stopAnimation();

private:
    enum class Phase { Idle, Spinning, Cascading, Presenting };

    [[nodiscard]] engine::Node& _window();

    SpinStart _start(bool withTarget);
    void _onReelsStopped();
    [[nodiscard]] bool _continueCascade();
    [[nodiscard]] int _checkWinLines();
    void _checkBonus();
    void _reportCascadeStep(int payout);
    void _presentWin(int lastPayout);
    void _showWinAnimation(const Done& done);
    void _finishSpin(bool endsCascade);
    void _scheduleAutoSpin();

    RefList<SlotReel> _reels;
    ReelSequencer _sequencer{*this};
    LineDisplay _lines{*this, [this] { _scheduleAutoSpin(); }};
    Cascade _cascade{*this, _lines};

    std::function<bool()> _onSlotStart;
    std::function<void(int, bool)> _onSlotStop;
    std::function<void(const Done&)> _onSlotWin;
    std::function<void()> _onSlotBonus;

    Phase _phase = Phase::Idle;
    unsigned _spinNumber = 0; ///< Counts the spins, so that the `done` of one cannot end another.
    bool _autoSpin = false;
    bool _spinsWithTarget = false; ///< How the latest spin was started, which is how auto-spin starts the next.
    Stake _stake;                  ///< Of the current spin; the player can change the table's during a cascade.
    int _targetPayout = 0;
    bool _targetBonus = false;
};

} // namespace lumora

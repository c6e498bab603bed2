#pragma once

// The way of one spin between the machine, the server and the account.
//
// The bet leaves the account when the reels start. The reply sets the account to the server's values at once, but the
// top bar shows them only with the win. From the start to the final stop the stake cannot be changed. A spin that is
// refused, or whose reply is of no use, stops on random symbols, and its bet stays deducted until the next reply.

#include <functional>

#include "core/ui/ApiClient.h"
#include "games/bonus/BonusCounters.h"
#include "games/scene/WinCelebration.h"

namespace lumora {

class SpinRoad {
public:
    struct Hooks {
        std::function<void(const BonusHit&)> onBonus; ///< After the win of a spin that hit one.
        std::function<void()> onQuit;                 ///< The player has given up after a network error.
    };

    SpinRoad(engine::Node& stage, SlotMachine& machine, BaseProfileLayer& bar, SlotConsoleLayer& console,
             BonusCounters& counters)
        : _stage(stage), _machine(machine), _bar(bar), _console(console), _counters(counters) {}

    /// From now on every spin of the machine takes this road.
    void open(int machineId, Hooks hooks);
    /// Acts on the reply to its own request, and on no other.
    void take(const engine::HttpResponse& response) { _api.take(response); }

    /// Also hands the stake back to the player, unless a spin or a bonus still holds it.
    void stopAutoSpin();

private:
    [[nodiscard]] bool _onSlotStart();
    void _payForSpin();
    void _spinRequest();
    void _takeResult(const Json& detail);
    void _giveUpSpin(const std::string& reason);
    void _onSlotStop(int payout, bool isFinal);
    void _showWin(int win);
    void _setAwaitsStop(bool awaits);

    engine::Node& _stage;
    SlotMachine& _machine;
    BaseProfileLayer& _bar;
    SlotConsoleLayer& _console;
    BonusCounters& _counters;
    WinCelebration _celebration{_stage, _bar, _console};
    ApiClient _api{_stage};

    int _machineId = 0;
    Hooks _hooks;
    bool _awaitsStop = false;
    int _spinWin = 0;
    BonusHit _hit;
};

} // namespace lumora

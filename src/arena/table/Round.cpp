/*
 * Server frames are stored in the round's result, the seats and the own turn as soon as they
 * arrive, and most of them also queue phases. Playing a phase later reads that stored state and
 * starts a show, which calls back when it is over. Because a frame can overtake the show, the spin
 * phase checks what has already arrived before it sets anything rolling. Temporary nodes and
 * delays go onto the stage, so that clearing it cuts a round short.
 */
#include "arena/table/Round.h"

#include "arena/overlays/ArenaSlotStartLayer.h"
#include "arena/overlays/ResultOverlays.h"
#include "arena/table/BankerRoulette.h"
#include "arena/table/CoinFlights.h"
#include "core/model/DataManager.h"
#include "core/platform/AudioManager.h"
#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "hall/levels/LevelupDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Seconds kMachineFadeTime = 1s;
constexpr Seconds kGameResultTime = 0.5s;

// The order matters: the badges come before the verdict, and the banker collects before paying
// out. Ready comes last and has no show in play().
constexpr std::array kClosingPhases{
    PVPGamePhase::ShowSpinResult,           PVPGamePhase::ShowGameResultLayer,
    PVPGamePhase::ShowChipTransferToBanker, PVPGamePhase::ShowChipTransferFromBanker,
    PVPGamePhase::ShowGameResult,           PVPGamePhase::Ready,
};

} // namespace

Round::Round(Node& stage, TableLayer& table, Seating& seating, PhaseQueue& queue, std::function<void()> onChipsLow)
    : _stage(stage),
      _table(table),
      _seating(seating),
      _console(seating.console()),
      _queue(queue),
      _ownSpin(stage, table, _console, std::move(onChipsLow)) {}

void Round::take(const frames::RoundStatus& status) {
    _gameResult->setPlayerGameStatus(status.ownStatus);
    for (const auto& seat : status.others) {
        if (ArenaSlotCompanionLayer* card = _seating.cardOf(seat.index)) {
            card->setEnable(seat.status == kPlayingStatus);
        }
    }
    // Cleared when the status arrives and not when Start plays, since by then spin results of the
    // new round may already be in the set.
    _cardsThatHaveSpun.clear();
    _queue.add(PVPGamePhase::Start);
}

void Round::take(const frames::BankerChosen& banker) {
    _gameResult->setBankerIndex(banker.index);
    _queue.add(PVPGamePhase::SelectBanker);
    _queue.add(PVPGamePhase::Spin);
}

void Round::take(const frames::SpinResult& spin) {
    // The own result is recognised by player id, the others by seat index.
    if (CommonHelper::parseInt(currentAccount().getId()) == spin.playerId) {
        _takeOwnSpin(spin);
    } else if (ArenaSlotCompanionLayer* card = _seating.cardOf(spin.index); card && card->hasPlayer()) {
        card->spinStop();
        if (spin.level) {
            card->showLevel(*spin.level);
        }
        card->setCurrentSpinResult(spin.win);
        // Remembered for the spin phase: a card whose result came early would otherwise be set
        // spinning after its stop had already passed.
        _cardsThatHaveSpun.insert(card);
    }
}

void Round::take(const frames::RoundOver& outcome) {
    _gameResult->setChipTransfers(_transfersOf(outcome));
    _gameResult->setPlayerGameResult(outcome.results);
    for (const PVPGamePhase phase : kClosingPhases) {
        _queue.add(phase);
    }
    // Ends a turn that still lacks a result. If the turn has yet to begin, the spin phase sees the
    // closing phases in the queue and skips it.
    _ownSpin.stopWaiting();
}

void Round::play(PVPGamePhase phase, const PhaseDone& done) {
    switch (phase) {
    case PVPGamePhase::Start: return _pvpGamePhaseStart(done);
    case PVPGamePhase::SelectBanker: return _pvpGamePhaseSelectBanker(done);
    case PVPGamePhase::Spin: return _pvpGamePhaseWaitForSpin(done);
    case PVPGamePhase::ShowSpinResult: return _pvpGamePhaseShowSpinResult(done);
    case PVPGamePhase::ShowGameResultLayer: return _pvpGamePhaseShowGameResultLayer(done);
    case PVPGamePhase::ShowChipTransferToBanker:
        return playCoinFlights(_stage, _gameResult->getChipTransfers(), ChipFlow::ToBanker, done);
    case PVPGamePhase::ShowChipTransferFromBanker:
        return playCoinFlights(_stage, _gameResult->getChipTransfers(), ChipFlow::FromBanker, done);
    case PVPGamePhase::ShowGameResult: return _pvpGamePhaseShowGameResult(done);
    default: return done();
    }
}

void Round::abandon() {
    // Has to be asked before the queue is emptied, as the queued phase is what tells that the
    // balance is still to be taken.
    if (_queue.holds(PVPGamePhase::ShowGameResult)) {
        _takeBalance();
    }
    _queue.clear();
    _ownSpin.abandon();
    // The delays that would report a phase done run on the stage itself, so removing its children
    // would not end them.
    _stage.stopActions();
    _stage.removeChildren();
    // The coin stream stops its looping sound by an action of its own, which is gone with the
    // stage's children.
    AudioManager::getInstance()->stopAllLoopEffects();
}

void Round::_takeOwnSpin(const frames::SpinResult& spin) {
    _ownSpin.takeResult(spin.showResult, spin.win);
    Account& account = currentAccount();
    const int level = spin.level.value_or(account.getLevel());
    // Compared before the account takes the new level. From 4 to 5 the dialog opens; a frame
    // without a level falls back to 4 and opens none.
    const bool hasRisen = account.getLevel() < level;
    account.setLevel(level);
    account.setExp(spin.xp.value_or(account.getExp()));
    account.setNextExp(spin.nextXp.value_or(account.getNextExp()));
    account.setAwardChip(spin.awardChip);
    account.setAwardCoin(spin.awardCoin);
    account.setUnlockSlotId(spin.unlockMachineId);
    if (hasRisen) {
        rootLayer().add(LevelupDialogLayer::create(), kDialogZ);
    }
    _console.showLevel(level);
}

RefList<ChipTransfer> Round::_transfersOf(const frames::RoundOver& outcome) const {
    RefList<ChipTransfer> transfers;
    for (const auto& payment : outcome.payments) {
        const ArenaSeat* player = _seating.seatOf(payment.playerIndex);
        const ArenaSeat* banker = _seating.seatOf(payment.bankerIndex);
        if (player && banker) {
            ChipTransfer* transfer = transfers.emplace_back(ChipTransfer::create());
            // The points always run from player to banker, and the sign of the chips gives the
            // direction: with -50 the coins fly from the banker to the player. A payment with an
            // unknown seat is left out.
            transfer->setFromPosition(player->chipPoint());
            transfer->setToPosition(banker->chipPoint());
            transfer->setChip(payment.chips);
        }
    }
    return transfers;
}

void Round::_showOverlay(RoundOverlay* overlay, const PhaseDone& done) {
    _stage.add(overlay)->onClose(done);
}

void Round::_pvpGamePhaseStart(const PhaseDone& done) {
    _console.reset(_gameResult->isPlaying());
    for (ArenaSlotCompanionLayer* card : _seating.cards()) {
        card->reset();
    }
    _table.badges().clear();
    _table.machine().forceStop();
    // The previous round's badges were dealt over a faded machine, so it has to be brought back.
    _table.machine().run(fadeIn(kMachineFadeTime));
    _showOverlay(ArenaSlotStartLayer::create(), done);
    playSound("sound-arena-gamestart.mp3");
}

void Round::_pvpGamePhaseSelectBanker(const PhaseDone& done) {
    _console.showInfo("Choosing a Banker...");
    _stage.add(make<BankerRoulette>(_seating, *_gameResult, done));
}

void Round::_pvpGamePhaseWaitForSpin(const PhaseDone& done) {
    for (ArenaSlotCompanionLayer* card : _seating.cards()) {
        if (isPlaying(*card)) {
            _cardsThatHaveSpun.contains(card) ? card->spinStop() : card->spin();
        }
    }
    // True when the round's end overtook this phase. No result will follow then, so a turn would
    // have nothing to wait for.
    const bool isRoundOver = _queue.holds(PVPGamePhase::ShowSpinResult);
    isRoundOver ? done() : _ownSpin.beginTurn(done);
}

void Round::_pvpGamePhaseShowSpinResult(const PhaseDone& done) {
    _table.machine().stopAnimation();
    // The fade lasts one second, just as long as the wait before the first badge.
    _table.machine().run(fadeOut(kMachineFadeTime));
    _stage.run(sequence(delay(_table.badges().deal(_gameResult->isPlaying(), _seating.cards())), call(done)));
}

void Round::_pvpGamePhaseShowGameResultLayer(const PhaseDone& done) {
    const PlayerGameResult* own = _ownResult();
    // Without an own record the net is 0, which leads to the draw.
    if (const int net = own ? own->getGameResult() : 0; net > 0) {
        _console.showInfo("You WIN!!!");
        _showOverlay(ArenaSlotWinLayer::create(), done);
    } else if (net < 0) {
        _console.showInfo("You Lose");
        _showOverlay(ArenaSlotLoseLayer::create(), done);
    } else {
        _console.showInfo("Draw~");
        _showOverlay(ArenaSlotDrawLayer::create(), done);
    }
}

void Round::_pvpGamePhaseShowGameResult(const PhaseDone& done) {
    // Comes first, because the own seat below shows the account's chips.
    _takeBalance();
    for (const PlayerGameResult* result : _gameResult->getPlayerGameResult()) {
        ArenaSeat* seat = _seating.seatOf(result->getIndex());
        if (!seat || !seat->hasPlayer()) {
            continue;
        }
        // The own seat shows the account's balance, which stays as it was where the server left it out.
        const bool isOwn = _seating.isOwn(result->getIndex());
        // Tests whether there is a value, not whether it is above zero, so a balance of 0 is shown
        // too.
        if (const std::optional<int> chips = isOwn ? currentAccount().getChip() : result->getChip()) {
            seat->showChips(*chips);
        }
        seat->showGameResult(result->getGameResult());
    }
    _stage.run(sequence(delay(kGameResultTime), call(done)));
}

const PlayerGameResult* Round::_ownResult() const {
    for (const PlayerGameResult* result : _gameResult->getPlayerGameResult()) {
        if (_seating.isOwn(result->getIndex())) {
            return result;
        }
    }
    return nullptr;
}

void Round::_takeBalance() {
    // A missing record or balance leaves the account as it was.
    if (const PlayerGameResult* own = _ownResult(); own && own->getChip()) {
        currentAccount().setChip(*own->getChip());
    }
}

} // namespace lumora

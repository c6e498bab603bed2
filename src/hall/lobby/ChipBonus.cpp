/*
 * Shows whether a chip bonus can be collected and fetches it on demand. The state is not stored
 * but derived from the account's collection count and next timestamp, and _refreshBonusStatus()
 * brings labels, picture, glow and timer in line with it. While waiting, a timer updates the
 * countdown each frame and refreshes the whole once time is up. collectBonus() sends the request,
 * and _takeBonus() writes the reply to the account before it refreshes and starts the effects.
 */
#include "hall/lobby/ChipBonus.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "core/platform/AudioManager.h"
#include "core/platform/CommonHelper.h"
#include "engine/nodes/Particles.h"
#include "hall/bar/ChipFlight.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kCollections = 4;
constexpr Size kPlaque{285, 89};
constexpr const char* kCountdownTimer = "countdown";

enum class BonusState { Ready, Waiting, Exhausted };

std::int64_t secondsToWait() {
    return currentAccount().getNextBonusTimestamp() - unixTime();
}

BonusState bonusState() {
    const int collected = currentAccount().getBonusCollectTimes();
    // The count is tested first, so after four collections the timestamp no longer matters, and
    // with none the bonus is ready whatever the timestamp says.
    if (collected >= kCollections) {
        return BonusState::Exhausted;
    }
    return collected > 0 && secondsToWait() > 0 ? BonusState::Waiting : BonusState::Ready;
}

} // namespace

bool ChipBonus::init() {
    setPicture("button-middle1.png");
    const Vec2 center = size().center();
    _caption = add(makeText("SPECIAL BONUS IN", 22, colors::kBlue, anchors::kTop), {center.x, height() - 15});
    _countdown = add(makeText("00:00:00", 26, colors::kOrange), center - Vec2(0, 10));
    _title = add(makeText("", 26, colors::kBlue), center + Vec2(0, 5));
    _progress = add(Sprite::fromFile("bonus-bg.png"));
    _progress->setPosition({center.x, _progress->height() / 2 + 5});
    _refreshBonusStatus();
    return true;
}

bool ChipBonus::isOnPlaque(Vec2 scenePoint) const {
    // The plaque sits at the middle of the lower edge: in a picture 845 wide it spans 280 to 565.
    return Rect({(width() - kPlaque.width) / 2, 0}, kPlaque).contains(toLocal(scenePoint));
}

void ChipBonus::_refreshBonusStatus() {
    // The cap keeps the picture's number within 1 to 4, even if the account reports more.
    const int collected = std::min(currentAccount().getBonusCollectTimes(), kCollections);
    _progress->setPicture(collected > 0 ? fmt::format("bonus-up-{}.png", collected) : "bonus-bg.png");

    const BonusState state = bonusState();
    const bool isWaiting = state == BonusState::Waiting;
    _caption->setVisible(isWaiting);
    _countdown->setVisible(isWaiting);
    _title->setVisible(!isWaiting);
    _title->setText(state == BonusState::Exhausted ? "BONUS RECEIVED" : "SPECIAL BONUS");
    _showGlow(state == BonusState::Ready);
    if (isWaiting) {
        everyFrame(kCountdownTimer, [this] { _bonusCountDown(); });
        // Fills in the label at once instead of a frame later. Should the wait end just here, this
        // refreshes again, finds the state no longer waiting and cancels the timer.
        _bonusCountDown();
    } else {
        cancelTimer(kCountdownTimer);
    }
}

void ChipBonus::_bonusCountDown() {
    if (const std::int64_t seconds = secondsToWait(); seconds > 0) {
        _countdown->setText(CommonHelper::formatTimeLeft(seconds));
    } else {
        _refreshBonusStatus();
    }
}

void ChipBonus::_showGlow(bool isShown) {
    // Refreshes may repeat the same state, so a glow is added only when there is none.
    if (isShown && !_glow) {
        _glow = add(Particles::fromFile("blueGalaxy.plist"), size().center(), -1);
    } else if (!isShown && _glow) {
        std::exchange(_glow, nullptr)->remove();
    }
}

void ChipBonus::collectBonus() {
    if (_isCollecting || bonusState() != BonusState::Ready) {
        return;
    }
    _isCollecting = true;
    playSound("sound-dailybonus.mp3");
    _api.send({
        .endpoint = "user/acceptDailyBonus",
        .onReply = [this](const ApiReply&) { _isCollecting = false; },
        .onSuccess = [this](const Json& detail) { _takeBonus(detail); },
        .errorBox{.otherButton = BoxButton{"CANCEL"}},
        .retry = [this] { collectBonus(); },
    });
}

void ChipBonus::_takeBonus(const Json& detail) {
    Account& account = currentAccount();
    // The account has the new chips from here on, but the bar shows them only when the shower's
    // callback calls refreshChip().
    takeChips(detail);
    account.setBonusCollectTimes(detail["acceptCount"].asInt(account.getBonusCollectTimes()));
    account.setNextBonusTimestamp(detail["nextAcceptTimestamp"].asInt(account.getNextBonusTimestamp()));
    _refreshBonusStatus();

    const auto sendChip = [this] { swoopChip(_hall, position(), _bar.chipsTarget()); };
    showerChips(_hall, sendChip, [this] {
        _bar.refreshChip();
        stopClinkingSoon(_hall);
    });
    showAwardedAmount(_hall, detail["awardChipCount"].asInt());
    // A second loop, beside the shower's own. The reply may come while a Facebook binding lies over the hall, which
    // has then already stopped its sounds, so the loop waits for the hall as the shower does.
    _hall.run(call(startClinking));
}

} // namespace lumora

/*
 * Shows the seven days of the bonus with their awards, and collects today's. _collect() locks the
 * button and sends the request; a reply that brings the award updates the account and starts the
 * chips flying. The dialog closes at once when there is no bar to fly to, and otherwise through
 * the callback of the amount shown.
 */
#include "hall/award/DailyBonusDialogLayer.h"

#include <fmt/core.h>

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "core/platform/AudioManager.h"
#include "hall/bar/BaseProfileLayer.h"
#include "hall/bar/ChipFlight.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kDayCount = 7;
constexpr Color kStampYellow{255, 255, 0};

int today() {
    return currentAccount().getDailyBonusContinueDays();
}

bool hasCell(int day) {
    return day >= 1 && day <= kDayCount;
}

/// 0 for a day that the server did not list.
int awardOf(int day) {
    // Days count from 1 and the list from 0: with five items, day 5 reads item 4 and day 6 gives
    // 0.
    const auto items = currentAccount().getDailyBonusItems();
    return hasCell(day) && day <= std::ssize(items) ? items[static_cast<std::size_t>(day - 1)]->getCount() : 0;
}

std::string dayNode(int day, std::string_view part) {
    return fmt::format("day_{}_{}", day, part);
}

} // namespace

bool DailyBonusDialogLayer::init() {
    ObserverDialog::init();
    _collectButton = _bindButton("collectBtn", [this] { _collect(); });
    for (int day = 1; day <= kDayCount; ++day) {
        _root->get<Label>(dayNode(day, "bonus_count"))->setText(std::to_string(awardOf(day)));
        if (day < today()) {
            _stampReceived(day);
        }
    }
    return true;
}

void DailyBonusDialogLayer::_stampReceived(int day) {
    auto* cell = _root->get<ImageWidget>(dayNode(day, "bg"));
    cell->setPicture("daily-bonus-bg2.png");
    Label* stamp = _root->add(makeText("RECEIVED", 20, kStampYellow), {cell->right() - 35, cell->bottom() + 15});
    stamp->setOutline(kBlack, 2);
    stamp->setKerning(-2);
    stamp->setRotation(-15);
}

void DailyBonusDialogLayer::_collect() {
    const auto allowAnotherTry = [this](const ApiReply& reply) {
        using enum ApiReply::Outcome;
        // After any other outcome the button stays locked, so that an award already granted is not
        // asked for again.
        _collectButton->setEnabled(reply.outcome == NetworkError || reply.outcome == Refused);
    };
    const auto takeAward = [this](const Json& detail) {
        takeChips(detail);
        currentAccount().setDailyBonusIsReceive(1);
        _collectAnimation();
    };
    _collectButton->setEnabled(false);
    _submit({
        .endpoint = "user/receiveLoginAward",
        .onReply = allowAnotherTry,
        .onSuccess = takeAward,
        .retry = [this] { _collect(); },
    });
}

void DailyBonusDialogLayer::_collectAnimation() {
    playSound("sound-dailybonus.mp3");
    if (!_baseProfileLayer) {
        close();
        return;
    }
    _areChipsFlying = true;
    const auto sendChip = [this] { _showChipAwardAnimation(); };
    showerChips(*this, sendChip, [this] { _stopClinking(); });
    if (const int amount = awardOf(today()); amount > 0) {
        showAwardedAmount(*this, amount, [this] { close(); });
    }
}

void DailyBonusDialogLayer::_showChipAwardAnimation() {
    // A day count outside 1 to 7 has no cell, so the chips start from the button instead.
    const Node* source = hasCell(today()) ? _root->get(dayNode(today(), "bonus")) : _collectButton;
    swoopChip(*this, _content->position() + source->position(), _baseProfileLayer->chipsTarget());
}

void DailyBonusDialogLayer::_stopClinking() {
    // Stops the sounds once per shower. Without the flag, a call while no chips fly would silence
    // loops that belong to others.
    if (std::exchange(_areChipsFlying, false)) {
        AudioManager::getInstance()->stopAllLoopEffects();
    }
}

} // namespace lumora

#include "hall/bar/ExperienceBar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/model/DataManager.h"
#include "core/ui/Kit.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kFull = 100;
constexpr float kBehindBadge = 18; ///< Percent.
constexpr Seconds kTimePerPercent = 0.05s;

float percentOf(const Account& account) {
    if (account.getNextExp() <= 0) {
        return kFull;
    }
    const float share = static_cast<float>(account.getExp()) / static_cast<float>(account.getNextExp());
    return std::lerp(kBehindBadge, kFull, std::clamp(share, 0.0f, 1.0f));
}

/// The rises whose bar left the stage before their cards opened, for the next bar of the same account.
struct LeftRises {
    std::string accountId;
    std::deque<LevelUp> rises;
};

LeftRises& leftRises() {
    static LeftRises left;
    return left;
}

} // namespace

bool ExperienceBar::init() {
    Node* pill = add(Sprite::fromFile("experience-bar-bg.png"));
    setSize(pill->size());
    setAnchor(anchors::kCenter);
    pill->setPosition(size().center());
    _fill = add(make<ProgressNode>(ProgressNode::Kind::Bar, "experience-bar.png"), size().center());
    _badge = add(Sprite::fromFile("level.png"), {0, height() / 2});
    _levelLabel = add(makeText("0", 32), _badge->position());
    _levelLabel->setRotation(10);
    _levelLabel->setMaxWidth(_badge->width() * 2 / 3);
    return true;
}

void ExperienceBar::jumpToAccount() {
    _targetPercent = percentOf(currentAccount());
    // Only the first jump takes the level as known. A later rise is shown at once, but still has its fill and card.
    if (!std::exchange(_hasLevel, true)) {
        _lastLevel = currentAccount().getLevel();
        _accountId = currentAccount().getId();
    }
    const bool isFilling = !_rises.empty();
    _takeLeftRises();
    if (!isFilling) {
        _showLevel(currentAccount().getLevel());
        _fill->stopActions();
        _fill->setPercent(_rises.empty() ? _targetPercent : kFull); // A left rise has had its fill.
        if (!_rises.empty()) {
            _playFill();
        }
    }
}

void ExperienceBar::fillToAccount() {
    const Account& account = currentAccount();
    debugLog("refreshLevel - %s - %d - %f - %ld - %ld", _levelLabel->text().c_str(), account.getLevel(),
             _fill->percent(), long{account.getExp()}, long{account.getNextExp()});
    _noteRise();
    _targetPercent = percentOf(account);
    _playFill();
}

void ExperienceBar::onExit() {
    if (!_hasLevel) {
        return;
    }
    _noteRise();          // A reply may have raised the level while its reels still turned.
    _fill->stopActions(); // The cards are the next bar's now.
    leftRises() = {_accountId, std::exchange(_rises, {})};
}

void ExperienceBar::_noteRise() {
    const Account& account = currentAccount();
    if (account.getLevel() > std::exchange(_lastLevel, account.getLevel())) {
        _rises.push_back(LevelUp::ofAccount());
    }
}

/// Those of another account are dropped.
void ExperienceBar::_takeLeftRises() {
    LeftRises& left = leftRises();
    if (left.accountId == _accountId) {
        std::ranges::move(left.rises, std::back_inserter(_rises));
    }
    left.rises.clear();
}

void ExperienceBar::_playFill() {
    _fill->stopActions();
    if (_rises.empty()) {
        _showLevel(_lastLevel);
        _fill->run(_fillTo(_targetPercent));
    } else {
        _fill->run(sequence(_fillTo(kFull), call([this] { _celebrateRise(); })));
    }
}

void ExperienceBar::_celebrateRise() {
    _showLevel(_rises.front().level);
    rootLayer().add(LevelupDialogLayer::create(_rises.front()), kDialogZ);
    _rises.pop_front();
    _fill->setPercent(0);
    _playFill();
}

void ExperienceBar::_showLevel(int level) {
    _levelLabel->setText(std::to_string(level));
}

Action ExperienceBar::_fillTo(float percent) const {
    return progressTo(std::max(percent - _fill->percent(), 0.0f) * kTimePerPercent, percent);
}

} // namespace lumora

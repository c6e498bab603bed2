/*
 * Draws what a round shows on a seat: the texts, the banker's marks and the floating gain or loss.
 * A subclass must first create both labels and fill _markPlaces, which are used here unchecked.
 * The banker calls then go back into the subclass, which paints its own frame and reacts to the
 * flag.
 */
#include "arena/seats/ArenaSeat.h"

#include <fmt/core.h>

#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Color kLevelYellow{252, 254, 3};
constexpr float kFlagStartScale = 10;
constexpr Vec2 kResultRise{0, 20};
constexpr float kResultGapUnderTag = 4;

// Zero counts as a gain, and the sign is always written: 250 reads "+250", 0 reads "+0" and -40
// reads "-40". The opacity cascades so that the amount fades with its badge.
Node* makeResultBadge(int result) {
    constexpr float kPadding = 8;
    const bool isLoss = result < 0;
    Sprite* badge = Sprite::fromFile(isLoss ? "N-01-bg.png" : "N-02-bg.png");
    Label* amount = Label::bitmap(fmt::format("{:+}", result), isLoss ? "N-01-export.fnt" : "N-02-export.fnt");
    amount->setMaxWidth(badge->width() - 2 * kPadding);
    badge->add(amount, badge->size().center());
    badge->setCascadesOpacity(true);
    return badge;
}

} // namespace

void ArenaSeat::showChips(long chips) {
    _chipsLabel->setText(CommonHelper::formatCurrency(chips));
}

void ArenaSeat::showLevel(int level) {
    _levelLabel->setText(fmt::format("Lv{}", level));
}

void ArenaSeat::showBankerFrame(bool isShown) {
    _isShowBankerFrame = isShown;
    _paintBankerFrame(isShown);
}

void ArenaSeat::showBankerFlag(bool isShown) {
    if (_bankerFlag) {
        // The old flag goes before a new one is made, so showing it twice repeats the drop and
        // leaves one flag.
        std::exchange(_bankerFlag, nullptr)->remove();
    }
    if (!isShown) {
        return;
    }
    _bankerFlag = add(Sprite::fromFile("Banker.png"), _markPlaces.flag + _markPlaces.flagApproach);
    _bankerFlag->setScale(kFlagStartScale);
    _bankerFlag->setOpacity(0);
    _bankerFlag->run(together(fadeIn(0.2s), scaleTo(0.15s, 1), moveTo(0.15s, _markPlaces.flag)));
    // Called as the drop starts, not when it lands.
    _onFlagDropped(*_bankerFlag);
}

void ArenaSeat::showBanker(bool isShown) {
    showBankerFrame(isShown);
    showBankerFlag(isShown);
}

void ArenaSeat::showGameResult(int result) {
    Node* badge = add(makeResultBadge(result), _markPlaces.result);
    badge->setAnchor(_markPlaces.resultAnchor);
    badge->setOpacity(0);
    badge->run(sequence(together(fadeIn(0.8s), moveBy(0.5s, kResultRise)), delay(2s), fadeOut(0.8s), removeSelf()));
}

// With the tag's bottom at 100 the result starts at 100 - 4 - 20 = 76 and rises 20 to rest at 96,
// 4 below the tag.
Vec2 ArenaSeat::_resultStartUnder(const Node& tag, float x) {
    return {x, tag.bottom() - kResultGapUnderTag - kResultRise.y};
}

Label* ArenaSeat::_makeLevelLabel(const Node& tag) {
    Label* label = makeText("", 20, kLevelYellow);
    label->setMaxWidth(tag.width() - 8);
    label->setPosition(tag.position());
    return label;
}

} // namespace lumora

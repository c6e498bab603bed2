#include "hall/login/AccountConfirmDialogLayer.h"

#include "core/platform/CommonHelper.h"
#include "core/ui/AvatarView.h"
#include "core/ui/Kit.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

struct AccountConfirmDialogLayer::Balance {
    std::string_view caption;
    std::string_view icon;
    Color color;
};

namespace {

constexpr Size kCardSize{650, 450};
constexpr Size kInnerSize{kCardSize.width - 50, kCardSize.height - 105};
constexpr float kStripHeight = 98;
/// The portrait and the chips stand this far left of the middle, the name and the coins as far right.
constexpr float kColumnX = kInnerSize.width * 3 / 16;
constexpr float kNameWidth = 320;
constexpr float kLevelWidth = 42;
constexpr float kButtonWidth = 192;
constexpr Color kQuestionYellow{238, 252, 69};
constexpr Color kNameViolet{50, 1, 102};

} // namespace

bool AccountConfirmDialogLayer::init() {
    DialogBaseLayer::init();
    _background = _content->add(makeOuterPanel(kCardSize));
    const Node* inner =
        _content->add(makeInnerPanel(kInnerSize), {0, _background->bottom() + 20 + kInnerSize.height / 2});
    _strip = _content->add(makeBand({kInnerSize.width, kStripHeight}), {0, inner->bottom() + kStripHeight / 2});
    _addHeading();

    Node* ring = _content->add(Sprite::fromFile("ring-2.png"));
    ring->setPosition({-kColumnX, inner->y() + ring->height() / 2 + 10});
    _addPortrait(*ring);
    _content->add(makeText(_player->getName(), 35, kNameViolet), {kColumnX, ring->y()})->setMaxWidth(kNameWidth);

    _addBalance({"CHIPS", "silver-big.png", colors::kChipGrey}, _player->getChip(), -kColumnX);
    _addBalance({"COINS", "gold-big.png", colors::kCoinBrown}, _player->getCoin(), kColumnX);
    _addButton("Yes", -_strip->width() / 4, _yesCallback);
    _addButton("No", _strip->width() / 4, _noCallback);
    return true;
}

void AccountConfirmDialogLayer::_addHeading() {
    const Node* title = _content->add(makeTitle("WELCOME BACK"), {0, _background->top() - 10});
    Label* question = _content->add(makeText("IS THIS YOU?", 35, kQuestionYellow, anchors::kTop), {0, title->bottom()});
    question->setKerning(-5);
    question->setOutline(kBlack, 2);
}

void AccountConfirmDialogLayer::_addPortrait(const Node& ring) {
    Label* level = _content->add(makeText(std::to_string(_player->getLevel()), 25), ring.position() + Vec2{25, 50});
    level->setRotation(23);
    level->setMaxWidth(kLevelWidth);
    _content->add(AvatarView::create(AvatarView::kRound), ring.position() - Vec2{1.5f, 19})
        ->fetch(_player->getAvatar(), "_fetchPlayerDetail");
}

void AccountConfirmDialogLayer::_addBalance(const Balance& balance, int amount, float x) {
    constexpr float kGap = 5;
    Label* caption = _content->add(makeText(balance.caption, 30, balance.color, anchors::kTop));
    caption->setPosition({x, _strip->top() + kGap + caption->height()});
    const Vec2 corner{caption->right(), caption->top()};
    _content->add(makeText(CommonHelper::formatCurrency(amount), 30, balance.color, anchors::kBottomRight), corner);
    _content->add(Sprite::fromFile(balance.icon), corner + Vec2{kGap, 0})->setAnchor(anchors::kLeft);
}

/// `callback` is one of the card's own, which are set after it has been built.
void AccountConfirmDialogLayer::_addButton(std::string_view title, float x, const std::function<void()>& callback) {
    const auto answer = [this, &callback] {
        if (callback) {
            callback();
        }
        close();
    };
    _content->add(makeCardButton(title, kButtonWidth, answer), {x, _strip->y()});
}

} // namespace lumora

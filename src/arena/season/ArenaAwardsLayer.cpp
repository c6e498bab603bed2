/*
 * Lays out the award card from the outside in. The panels come first, because the message, the
 * earnings, the title and the button are all placed from their edges. Texts and icons are measured
 * before they are positioned, so that rows of varying width stay centred or follow one another
 * without overlapping.
 */
#include "arena/season/ArenaAwardsLayer.h"

#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kCardSize{560, 400};
constexpr Size kInnerSize{510, 310};
constexpr Size kBandSize{kInnerSize.width, 112};
constexpr Size kMessageSize{480, 138};
constexpr float kEdgeInset = 10;

constexpr Color kLime{153, 255, 1};
constexpr Color kRankOrange{255, 102, 4};
constexpr Color kPlum{85, 2, 85};

Label* makeShadowed(std::string_view text, float fontSize, Color color) {
    Label* label = makeText(text, fontSize, color);
    label->setShadow(kBlack, {1, -2});
    return label;
}

/// An amount over its caption, with its icon to the right, from `start` on. Returns where it ends.
float addEarning(Node& parent, Vec2 start, int amount, const char* caption, const char* icon, Color color) {
    constexpr float kGapBefore = 20;
    // With a start at 100 and a caption 120 wide, the caption is centred on 180 and ends at 240.
    // An icon 50 wide then spans 245 to 295, and 295 is returned.
    Label* captionLabel = parent.add(makeText(caption, 35, color, anchors::kTop));
    captionLabel->setPosition({start.x + kGapBefore + captionLabel->width() / 2, start.y - 1});
    // The amount is limited to little more than the caption's width, so a long number cannot run
    // into the icon.
    parent
        .add(makeText(CommonHelper::formatCurrency(amount), 35, color, anchors::kBottom),
             {captionLabel->x(), start.y + 1})
        ->setMaxWidth(captionLabel->width() + 8);
    Node* picture = parent.add(Sprite::fromFile(icon));
    picture->setPosition({captionLabel->right() + 5 + picture->width() / 2, start.y});
    return picture->right();
}

} // namespace

bool ArenaAwardsLayer::init() {
    DialogBaseLayer::init();
    _background = _content->add(makeOuterPanel(kCardSize));
    const Node* inner = _content->add(makeInnerPanel(kInnerSize));
    // The band rests on the lower edge of the inner panel. With that panel centred on 0, its
    // bottom is -155, so the band is centred on -99 and its top is -43. The message panel above is
    // then centred on 56.
    const Node* band = _content->add(makeBand(kBandSize), {0, inner->bottom() + kBandSize.height / 2});
    _addMessage(*_content->add(NineSlice::create("rule-bg-purple.png", {14, 15, 20, 52}, kMessageSize),
                               {0, band->top() + 30 + kMessageSize.height / 2}));
    _addEarnings(*band);
    _addTitle();
    _content->add(makeDialogButton("OK", 128, [this] { close(); }), {0, _background->bottom() + kEdgeInset});
    setCloseOnTouched(true);
    return true;
}

void ArenaAwardsLayer::_addTitle() {
    Node* trophy = _content->add(Sprite::fromFile("trophy.png"));
    // Trophy and title are centred as a pair. With widths of 60 and 200, the title is centred on
    // 30 and the trophy on -100, so together they span -130 to 130.
    const Node* title = _content->add(makeTitle("AWARDS"), {trophy->width() / 2, _background->top() - kEdgeInset});
    trophy->setPosition({title->left() - trophy->width() / 2, title->y()});
}

void ArenaAwardsLayer::_addMessage(const Node& panel) {
    const float lineOffset = panel.height() * 3 / 16;
    _content->add(makeShadowed("Congratulations!", 37, kWhite), {0, panel.y() + lineOffset});

    Label* caption = _content->add(makeShadowed("Your rank is: ", 40, kLime));
    Label* rank = _content->add(makeShadowed(std::to_string(_rank), 40, kRankOrange));
    // The limit must be set before the two labels are placed, since both positions depend on the
    // final width of the rank.
    rank->setMaxWidth(panel.width() - caption->width() - 2 * kEdgeInset);
    // A caption 250 wide and a rank 50 wide are centred on -25 and 125, so the line spans -150 to
    // 150.
    caption->setPosition({-rank->width() / 2, panel.y() - lineOffset});
    rank->setPosition({caption->right() + rank->width() / 2, caption->y()});
}

void ArenaAwardsLayer::_addEarnings(const Node& band) {
    Label* you = _content->add(makeText("You", 33, kPlum, anchors::kBottom));
    you->setPosition({band.left() + 15 + you->width() / 2, band.y()});
    // Both words share one position. The anchors put the first above that line and the second
    // below it.
    const Label* earn = _content->add(makeText("earn", 33, kPlum, anchors::kTop), you->position());

    // The chips go first, because the coins start where the chips end.
    const float chipsEnd =
        addEarning(*_content, {earn->right(), band.y()}, _chip, "CHIPS", "silver-big.png", colors::kChipGrey);
    addEarning(*_content, {chipsEnd, band.y()}, _coin, "COINS", "gold-big.png", colors::kCoinBrown);
}

} // namespace lumora

/*
 * Lays out a profile card around the middle of _content, with y growing upwards. Each piece is
 * placed from the edges of an earlier one, so the order in _build() matters: the portrait needs
 * the inner panel, the rows need the portrait's frame, and _addButton() needs the strip.
 */
#include "hall/profile/ProfileCard.h"

#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kCardSize{450, 400};
// 400 by 335: it leaves 25 at either side, 20 below and 45 above, where the title is.
constexpr Size kInnerSize{kCardSize.width - 50, kCardSize.height - 65};
constexpr float kStripHeight = 98;
constexpr float kFrameInset = 30;
constexpr float kColumnGap = 20;
constexpr float kRowGap = 10;
constexpr float kTextGap = 5;
constexpr Color kNamePurple{122, 24, 194};

} // namespace

// Has to run before a derived class adds buttons or uses _avatar, _nameLabel or _likes, which are
// null until then.
void ProfileCard::_build(const Facts& facts) {
    _background = _content->add(makeOuterPanel(kCardSize));
    const Node* inner =
        _content->add(makeInnerPanel(kInnerSize), {0, _background->bottom() + 20 + kInnerSize.height / 2});
    _strip = _content->add(makeBand({kInnerSize.width, kStripHeight}), {0, inner->bottom() + kStripHeight / 2});
    _content->add(makeTitle("PROFILE"), {0, _background->top() - 10});

    _addPortrait(*inner, facts.name);
    _addRow(0, "Lv-mini.png", std::to_string(facts.level));
    _addRow(1, "silver-mini.png", CommonHelper::formatCurrency(facts.chips));
    _addRow(2, "gold-mini.png", CommonHelper::formatCurrency(facts.coins));
    _likes = _addRow(3, "like.png", std::to_string(facts.likes));
    addCloseBtn();
    setCloseOnTouched(true);
}

void ProfileCard::_addButton(std::string_view title, float width, float offset, std::function<void()> action) {
    // The strip is 400 wide, so an offset of -0.25 puts the button's x at -100.
    _content->add(makeCardButton(title, width, std::move(action)), {offset * _strip->width(), _strip->y()});
}

void ProfileCard::_addPortrait(const Node& innerPanel, std::string_view name) {
    _avatarFrame = _content->add(Sprite::fromFile("profile-frame.png"));
    _avatarFrame->setPosition({innerPanel.left() + kFrameInset + _avatarFrame->width() / 2,
                               innerPanel.top() - kFrameInset - _avatarFrame->height() / 2});
    _avatar = _content->add(AvatarView::create(AvatarView::kPortrait), _avatarFrame->position());
    _nameLabel = _content->add(makeText(name, 35, kNamePurple, anchors::kTop),
                               {_avatarFrame->x(), _avatarFrame->bottom() - kTextGap});
    // A long name may pass the frame by 20 on either side, which on the right is just where the
    // rows begin.
    _nameLabel->setMaxWidth(_avatarFrame->width() + 2 * kColumnGap);
}

ProfileCard::Row ProfileCard::_addRow(int index, std::string_view icon, std::string_view figure) {
    Node* plate = _content->add(Sprite::fromFile("like-bg.png"));
    // Counts down from the frame's top. With plates 40 high the row centres would lie 20, 70, 120
    // and 170 below it.
    const float y = _avatarFrame->top() - plate->height() / 2 - static_cast<float>(index) * (plate->height() + kRowGap);
    plate->setAnchor(anchors::kLeft);
    plate->setPosition({_avatarFrame->right() + kColumnGap, y});

    const Row row{_content->add(Sprite::fromFile(icon)), _content->add(makeText(figure, 25, kBlack, anchors::kLeft))};
    // Row 0 must be added first: until then the width is 0, and an icon would be centred on its
    // plate's left edge.
    if (index == 0) {
        _iconWidth = row.icon->width();
    }
    row.icon->setPosition({plate->x() + _iconWidth / 2, y});
    row.figure->setPosition({plate->x() + _iconWidth + kTextGap, y});
    row.figure->setMaxWidth(plate->right() - row.figure->x() - kTextGap);
    return row;
}

} // namespace lumora

/*
 * Writes the missing XP from the account in init(), then asks the server about the next level when
 * the card enters the stage. The successful reply goes to _showNextLevel(), which either adds the
 * prizes and starts the opening or closes the card.
 */
#include "hall/levels/NextLevelDialogLayerEx.h"

#include "core/model/DataManager.h"

namespace lumora {

using namespace engine;

bool NextLevelDialogLayerEx::init() {
    LevelCard::init();
    _addTitle("NEXT LEVEL", 20);

    constexpr float kFromTop = 55;
    Label* more = _addMessage("more xp", 32, kFromTop);
    more->setAnchor(anchors::kLeft);
    const long missing = long{currentAccount().getNextExp()} - currentAccount().getExp();
    Label* amount = makeText(std::to_string(missing), 37, more->color(), anchors::kRight);
    amount->setMaxWidth(_background->width() / 3);
    // The two texts meet near the middle: "more xp" starts at x 0 and the figure ends at -5,
    // growing leftwards.
    _content->add(amount, more->position() - Vec2(5, 0));
    _addMessage("until the next level", 32, kFromTop + more->height());
    return true;
}

void NextLevelDialogLayerEx::onEnter() {
    _api.send({
        .endpoint = "user/nextLevelUnlock",
        .onSend = [this] { _loadingToast.show(*parent()); },
        .onReply = [this](const ApiReply&) { _loadingToast.remove(); },
        .onSuccess = [this](const Json& detail) { _showNextLevel(detail); },
        .errorBox{.otherButton = BoxButton{"CANCEL", [this] { close(); }}},
        .reportsUnreadable = true,
    });
}

void NextLevelDialogLayerEx::_showNextLevel(const Json& detail) {
    const LevelUp next{detail["unlockLevel"].asInt(), detail["awardChip"].asInt(), detail["awardCoin"].asInt(),
                       detail["unlockMachineId"].asInt()};
    // A level of 0 or less means there is none ahead. The toast goes on the parent, as this card
    // is closing.
    if (next.level <= 0) {
        close();
        showToast(*parent(), "You have reached the\nmax level!");
        return;
    }
    _addPrizes(next, 5);
    _playOpenAction();
}

} // namespace lumora

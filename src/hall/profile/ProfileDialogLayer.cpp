/*
 * Shows another player's card and sends likes and reports about them. Replies arrive as
 * broadcasts: _send() gives a call to _api, OnNotify() passes each response on to it, and the
 * call's onSuccess updates the card or shows a toast. The observer added in init() is removed as
 * the dialog closes, since its callbacks use the dialog.
 */
#include "hall/profile/ProfileDialogLayer.h"

#include "core/ui/Toasts.h"
#include "engine/action/Tweens.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kButtonWidth = 128;

} // namespace

bool ProfileDialogLayer::init() {
    ProfileCard::init();
    HttpSubject::getInstance()->AddHttpObserver(this);
    onPreClose([this] { HttpSubject::getInstance()->DelHttpObserver(this); });
    _build(_factsOf(*_player));
    _addButton("Like", kButtonWidth, -0.25f, [this] { _like(); });
    _addButton("Report", kButtonWidth, 0.25f, [this] { _confirmReport(); });
    _avatar->fetch(_player->getAvatar(), kPictureTag);
    return true;
}

void ProfileDialogLayer::OnNotify(const std::string& /*tag*/, const HttpResponse& response) {
    _api.take(response);
}

void ProfileDialogLayer::_like() {
    const auto takeLikes = [this](const Json& detail) {
        // The present count is the fallback, so a reply without a number leaves it as it was.
        _player->setLike(detail["likeCount"].asInt(_player->getLike()));
        _showLikes();
    };
    _send({.endpoint = "user/like", .body = tokenForm({{"likeUserId", _player->getId()}}), .onSuccess = takeLikes});
}

// The number changes at double size, 0.2 seconds into the 0.4, while the icon beside it swells and
// settles in step.
void ProfileDialogLayer::_showLikes() {
    const Action swell = scaleTo(0.2s, 2);
    const Action settle = scaleTo(0.2s, 1);
    _likes.icon->run(sequence(swell, settle));
    _likes.figure->run(
        sequence(swell, call([this] { _likes.figure->setText(std::to_string(_player->getLike())); }), settle));
}

void ProfileDialogLayer::_confirmReport() {
    const MessageBox question{
        .title = "CONFIRM",
        .text = "You want to send a report?",
        .buttons{{"YES", [this] { _report(); }}, {"NO"}},
        .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
        .owner = this,
        .hidesOwner = true,
    };
    // The box goes on the parent, because this card is hidden while it is open.
    showMessageBox(*parent(), question);
}

void ProfileDialogLayer::_report() {
    _send({
        .endpoint = "user/report",
        .body = tokenForm({{"reportedUserId", _player->getId()}}),
        .onSuccess = [this](const Json&) { showToast(*this, "Report has been send."); },
    });
}

// Gives likes and reports the same boxes, and replaces any that the caller has set in the call.
void ProfileDialogLayer::_send(ApiCall call) {
    call.errorBox = {.otherButton = BoxButton{"CANCEL"},
                     .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
                     .hideOwner = ErrorBox::Hide::WhenNetworkUnavailable};
    call.refusalBox = refusalNotice();
    call.showsBoxesOnParent = true;
    _api.sendForBroadcast(call);
}

} // namespace lumora

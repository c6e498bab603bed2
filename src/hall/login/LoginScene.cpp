/*
 * Offers two ways into the game, as a guest or with Facebook, which meet in _logIn(): one request,
 * whose successful reply leads through enterHall() to the hall. A Facebook login first leaves for
 * the platform and comes back through OnNotify() with a token, so the scene observes
 * FacebookSubject between onEnter() and onExit(). OnNotify() hands the token over before it calls
 * _fbLogin(), which reads it from the account.
 */
#include "hall/login/LoginScene.h"

#include "core/model/DataManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "hall/loading/LoadingScene.h"
#include "hall/loading/TitleScreen.h"
#include "hall/login/Credentials.h"

namespace lumora {

using namespace engine;

namespace {

/// From the middle of the screen to either button.
constexpr float kButtonGap = 40;
constexpr float kBadgeScale = 0.8f;
/// How far the unscaled badge reaches up into its button.
constexpr float kBadgeOverlap = 25;
constexpr float kRewardLineY = 35;

Node* makeRewardBadge() {
    Node* badge = Sprite::fromFile("login-win.png");
    badge->setScale(kBadgeScale);
    const Node* chip = badge->add(Sprite::fromFile("silver-big.png"), {badge->width() / 2, kRewardLineY});
    badge->add(makeText("50,000", 40, kWhite, anchors::kLeft), {chip->right(), kRewardLineY});
    return badge;
}

// An account that is already filled keeps its id and token, and the reply then merely opens the
// hall.
void enterHall(const Json& detail) {
    if (Account& account = currentAccount(); account.isEmpty()) {
        const Credentials credentials(detail);
        account.setId(credentials.id);
        account.setToken(credentials.token);
        DataManager::getInstance()->createAccount();
    }
    leaveFor(SceneId::Login, SceneId::Hall);
}

} // namespace

bool LoginScene::init() {
    setTouchMode(TouchMode::Swallow);
    addTitleArt(*this);
    const Vec2 middle = belowTitleArt();

    Button* facebook = add(makeButton("login-fb.png", [this] { _askFacebook(); }), middle);
    facebook->setX(middle.x - kButtonGap - facebook->width() / 2);
    Node* badge = add(makeRewardBadge());
    // The badge hangs from the button's lower edge. With a height of 100 its centre lies 25 below
    // that edge, so its top would reach 25 into the button at full size and reaches 15 at a scale
    // of 0.8.
    badge->setPosition({facebook->x(), facebook->bottom() - badge->height() / 2 + kBadgeOverlap});

    Button* guest = add(makeButton("login-guest.png", [this] { _register(); }), middle);
    guest->setX(middle.x + kButtonGap + guest->width() / 2);
    add(Sprite::fromFile("OR.png"), middle);
    return true;
}

void LoginScene::onEnter() {
    FacebookSubject::getInstance()->AddObserver(this);
}

void LoginScene::onExit() {
    FacebookSubject::getInstance()->DelObserver(this);
}

void LoginScene::onKeyReleased(Key key) {
    if (key == Key::Back) {
        _exitQuestion.toggle(*this);
    }
}

void LoginScene::_askFacebook() {
    _showLoadingToast();
    Facebook::login();
}

void LoginScene::OnNotify(int /*source*/, int /*type*/, const std::string& text) {
    // An empty text ends the wait without a login: the toast goes, nothing is sent, and both
    // buttons can be used again.
    if (text.empty()) {
        _loadingToast.fadeOut();
        return;
    }
    if (currentAccount().isEmpty()) {
        currentAccount().setFBToken(text); // Stored with the rest, once the server has named the account.
    } else {
        DataManager::getInstance()->updateAccountFbToken(text);
    }
    debugLog("Facebook login success!");
    _fbLogin();
}

void LoginScene::_register() {
    _logIn("user/register", "");
}

void LoginScene::_fbLogin() {
    const Account& account = currentAccount();
    const std::string body = form({{"fbAccessToken", account.getFBToken()}});
    // An empty account has no credentials to send yet, so the Facebook token goes alone.
    _logIn("user/fbLogin", account.isEmpty() ? body : body + "&" + tokenForm());
}

// A reply without credentials passes only if the account is already filled, because enterHall()
// reads them just for an empty one.
void LoginScene::_logIn(std::string endpoint, std::string body) {
    _api.send({
        .endpoint = std::move(endpoint),
        .body = std::move(body),
        .onSend = [this] { _showLoadingToast(); },
        .onReply = [this](const ApiReply&) { _loadingToast.fadeOut(); },
        .isComplete = [](const Json& detail) { return !currentAccount().isEmpty() || Credentials::areIn(detail); },
        .onSuccess = enterHall,
        .reportsUnreadable = true,
    });
}

void LoginScene::_showLoadingToast() {
    _loadingToast.show(*this, "loading...");
}

} // namespace lumora

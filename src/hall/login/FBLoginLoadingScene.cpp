#include "hall/login/FBLoginLoadingScene.h"

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "hall/loading/LoadingScene.h"
#include "hall/loading/TitleScreen.h"
#include "hall/login/AccountConfirmDialogLayer.h"
#include "hall/login/Credentials.h"

namespace lumora {

using namespace engine;

namespace {

/// The refusal whose detail is the account that this Facebook user already has.
constexpr int kHasOtherAccount = 1036;

/// The account's own token is all that the game needs from here on.
void restartWithoutFacebookSession() {
    if (currentAccount().isFacebook()) {
        Facebook::logout();
    }
    restartGame();
}

} // namespace

bool FBLoginLoadingScene::init() {
    addTitleArt(*this);
    add(makeText("Loading...", 54), belowTitleArt());
    return true;
}

void FBLoginLoadingScene::onEnter() {
    FacebookSubject::getInstance()->AddObserver(this);
    Facebook::login();
}

void FBLoginLoadingScene::onExit() {
    FacebookSubject::getInstance()->DelObserver(this);
}

void FBLoginLoadingScene::OnNotify(int /*source*/, int /*type*/, const std::string& text) {
    if (text.empty()) {
        _backAction();
        return;
    }
    _fbLogin(text);
    debugLog("Facebook login success!");
}

void FBLoginLoadingScene::_fbLogin(const std::string& fbToken) {
    const auto offerSwitch = [this, fbToken](const ApiReply& reply) {
        if (reply.retCode == kHasOtherAccount) {
            _offerSwitch(reply.detail, fbToken);
        }
        return reply.retCode == kHasOtherAccount;
    };
    const auto namesItsAccount = [](const ApiReply& reply) {
        return reply.retCode != kHasOtherAccount || Credentials::areIn(reply.detail);
    };
    const auto keepBinding = [fbToken](const Json&) {
        DataManager::getInstance()->updateAccountFbToken(fbToken);
        restartWithoutFacebookSession();
    };
    _api.send({
        .endpoint = "user/fbLogin",
        .body = form({{"fbAccessToken", fbToken}, {"token", currentAccount().getToken()}}),
        .intercept = offerSwitch,
        .isRefusalComplete = namesItsAccount,
        .onSuccess = keepBinding,
        .errorBox{.otherButton = BoxButton{"ABORT", _backAction}},
        .reportsUnreadable = true,
    });
}

void FBLoginLoadingScene::_offerSwitch(const Json& otherAccount, const std::string& fbToken) {
    auto* card = add(AccountConfirmDialogLayer::createWithPlayer(readPlayer(otherAccount)), kDialogZ);
    card->onYes([other = Credentials(otherAccount), fbToken] {
        DataManager::getInstance()->switchAccount(other.id, other.token, fbToken);
        restartWithoutFacebookSession();
    });
    card->onNo(_backAction);
}

void FBLoginLoadingScene::_backAction() {
    director().popScene();
}

} // namespace lumora

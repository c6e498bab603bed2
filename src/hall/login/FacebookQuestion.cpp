#include "hall/login/FacebookQuestion.h"

#include "engine/scene/Director.h"
#include "hall/login/FBLoginLoadingScene.h"

namespace lumora {

MessageBox facebookQuestion() {
    return {
        .title = "FACEBOOK",
        .text = "Are you sure you want to\nlogin Facebook account?",
        .buttons{{"LOGIN", [] { engine::director().pushScene(FBLoginLoadingScene::createScene()); }}, {"CANCEL"}},
        .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
        .size = kAccountQuestionSize,
    };
}

} // namespace lumora

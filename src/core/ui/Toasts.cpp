#include "core/ui/Toasts.h"

#include "engine/action/Tweens.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Seconds kFadeTime = 0.3s;
constexpr Seconds kReadingTime = 1.5s;
constexpr float kPadding = 12;
constexpr float kSpinnerGap = 5;

} // namespace

bool BaseToastLayer::init() {
    DialogBaseLayer::init();
    _content->setScale(1);
    _content->setCascadesOpacity(true);
    _content->setOpacity(0);
    _background = _content->add(NineSlice::create("load-bg.png"));
    _contentLabel = _content->add(makeText("", 34));
    return true;
}

void BaseToastLayer::_playOpenAction() {
    _content->run(sequence(fadeIn(kFadeTime), call([this] { _openActionFinish(); })));
}

void BaseToastLayer::_playCloseAction() {
    _content->run(sequence(fadeOut(kFadeTime), call([this] { _closeActionFinish(); })));
}

void ToastLayer::setContent(std::string_view text) {
    // Some texts are the server's, and of any length.
    _contentLabel->setBox({_background->width() - 2 * kPadding, _background->height() - 2 * kPadding});
    _contentLabel->setText(text);
}

void ToastLayer::_openActionFinish() {
    _content->run(sequence(delay(kReadingTime), call([this] { _playCloseAction(); })));
}

void showToast(Node& host, std::string_view text) {
    ToastLayer* toast = ToastLayer::create();
    toast->setContent(text);
    host.add(toast, kDialogZ);
}

bool LoadingToastLayer::init() {
    BaseToastLayer::init();
    setContent("Loading...");
    Node* spinner = _content->add(makeSpinner());
    spinner->setY(-spinner->height() / 2 - kSpinnerGap);
    return true;
}

void LoadingToastLayer::setContent(std::string_view text) {
    _contentLabel->setText(text);
    _contentLabel->setY(_contentLabel->height() / 2 + kSpinnerGap);
}

void LoadingToast::show(Node& host, std::string_view text, int z) {
    if (!_layer) {
        _layer = host.add(LoadingToastLayer::create(), z);
    }
    _layer->setContent(text);
}

void LoadingToast::remove() {
    if (LoadingToastLayer* layer = std::exchange(_layer, nullptr)) {
        layer->remove();
    }
}

void LoadingToast::fadeOut() {
    if (LoadingToastLayer* layer = std::exchange(_layer, nullptr)) {
        layer->close();
    }
}

} // namespace lumora

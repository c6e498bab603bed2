#include "core/ui/Kit.h"

#include <fmt/core.h>

#include "core/platform/AudioManager.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kRootLayerName = "RootLayer";

Button* makeTitledButton(std::string_view picture, Rect middle, std::string_view title, float width,
                         std::function<void()> action) {
    Button* button = makeButton(picture, std::move(action));
    button->setNineSlice(middle, {width, 54});
    button->setTitle(title, kTextFont, 30);
    return button;
}

Animation buildSpinnerAnimation() {
    constexpr int kFrameCount = 8;
    Animation animation{.frameTime = 0.25s};
    for (int frame = 1; frame <= kFrameCount; ++frame) {
        animation.frames.push_back(textureCache().frame(fmt::format("load-0{}.png", frame)));
    }
    return animation;
}

} // namespace

Label* makeText(std::string_view text, float fontSize, Color color, Vec2 anchor) {
    Label* label = Label::trueType(text, kTextFont, fontSize);
    label->setColor(color);
    label->setAnchor(anchor);
    return label;
}

Label* makeTitle(std::string_view text) {
    return Label::bitmap(text, kTitleFont);
}

NineSlice* makeOuterPanel(Size size) {
    return NineSlice::create("WIND-BG-25-20-25.png", {25, 25, 20, 20}, size);
}

NineSlice* makeInnerPanel(Size size) {
    return NineSlice::create("WIND-BG-15-20-15.png", {15, 15, 20, 20}, size);
}

NineSlice* makeBand(Size size) {
    return NineSlice::create("BG-fray.png", {10, 37, 20, 20}, size);
}

Button* makeButton(std::string_view picture, std::function<void()> action) {
    auto* button = make<Button>(picture);
    onClick(*button, std::move(action));
    return button;
}

Button* makeDialogButton(std::string_view title, float width, std::function<void()> action) {
    return makeTitledButton("button-G.png", {30, 0, 20, 50}, title, width, std::move(action));
}

Button* makeCardButton(std::string_view title, float width, std::function<void()> action) {
    return makeTitledButton("on-btn.png", {15, 0, 6, 54}, title, width, std::move(action));
}

void playButtonTap() {
    playSound("sound-buttontap.mp3");
}

void onClick(Widget& widget, std::function<void()> action) {
    widget.onTap([action = std::move(action)] {
        playButtonTap();
        if (action) {
            action();
        }
    });
}

Action popIn(float peak) {
    return sequence(scaleTo(0.1s, peak), scaleTo(0.1s, 0.9f), scaleTo(0.1s, 1.0f));
}

Action keepTurning(Seconds period) {
    return forever(rotateBy(period, 360));
}

Node* makeSpinner() {
    Sprite* spinner = Sprite::fromFile("load-01.png");
    spinner->run(forever(animate(animationCache().get("Loading", buildSpinnerAnimation))));
    return spinner;
}

Scene* sceneWith(Node* mainLayer) {
    auto* scene = make<Scene>();
    scene->add(mainLayer)->setName(kRootLayerName);
    return scene;
}

Node& rootLayer() {
    Scene* scene = director().runningScene();
    Node* layer = scene->child(kRootLayerName);
    return layer ? *layer : *scene;
}

} // namespace lumora

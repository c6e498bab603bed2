#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace lumora {

/// The row of cards of both halls: it follows a drag, resists beyond its ends, lets the cards' art lag behind, and
/// snaps to a card. Its scene hands it the touches, since the scene has other areas too.
class CardRow : public engine::Layer {
public:
    static constexpr float kCardWidth = 263;

    [[nodiscard]] static CardRow* create() { return engine::make<CardRow>(); }

    /// It can be dragged and tapped between these heights of the screen.
    void setBand(float bottom, float top);

    /// In the next free place, with its lower edge at `y`. The foreground, if any, is what lags behind a drag.
    void addCard(engine::Node* card, float y, engine::Node* foreground = nullptr);
    /// A card, or a part of one, that shrinks under the finger, and clicks and acts when it is tapped. Where two
    /// overlap, the one added first counts.
    void addTapArea(engine::Node* area, std::function<void()> onTap);
    /// Takes that node's rectangle out of the band.
    void exclude(const engine::Node* node) { _excluded = node; }

    [[nodiscard]] bool covers(engine::Vec2 scenePoint) const;

    void press(const engine::Touch& touch);
    void drag(const engine::Touch& touch);
    void release(const engine::Touch& touch);
    /// A release that is never a tap.
    void letGo(const engine::Touch& touch);

private:
    struct TapArea {
        engine::Node* node;
        std::function<void()> onTap;
    };

    [[nodiscard]] const TapArea* _tapAreaAt(engine::Vec2 scenePoint) const;
    void _letGoOfPressed();
    [[nodiscard]] float _leftmostX() const;
    [[nodiscard]] float _resisted(float dx) const;
    void _shiftForegrounds(float shift);
    [[nodiscard]] float _restingX(float dragged) const;
    void _snap(float dragged);

    float _bandBottom = 0;
    float _bandTop = 0;
    const engine::Node* _excluded = nullptr;
    int _cardCount = 0;
    std::vector<engine::Node*> _foregrounds;
    std::vector<TapArea> _tapAreas;
    engine::Node* _pressed = nullptr;
    bool _hasMoved = false;
};

/// The shadow that a card floats over.
void addCardShadow(engine::Node& card, std::string_view file = "shadow.png");

} // namespace lumora

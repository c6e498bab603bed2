#pragma once

#include <functional>
#include <string_view>

#include "engine/action/Action.h"
#include "engine/nodes/NineSlice.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace lumora {

// The small parts that every screen is made of.

inline constexpr const char* kTextFont = "tahomabd.ttf";
inline constexpr const char* kTitleFont = "alphabet-export.fnt";

inline constexpr int kDialogZ = 99;

namespace colors {
inline constexpr engine::Color kOrange{219, 98, 15};
inline constexpr engine::Color kBlue{51, 102, 153};
inline constexpr engine::Color kPurple{142, 44, 128};
inline constexpr engine::Color kChipGrey{102, 102, 153};
inline constexpr engine::Color kCoinBrown{143, 82, 0};
} // namespace colors

[[nodiscard]] engine::Label* makeText(std::string_view text, float fontSize, engine::Color color = engine::kWhite,
                                      engine::Vec2 anchor = engine::anchors::kCenter);
[[nodiscard]] engine::Label* makeTitle(std::string_view text);

/// The violet panel of a dialog, the cream one inside it, and the grey band along that one's bottom.
[[nodiscard]] engine::NineSlice* makeOuterPanel(engine::Size size);
[[nodiscard]] engine::NineSlice* makeInnerPanel(engine::Size size);
[[nodiscard]] engine::NineSlice* makeBand(engine::Size size);

// Buttons that click and then act when they are tapped.
[[nodiscard]] engine::Button* makeButton(std::string_view picture, std::function<void()> action);
/// The kind that sits on a dialog's bottom edge.
[[nodiscard]] engine::Button* makeDialogButton(std::string_view title, float width, std::function<void()> action);
/// The kind that sits inside a card.
[[nodiscard]] engine::Button* makeCardButton(std::string_view title, float width, std::function<void()> action);

void playButtonTap();
/// Makes a widget click and then act when it is tapped.
void onClick(engine::Widget& widget, std::function<void()> action);

/// Swells to `peak`, dips to 0.9 and settles, in 0.3 s.
[[nodiscard]] engine::Action popIn(float peak = 1.1f);
/// One clockwise turn in each period, for ever.
[[nodiscard]] engine::Action keepTurning(engine::Seconds period);
/// The turning wheel that says something is loading.
[[nodiscard]] engine::Node* makeSpinner();

/// A new scene that holds the layer as its main layer, "RootLayer".
[[nodiscard]] engine::Scene* sceneWith(engine::Node* mainLayer);
/// The main layer of the running scene, where dialogs go.
[[nodiscard]] engine::Node& rootLayer();

} // namespace lumora

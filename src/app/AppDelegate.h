#pragma once

#include "engine/platform/Application.h"

namespace lumora {

/// The game's answers to the platform's events. It has no state of its own.
class AppDelegate final : public engine::Application {
public:
    [[nodiscard]] engine::SurfaceFormat surfaceFormat() const override;
    [[nodiscard]] bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// The start hook: makes the application object, which lives for the run.
engine::Application& startApplication();

} // namespace lumora

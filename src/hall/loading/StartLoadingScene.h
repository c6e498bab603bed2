#pragma once

#include "engine/scene/Layer.h"

namespace lumora {

/// The first scene of a run. It hands over to the loading scene at once.
class StartLoadingScene : public engine::Layer {
public:
    [[nodiscard]] static engine::Scene* createScene();

protected:
    void onEnter() override;
};

} // namespace lumora

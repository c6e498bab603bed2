#pragma once

#include "core/model/Slot.h"
#include "core/ui/MessageBox.h"
#include "hall/lobby/BottomBar.h"
#include "hall/lobby/LobbyLayer.h"

namespace lumora {

/// The main screen: banners and machines in a row, over a bottom bar with the arena, the chip bonus and the store.
class GameHallSceneEx : public LobbyLayer {
public:
    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<GameHallSceneEx>()); }

    bool init() override;

protected:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

private:
    void _refreshData();
    void _addBanners();
    void _addTile(const Slot& slot);
    void _greet();

    BottomBar* _bottomBar = nullptr;
    ExitQuestion _exitQuestion;
};

} // namespace lumora

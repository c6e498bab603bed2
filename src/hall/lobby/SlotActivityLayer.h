#pragma once

#include <vector>

#include "core/model/Activity.h"
#include "core/net/HttpManager.h"
#include "core/net/HttpSubject.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/PageView.h"
#include "hall/bar/BaseProfileLayer.h"

namespace lumora {

/// The first card of the hall's row: the server's banners, which flip by themselves and open what they advertise.
class SlotActivityLayer : public engine::ColorLayer, public HttpObserver {
    LUMORA_PROPERTY(BaseProfileLayer*, baseProfileLayer, BaseProfileLayer);

    [[nodiscard]] static SlotActivityLayer* create() { return engine::make<SlotActivityLayer>(); }

    /// Once the card has its size.
    void addContentPanel();
    /// A page for each of the DataManager's activities.
    void dressOn();

    void OnNotify(const std::string& tag, const engine::HttpResponse& response) override;

private:
    struct Page {
        engine::Sprite* picture;
        engine::Node* spinner;
        engine::Sprite* dot;
        RequestId download;
    };

    void _addPage(const Activity& activity, engine::Vec2 dotPosition);
    void _follow(int type, const std::string& data);
    void _pageViewEvent();
    void _autoFlip();

    engine::PageView* _pageView = nullptr;
    std::vector<Page> _pages;
};

} // namespace lumora

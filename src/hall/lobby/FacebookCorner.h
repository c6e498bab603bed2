#pragma once

#include "core/ui/AvatarView.h"

namespace lumora {

/// The bottom-left corner of both halls: the Facebook button for a guest, the own avatar for a Facebook account.
class FacebookCorner : public engine::Node {
public:
    /// The corner is placed by the middle of its pedestal's foot.
    [[nodiscard]] static FacebookCorner* create() { return engine::make<FacebookCorner>(); }

    bool init() override;

    /// On entering: shows the side that suits the account, and fetches its picture.
    void refresh();

    [[nodiscard]] engine::Size pedestalSize() const { return _pedestal->size(); }
    /// The avatar's touch area, whether or not it is shown.
    [[nodiscard]] const engine::Node* ring() const { return _ring; }
    /// Opens the own profile when the point lies on the avatar of a Facebook account.
    void tap(engine::Vec2 scenePoint) const;

private:
    engine::Node* _pedestal = nullptr;
    engine::Node* _ring = nullptr;
    AvatarView* _avatar = nullptr;
    engine::Node* _button = nullptr;
};

} // namespace lumora

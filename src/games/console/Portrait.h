#pragma once

#include "core/ui/AvatarView.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {

/// The player at the left end of a console: the avatar in its ring, over a plate with the name. It fades as a whole.
class Portrait : public engine::Node {
public:
    bool init() override;

    [[nodiscard]] const engine::Node& ring() const { return *_ring; }

    /// The player's own card, after which the plate shows any new name.
    void openProfile();

protected:
    void onEnter() override { _avatar->fetchOwn(); }

private:
    engine::Node* _ring = nullptr;
    AvatarView* _avatar = nullptr;
    engine::Label* _nameLabel = nullptr;
};

/// A picture with its lower-left corner at that point.
[[nodiscard]] engine::Sprite* standing(std::string_view picture, engine::Vec2 corner);

} // namespace lumora

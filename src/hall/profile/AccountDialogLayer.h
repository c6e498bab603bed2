#pragma once

#include "hall/profile/ProfileCard.h"

namespace lumora {

/// The player's own card, with the way to a new name.
class AccountDialogLayer : public ProfileCard {
public:
    [[nodiscard]] static AccountDialogLayer* create() { return engine::make<AccountDialogLayer>(); }

    bool init() override;

private:
    void _openRename();
};

} // namespace lumora

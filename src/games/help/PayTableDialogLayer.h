#pragma once

#include "core/model/SceneId.h"
#include "games/help/HelpDialog.h"

namespace lumora {

/// The help of a single-player machine: an introduction, the symbols with their payouts, and the pay lines.
class PayTableDialogLayer : public HelpDialog {
public:
    [[nodiscard]] static PayTableDialogLayer* createWithId(SceneId id);

    PayTableDialogLayer() : HelpDialog("PayTableNode.csb", {"intro", "symbols", "lines"}) {}

    /// Any id but a single-player machine's leaves the pages as they are.
    void setContent(SceneId id);
};

} // namespace lumora

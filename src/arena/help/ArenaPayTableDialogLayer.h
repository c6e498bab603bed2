#pragma once

#include "core/model/SceneId.h"
#include "games/help/HelpDialog.h"

namespace lumora {

/// The help of an arena table: three pages of rules, the symbols with their payouts, and the pay lines.
class ArenaPayTableDialogLayer : public HelpDialog {
public:
    [[nodiscard]] static ArenaPayTableDialogLayer* createWithId(SceneId id);

    ArenaPayTableDialogLayer() : HelpDialog("ArenaPayTableNode.csb", {"rule1", "rule2", "rule3", "symbols", "lines"}) {}

    /// Any id but an arena table's leaves the pages as they are.
    void setContent(SceneId id);
};

} // namespace lumora

/*
 * Fills the help dialog for one arena table: the same three rule pictures for any table, then the
 * symbols' payouts from that machine's theme.
 */
#include "arena/help/ArenaPayTableDialogLayer.h"

#include <fmt/core.h>

namespace lumora {

ArenaPayTableDialogLayer* ArenaPayTableDialogLayer::createWithId(SceneId id) {
    auto* dialog = engine::make<ArenaPayTableDialogLayer>();
    dialog->setContent(id);
    return dialog;
}

void ArenaPayTableDialogLayer::setContent(SceneId id) {
    // Other ids must stop here, before the machine is looked up and dereferenced.
    if (!isArenaTable(id)) {
        return;
    }
    for (const int rule : {1, 2, 3}) {
        _showPicture(fmt::format("rule{}", rule), fmt::format("arenaslot-rule-{}.png", rule));
    }
    _showPayTable(rules::findMachine(toNumber(id))->theme);
}

} // namespace lumora

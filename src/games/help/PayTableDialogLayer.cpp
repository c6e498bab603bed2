/*
 * Fills the help pages of a machine from its theme, whose prefix and line count go into the names
 * of the pictures.
 */
#include "games/help/PayTableDialogLayer.h"

#include <fmt/core.h>

namespace lumora {

PayTableDialogLayer* PayTableDialogLayer::createWithId(SceneId id) {
    auto* dialog = engine::make<PayTableDialogLayer>();
    dialog->setContent(id);
    return dialog;
}

void PayTableDialogLayer::setContent(SceneId id) {
    if (isSinglePlayerMachine(id)) {
        // The id is checked first, because the row found for it is dereferenced at once.
        const rules::Theme& theme = rules::findMachine(toNumber(id))->theme;
        _showPicture("intro", fmt::format("{}-paytable-01.png", theme.prefix));
        _showPayTable(theme);
    }
}

} // namespace lumora

#include "games/help/HelpDialog.h"

#include <fmt/core.h>

#include "engine/graphics/Caches.h"

namespace lumora {

void HelpDialog::_showPicture(const std::string& page, const std::string& picture) {
    // In the background: decoding all pages at once would stall the dialog's opening.
    const engine::Weak content = _root->get<engine::ImageWidget>(page + "PanelContent");
    engine::textureCache().loadAsync(picture, [content, picture](const engine::Texture* texture) {
        if (content && texture) {
            content->setPicture(picture);
        }
    });
}

void HelpDialog::_showPayTable(const rules::Theme& theme) {
    _showPicture("symbols", fmt::format("{}-paytable-02.png", theme.prefix));
    _showPicture("lines", fmt::format("slot-paytable-line-{}.png", theme.lineCount));
}

} // namespace lumora

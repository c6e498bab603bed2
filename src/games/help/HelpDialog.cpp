#include "games/help/HelpDialog.h"

#include <fmt/core.h>

#include "engine/graphics/Caches.h"

namespace lumora {

using namespace engine;

void HelpDialog::_showPicture(const std::string& page, const std::string& picture) {
    const Weak content = _root->get<ImageWidget>(page + "PanelContent");
    const auto fill = [content, picture](const Texture* texture) {
        if (content && texture) {
            content->setPicture(picture);
        }
    };
    // In the background and one after another: all pages at once would stall the dialog's opening.
    constexpr Seconds kStagger = 40ms;
    after(page, kStagger * _picturesAskedFor++, [picture, fill] { textureCache().loadAsync(picture, fill); });
}

void HelpDialog::_showPayTable(const rules::Theme& theme) {
    _showPicture("symbols", fmt::format("{}-paytable-02.png", theme.prefix));
    _showPicture("lines", fmt::format("slot-paytable-line-{}.png", theme.lineCount));
}

} // namespace lumora

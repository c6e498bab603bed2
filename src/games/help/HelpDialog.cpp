#include "games/help/HelpDialog.h"

#include <fmt/core.h>

namespace lumora {

void HelpDialog::_showPicture(const std::string& page, const std::string& picture) {
    _root->get<engine::ImageWidget>(page + "PanelContent")->setPicture(picture);
}

void HelpDialog::_showPayTable(const rules::Theme& theme) {
    _showPicture("symbols", fmt::format("{}-paytable-02.png", theme.prefix));
    _showPicture("lines", fmt::format("slot-paytable-line-{}.png", theme.lineCount));
}

} // namespace lumora

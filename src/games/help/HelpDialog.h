#pragma once

#include <string>

#include "core/ui/PagedDialog.h"
#include "rules/Machines.h"

namespace lumora {

/// A help of one picture to a page. The page "intro" shows its picture in "introPanelContent".
class HelpDialog : public PagedDialog {
protected:
    using PagedDialog::PagedDialog;

    void _showPicture(const std::string& page, const std::string& picture);
    /// Fills the pages "symbols" and "lines", with which every help ends.
    void _showPayTable(const rules::Theme& theme);

private:
    int _picturesAskedFor = 0;
};

} // namespace lumora

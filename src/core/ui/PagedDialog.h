#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/LayoutDialog.h"
#include "engine/ui/PageView.h"

namespace lumora {

/// A designer dialog whose "pageView" is turned by swiping, by "left_btn" and "right_btn", and by a dot for each page.
class PagedDialog : public LayoutDialog {
public:
    bool init() override;

protected:
    /// The page "rule" has the dot "rulePanelDot".
    PagedDialog(std::string_view file, std::vector<std::string> pageNames)
        : LayoutDialog(file, kBelowTopBar), _pageNames(std::move(pageNames)) {}

    [[nodiscard]] const std::vector<std::string>& pageNames() const { return _pageNames; }

private:
    engine::Button* _bindArrow(std::string_view name, int step);
    void _bindDot(int page);
    void _pageViewEvent();

    std::vector<std::string> _pageNames;
    engine::PageView* _pageView = nullptr;
    engine::Button* _leftArrow = nullptr;
    engine::Button* _rightArrow = nullptr;
    std::vector<engine::Widget*> _dots;
};

} // namespace lumora

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ui/DialogBaseLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace lumora {

/// A dialog made in the designer, with a panel named "bg" and a button named "close". A touch that ends outside the
/// panel closes it.
class LayoutDialog : public DialogBaseLayer {
public:
    bool init() override;

protected:
    /// Large dialogs sit this much lower, clear of the top bar.
    static constexpr float kBelowTopBar = -20;

    explicit LayoutDialog(std::string_view file, float offsetY = 0) : _file(file), _offsetY(offsetY) {}

    /// Makes the named button zoom when it is pressed, and click and act when it is tapped.
    engine::Button* _bindButton(std::string_view name, std::function<void()> action);

    engine::Layout* _root = nullptr;

private:
    std::string _file;
    float _offsetY;
};

} // namespace lumora

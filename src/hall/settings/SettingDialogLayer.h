#pragma once

#include <string_view>

#include "core/ui/MessageBox.h"

namespace lumora {

/// The settings card: the two sound switches and, unless it is compact, the Facebook and Logout buttons.
class SettingDialogLayer : public DialogBaseLayer {
public:
    [[nodiscard]] static SettingDialogLayer* create(bool compact) { return engine::make<SettingDialogLayer>(compact); }

    explicit SettingDialogLayer(bool compact) : _isCompact(compact) {}
    bool init() override;

private:
    struct Switch;

    void _addSwitchRow(int row, const Switch& which);
    void _addAccountRows();
    void _addRow(int row, std::string_view caption, engine::Button* button);
    void _addVersion();
    [[nodiscard]] float _rowY(int row) const;
    void _ask(MessageBox question);

    bool _isCompact;
    engine::Node* _innerPanel = nullptr;
};

} // namespace lumora

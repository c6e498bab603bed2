#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/ObserverDialog.h"
#include "engine/ui/TextField.h"

namespace lumora {

/// Sends a new name as it was typed; whether it will do is the server's to say.
class RenameDialogLayer : public ObserverDialog {
public:
    [[nodiscard]] static RenameDialogLayer* create() { return engine::make<RenameDialogLayer>(); }

    RenameDialogLayer() : ObserverDialog("RenameDialogNode.csb") {}
    bool init() override;

    /// `name` is the one that the server accepted, or else what stands in the field.
    void onClose(std::function<void(bool isAccepted, std::string name)> callback);

private:
    void _bindClosingKeyboard(std::string_view button, std::function<void()> action);
    void _textFieldEvent(engine::TextField::Event event);
    void _rename();
    void _accept(const std::string& name);

    engine::TextField* _field = nullptr;
    std::optional<std::string> _acceptedName;
};

} // namespace lumora

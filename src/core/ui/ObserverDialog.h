#pragma once

#include <string>
#include <string_view>

#include "core/net/HttpSubject.h"
#include "core/ui/ApiClient.h"
#include "core/ui/LayoutDialog.h"
#include "core/ui/Toasts.h"

namespace lumora {

/// A designer dialog that hears broadcast replies until it has closed, and acts on those to its own requests. Its
/// toasts and boxes stand beside it, so that they show while it hides.
class ObserverDialog : public LayoutDialog, public HttpObserver {
public:
    bool init() override;

    /// Any reply takes the loading toast away.
    void OnNotify(const std::string& tag, const engine::HttpResponse& response) override;

protected:
    using LayoutDialog::LayoutDialog;

    void _closeActionFinish() override;

    /// Where its toasts and boxes go.
    [[nodiscard]] engine::Node& _host() { return parent() ? *parent() : *this; }
    /// Sends from behind the loading toast. A network error offers "RETRY" or "QUIT", which closes the dialog; a
    /// refusal is only told. The call brings its own `retry`, which submits again.
    void _submit(ApiCall call);

    ApiClient _api{*this};
    LoadingToast _loadingToast;
};

} // namespace lumora

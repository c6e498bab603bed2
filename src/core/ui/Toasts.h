#pragma once

#include <string_view>

#include "core/ui/DialogBaseLayer.h"
#include "core/ui/Kit.h"

namespace lumora {

/// A dark panel with a text, which fades in and out. Like every dialog it swallows touches while it is up.
class BaseToastLayer : public DialogBaseLayer {
public:
    bool init() override;

protected:
    void _playOpenAction() override;
    void _playCloseAction() override;

    engine::Label* _contentLabel = nullptr;
};

/// Shows a text for two seconds and removes itself.
class ToastLayer : public BaseToastLayer {
public:
    [[nodiscard]] static ToastLayer* create() { return engine::make<ToastLayer>(); }

    void setContent(std::string_view text);

protected:
    void _openActionFinish() override;
};

void showToast(engine::Node& host, std::string_view text);

/// Shows a text over a spinner until its owner removes or closes it.
class LoadingToastLayer : public BaseToastLayer {
public:
    [[nodiscard]] static LoadingToastLayer* create() { return engine::make<LoadingToastLayer>(); }

    bool init() override;
    void setContent(std::string_view text);
};

inline constexpr const char* kPleaseWait = "Please wait...";

/// The one loading toast of a screen. It goes when the screen does, also from a host that stays.
class LoadingToast {
public:
    LoadingToast() = default;
    LoadingToast(const LoadingToast&) = delete;
    LoadingToast& operator=(const LoadingToast&) = delete;
    ~LoadingToast() { remove(); }

    /// Changes only the text of a toast that is up.
    void show(engine::Node& host, std::string_view text = kPleaseWait, int z = kDialogZ);
    void remove();
    void fadeOut();
    [[nodiscard]] bool isUp() const { return _layer != nullptr; }

private:
    engine::Weak<LoadingToastLayer> _layer;
};

} // namespace lumora

#pragma once

#include <functional>

#include "core/model/Property.h"
#include "engine/scene/Layer.h"

namespace lumora {

/// The base of everything modal: a dimmed screen that swallows all touches, and a content node in its centre that
/// pops in on entering and shrinks away on closing. A subclass calls this init() first, builds under `_content`, and
/// names its panel in `_background`.
class DialogBaseLayer : public engine::ColorLayer {
    /// Whether a touch that ends outside the background closes the dialog.
    LUMORA_PROPERTY(bool, closeOnTouched, CloseOnTouched);

    bool init() override;

    /// Once the dialog is closing, this does nothing and its buttons take no more presses.
    void close();
    [[nodiscard]] bool isClosing() const { return _isClosing; }

    /// Runs when close() is called.
    void onPreClose(std::function<void()> callback) { _preCloseCallback = std::move(callback); }
    /// Runs when the close animation has ended, just before the dialog removes itself.
    void onClose(std::function<void()> callback) { _closeCallback = std::move(callback); }

    /// On the background's top-right corner.
    void addCloseBtn();

protected:
    static constexpr std::uint8_t kLightDimming = 64;
    static constexpr std::uint8_t kDeepDimming = 128;

    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;

    virtual void _playOpenAction();
    virtual void _playCloseAction();
    virtual void _openActionFinish() {}
    virtual void _closeActionFinish();

    engine::Node* _content = nullptr;
    engine::Node* _background = nullptr;

private:
    std::function<void()> _closeCallback;
    std::function<void()> _preCloseCallback;
    engine::Node* _closeButton = nullptr;
    bool _isClosing = false;
};

} // namespace lumora

#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/ui/DialogBaseLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace lumora {

/// A message box: a title, a wrapped text and up to three buttons. It never closes by itself. Most callers describe
/// theirs to showMessageBox().
class DialogLayer : public DialogBaseLayer {
public:
    static constexpr engine::Size kDefaultSize{520, 280};

    [[nodiscard]] static DialogLayer* create() { return createWithSize(kDefaultSize); }
    [[nodiscard]] static DialogLayer* createWithSize(engine::Size size) { return engine::make<DialogLayer>(size); }

    explicit DialogLayer(engine::Size boxSize) : _boxSize(boxSize) {}
    bool init() override;

    void setTitle(std::string_view title);
    void setContent(std::string_view text);

    // A button takes its width from its first label.
    using Callback = std::function<void()>;
    void setLBtn(std::string_view label, Callback callback) { _setButton(kLeft, label, std::move(callback)); }
    void setMBtn(std::string_view label, Callback callback) { _setButton(kMiddle, label, std::move(callback)); }
    void setRBtn(std::string_view label, Callback callback) { _setButton(kRight, label, std::move(callback)); }

private:
    enum Place { kLeft, kMiddle, kRight, kPlaceCount };

    void _setButton(Place place, std::string_view label, Callback callback);
    [[nodiscard]] float _buttonWidth(Place place, std::string_view label) const;

    engine::Size _boxSize;
    engine::Node* _innerPanel = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Label* _contentLabel = nullptr;
    std::array<engine::Button*, kPlaceCount> _buttons{};
};

} // namespace lumora

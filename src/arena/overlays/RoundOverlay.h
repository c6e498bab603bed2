#pragma once

// An overlay is a short animation over the whole table. It opens when it comes on stage, stays for a while, closes
// itself, calls back once and is gone, so the overlays set the pace of a round. One that is removed before its time
// does not call back.

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace lumora {

class RoundOverlay : public engine::ColorLayer {
public:
    /// Runs at the end of closing, just before the overlay removes itself.
    void onClose(std::function<void()> callback) { _closeCallback = std::move(callback); }

protected:
    /// `stay` is the time between the end of opening and the start of closing.
    explicit RoundOverlay(engine::Seconds stay);

    void onEnter() override;

    // Each ends by running the matching one of the two actions below.
    virtual void _playOpenAction() = 0;
    virtual void _playCloseAction() = 0;
    [[nodiscard]] engine::Action _openActionFinish();
    [[nodiscard]] engine::Action _closeActionFinish();

    /// Does nothing once the overlay is closing.
    void _close();
    /// Placed from the middle of the screen.
    engine::Node* _addPicture(std::string_view file, engine::Vec2 position = {}, int z = 0);

    engine::Node* _content;

private:
    std::function<void()> _closeCallback;
    engine::Seconds _stay;
    bool _hasOpened = false;
    bool _isClosing = false;
};

} // namespace lumora

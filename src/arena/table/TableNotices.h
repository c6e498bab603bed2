#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/MessageBox.h"
#include "core/ui/Toasts.h"

namespace lumora {

/// What a table says about its connection: the toast while the player waits for a seat, and the message boxes.
class TableNotices {
public:
    using Choice = std::function<void()>;

    TableNotices(engine::Node& host, Choice rejoin, Choice leave)
        : _host(host), _rejoin(std::move(rejoin)), _leave(std::move(leave)) {}

    void showLoadingToast(std::string_view text) { _toast.show(_host, text); }
    void hideLoadingToast() { _toast.remove(); }
    [[nodiscard]] bool isLoading() const { return _toast.isUp(); }

    void askIfStillThere(Choice onContinue);
    void showError(const std::string& message);
    /// In place of the toast and the idle prompts, and only once.
    void showCutOff();
    void showCutOffWithoutRejoin();

private:
    using Boxes = std::vector<engine::Weak<DialogLayer>>;

    void _showTrouble(const MessageBox& box);
    /// Joining again settles every trouble, not only the one whose button was pressed.
    [[nodiscard]] BoxButton _rejoinButton(std::string label);

    engine::Node& _host;
    Choice _rejoin;
    Choice _leave;
    LoadingToast _toast;
    Boxes _idlePrompts;
    Boxes _troubles;
    bool _showsCutOff = false;
};

} // namespace lumora

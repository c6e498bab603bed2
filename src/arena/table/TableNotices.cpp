/*
 * Opens the table's message boxes and remembers them weakly in two lists, idle prompts and
 * troubles, so that whole groups can be closed later. A cut-off clears the idle prompts; rejoining
 * clears both lists.
 */
#include "arena/table/TableNotices.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kCutOffText = "You have been cut off by\nserver!";

void closeAll(std::vector<Weak<DialogLayer>>& boxes) {
    // The list is emptied before the first box closes, so whatever close() sets off finds it
    // already empty. Boxes that are gone by then read as null.
    for (DialogLayer* box : std::exchange(boxes, {})) {
        if (box) {
            box->close();
        }
    }
}

} // namespace

void TableNotices::askIfStillThere(Choice onContinue) {
    _idlePrompts.emplace_back(showMessageBox(
        _host, {.title = "INFO", .text = "Are you still there?", .buttons{{"CONTINUE", std::move(onContinue)}}}));
}

void TableNotices::showError(const std::string& message) {
    _showTrouble({.title = "ERROR", .text = message, .buttons{_rejoinButton("RETRY"), {"QUIT", _leave}}});
}

void TableNotices::showCutOff() {
    closeAll(_idlePrompts);
    if (!std::exchange(_showsCutOff, true)) {
        _showTrouble({.title = "INFO", .text = kCutOffText, .buttons{_rejoinButton("REJOIN"), {"LEAVE", _leave}}});
    }
}

void TableNotices::showCutOffWithoutRejoin() {
    _showTrouble({.title = "INFO", .text = kCutOffText, .buttons{{"LEAVE", _leave}}});
}

void TableNotices::_showTrouble(const MessageBox& box) {
    hideLoadingToast();
    _troubles.emplace_back(showMessageBox(_host, box));
}

BoxButton TableNotices::_rejoinButton(std::string label) {
    const auto startOver = [this] {
        closeAll(_idlePrompts);
        closeAll(_troubles);
        // Reset before joining again, so that a later cut-off can show its box.
        _showsCutOff = false;
        _rejoin();
    };
    return {std::move(label), startOver};
}

} // namespace lumora

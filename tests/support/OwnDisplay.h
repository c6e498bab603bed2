#pragma once

#include <string>

#include "support/Process.h"

namespace support {

/// An X server of its own, on a display number that it picks itself.
class OwnDisplay {
public:
    OwnDisplay();

    /// Empty when the server did not start.
    [[nodiscard]] const std::string& name() const { return _name; }

    /// Asks the top-level window of that title to close, as a window manager's close button does, once it has come.
    /// False when none came in time.
    [[nodiscard]] bool closeWindow(const std::string& title, engine::Seconds limit = engine::Seconds(30)) const;

    /// As a lost remote display or the end of a desktop session does.
    void end();

private:
    Process _server;
    std::string _name;
};

} // namespace support

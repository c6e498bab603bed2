/*
 * Runs a private Xvfb as a child process and speaks to it as an X client. The constructor learns
 * the display's name from the server's output; closeWindow() connects under that name for each
 * call, waits for the window and sends it a request to close.
 */
#include "support/OwnDisplay.h"

#include <csignal>
#include <memory>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

bool isTitled(Display* display, ::Window window, const std::string& title) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0) {
        return false;
    }
    const bool isIt = name.value && std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
    XFree(name.value);
    return isIt;
}

::Window findWindow(Display* display, const std::string& title) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        // Only the root's direct children are looked at, and the first match wins.
        for (unsigned int index = 0; index < count && found == 0; ++index) {
            found = isTitled(display, children[index], title) ? children[index] : 0;
        }
        XFree(children);
    }
    return found;
}

} // namespace

// The exec puts the server in the shell's place, so end() kills the server itself. Dropping stderr
// leaves just the display number in the output, and the newline shows that it is complete: a line
// of 99 gives the name :99.
OwnDisplay::OwnDisplay() : _server({"/bin/sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp 2>/dev/null"}) {
    if (_server.waitForOutput("\n", engine::Seconds(30))) {
        _name = ":" + _server.output().substr(0, _server.output().find('\n'));
    }
}

bool OwnDisplay::closeWindow(const std::string& title, engine::Seconds limit) const {
    const Connection display(XOpenDisplay(_name.c_str()), &XCloseDisplay);
    if (!display) {
        return false;
    }
    ::Window window = 0;
    for (const auto start = Clock::now(); (window = findWindow(display.get(), title)) == 0;) {
        if (Clock::now() - start > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XEvent close{};
    // The WM_PROTOCOLS message by which a window manager asks a client to close; the client
    // decides what to do.
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &close);
    // Gets the queued event to the server before the connection closes on return. True means that
    // the request was sent, not that the window is gone.
    XSync(display.get(), False);
    return true;
}

void OwnDisplay::end() {
    // SIGKILL leaves the server no chance to say goodbye to its clients. The wait then reaps it.
    _server.signal(SIGKILL);
    (void)_server.waitForExit();
}

} // namespace support

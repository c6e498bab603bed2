#include "engine/platform/Application.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// How long an event or a signal may wait while the game is in the background.
constexpr Seconds kBackgroundNap = 100ms;

std::atomic<bool> isSignaled = false;

/// The first signal ends the loop at its next turn. The second finds the default action back, so that a program stuck
/// where the loop is not read can still be stopped in the ordinary way.
void listenForSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) {
            isSignaled = true;
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        });
    }
}

class MainLoop {
public:
    MainLoop(Application& application, Window& window) : _application(application), _window(window) {}

    void run() {
        _frame(1);
        setAudioDevice(openAudioDevice()); // A sound card can be slow to open, and the first frame need not wait.
        FramePacer pacer(Clock::now());
        while (!isSignaled && !director().isQuitting()) {
            deliverEvents(_window);
            _followMinimizing();
            if (_isInBackground) {
                std::this_thread::sleep_for(kBackgroundNap);
                pacer = FramePacer(Clock::now());
            } else if (const int steps = pacer.takeDueSteps(Clock::now(), director().frameInterval()); steps > 0) {
                _frame(steps);
            } else {
                std::this_thread::sleep_until(pacer.nextStep());
            }
        }
    }

private:
    void _frame(int steps) {
        for (int step = 0; step < steps; ++step) {
            director().step(director().frameInterval());
        }
        director().draw();
        _window.present();
        if (Scene* scene = director().runningScene(); scene != _shownScene) {
            _shownScene = scene;
            debugLog("a new scene is on screen");
        }
    }

    void _followMinimizing() {
        if (_window.isMinimized() == _isInBackground) {
            return;
        }
        _isInBackground = !_isInBackground;
        if (_isInBackground) {
            _application.onBackground();
        } else {
            _application.onForeground();
        }
    }

    Application& _application;
    Window& _window;
    Weak<Scene> _shownScene;
    bool _isInBackground = false;
};

} // namespace

std::optional<std::string> runApplication(Application& application, const RunOptions& options) {
    listenForSignals();
    Window* window = application.onLaunch() ? dynamic_cast<Window*>(director().view()) : nullptr;
    std::optional<std::string> failure;
    if (window) {
        window->show(options.isFullscreen);
        MainLoop(application, *window).run();
    } else {
        failure = Window::failure().value_or("the application could not be launched");
    }
    shutDown();
    return failure;
}

} // namespace engine

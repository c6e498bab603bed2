/*
 * Plays the game inside the benchmark's own process and times its frames. The constructor launches
 * the game, signs in and warms up the renderer; the public methods then steer it by the names of
 * buttons and pictures, and go back to the hall at the end, so that they can follow one another.
 * Timed frames go through _record, while the waits and single draws between them stay out of the
 * figures. Memory growth is the difference in the process's resident size across a long run of
 * spins.
 */
#include "Scenes.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include <malloc.h>
#include <unistd.h>

#include "Samples.h"
#include "app/AppDelegate.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Application.h"

namespace bench {

using namespace engine;
using support::Screen;

namespace {

constexpr int kMachines = 4;
constexpr int kTables = 3;
constexpr Vec2 kOutside{20, 330};

/// Asks for pixels, so that changed texts are painted on its time.
class IdleRenderer final : public Renderer {
    [[nodiscard]] bool needsPixels() const override { return true; }
};

void drawFrame() {
    director().draw();
    currentRenderer().finish();
}

} // namespace

Scenes::Scenes() {
    _game.start();
    _game.useRealRenderer();
    setAudioDevice(openAudioDevice());
    lumora::setJavaSide(std::make_unique<lumora::DesktopJavaSide>());
    // The renderer, the audio device and the Java side are set before this, so they are in place
    // when the launch builds its first scene.
    if (!lumora::startApplication().onLaunch()) {
        throw std::runtime_error("the game did not launch");
    }
    _link.signIn();
    FrameTimes unused;
    _record(unused, 60); // The renderer warms up in its first frames.
    _tour.choose("collectBtn");
    _tour.await("buyBtn");
    _tour.choose("close");
}

Scenes::~Scenes() {
    shutDown();
}

void Scenes::_record(FrameTimes& times, int frames) {
    IdleRenderer idle;
    for (int frame = 0; frame < frames; ++frame) {
        _game.step();
        // The start is moved back by the cost of the step that has just run. With a step of 2 ms,
        // a walk of 1 ms and a drawing of 5 ms, logic gets 3 ms and finished gets 8 ms.
        const auto start = Clock::now() - std::chrono::duration_cast<Clock::duration>(_game.lastFrameCost());
        director().runningScene()->render(idle, {});
        times.logic.push_back(millisecondsSince(start));
        drawFrame();
        times.finished.push_back(millisecondsSince(start));
    }
}

FrameTimes Scenes::dragHall() {
    FrameTimes times;
    // Work that is still pending is drawn and finished here, so that it does not count towards the
    // first timed frame.
    drawFrame();
    _game.press({1000, 320});
    for (int frame = 0; frame <= 360; ++frame) {
        // The finger swings between x = 1000 and x = 100 and is back after 120 frames: 1000 at
        // frame 0, where the press was, 550 at 30 and 100 at 60. The loop makes three such swings.
        director().touch(TouchPhase::Moved, {550 + 450 * std::cos(frame * std::numbers::pi / 60), 320});
        _record(times, 1);
    }
    director().touch(TouchPhase::Ended, {1100, 320});
    _game.wait(1s);
    return times;
}

FrameTimes Scenes::epicWin() {
    FrameTimes times;
    _tour.enterMachine(1);
    for (int win = 0; win < 2; ++win) {
        _tour.spinUntil("EPIC WIN!");
        drawFrame();
        _record(times, 150);
        _tour.clearInterruptions();
    }
    _tour.goBackTo("TOURNAMENT");
    return times;
}

FrameTimes Scenes::flyingCoins() {
    FrameTimes times;
    _tour.choose("TOURNAMENT");
    _tour.enterTable(1);
    for (int flight = 0; flight < 3; ++flight) {
        _tour.spinUntil("coin.png");
        drawFrame();
        _record(times, 100);
        _game.wait(8s);
    }
    // The way out has two steps: from the table to the arena's hall, then to the main hall.
    _tour.goBackTo("ENTRY PRICE");
    _tour.goBackTo("TOURNAMENT");
    return times;
}

FrameTimes Scenes::openDialogs() {
    FrameTimes times;
    const auto open = [&](std::string_view opener) {
        drawFrame();
        const Vec2 point = Screen::locate(opener);
        const auto start = Clock::now();
        director().touch(TouchPhase::Began, point);
        director().touch(TouchPhase::Ended, point);
        const double building = millisecondsSince(start);
        _record(times, 1);
        // A dialog is built while the touch is handled, before any frame is recorded, so that time
        // is added to the frame that first shows it: 12 ms of building and a frame of 9 ms count
        // as 21 ms. The logic times do not get this share.
        times.finished.back() += building;
        _record(times, 30);
        _game.tap(kOutside);
        _game.wait(0.5s);
    };
    for (const char* opener : {"STORE", "silver-big.png", "level.png", "set.png", "FB.png"}) {
        open(opener);
    }
    _tour.enterMachine(1);
    open("WIN");
    open("ring.png");
    _tour.goBackTo("TOURNAMENT");
    _tour.choose("TOURNAMENT");
    _tour.await("ENTRY PRICE");
    open("pvp-bg-01.png");
    _tour.goBackTo("TOURNAMENT");
    return times;
}

FrameTimes Scenes::endSpins() {
    FrameTimes times;
    for (const int machine : {2, 4}) {
        _tour.enterMachine(machine);
        for (int spin = 0; spin < 3; ++spin) {
            drawFrame();
            _game.tap("SPIN");
            _game.wait(1.5s);
            _record(times, 200);
            _tour.clearInterruptions();
        }
        _tour.goBackTo("TOURNAMENT");
    }
    return times;
}

void Scenes::visitEveryScene() {
    for (int machine = 1; machine <= kMachines; ++machine) {
        _tour.enterMachine(machine);
        drawFrame();
        _tour.goBackTo("TOURNAMENT");
    }
    _tour.choose("TOURNAMENT");
    for (int table = 1; table <= kTables; ++table) {
        _tour.enterTable(table);
        _tour.spinUntil("N-02-bg.png");
        drawFrame();
        _tour.goBackTo("ENTRY PRICE");
    }
    _tour.goBackTo("TOURNAMENT");
}

void Scenes::_spin(int count) {
    // Spins are counted by the requests that reached the server, not by taps: with 120 sent so far
    // and a count of 20, play goes on until 140.
    const int target = _game.server.sentCount("user/spin") + count;
    _tour.spinUntil([&] { return _game.server.sentCount("user/spin") >= target; });
    _tour.clearInterruptions();
}

double Scenes::_residentMb() {
    // The collected debug lines would otherwise count as growth of the game.
    _game.debugLines.clear();
    drawFrame();
    // Hands freed heap pages back to the system, which would otherwise still count as resident.
    malloc_trim(0);
    long total = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size in pages; 512 pages of
    // 4096 bytes make 2 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Scenes::growthMb() {
    const auto visitMachines = [this](int visits, int spins) {
        for (int visit = 0; visit < visits; ++visit) {
            // The visits go round machines 1 to 4. The warm-up's last visit is number 8 and the
            // long run's is number 24, counted from 0, and both give 1 + 0, machine 1.
            _tour.enterMachine(1 + visit % kMachines);
            _spin(spins);
            _tour.goBackTo("TOURNAMENT");
        }
    };
    visitMachines(2 * kMachines + 1, 20); // Ends on the same machine as the run that follows.
    const double before = _residentMb();
    visitMachines(25, 40);
    return _residentMb() - before;
}

} // namespace bench

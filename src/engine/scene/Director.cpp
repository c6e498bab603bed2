/*
 * Runs the frame's logic and drawing. Calls that change scenes only edit _stack and _dropped, and
 * _settle then brings _running into line with the top of the stack. step settles first, runs the
 * posted tasks and steps the jobs collected from the running scene, which is also the one that
 * draw and the input calls use.
 */
#include "engine/scene/Director.h"

#include "engine/base/MainThread.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/View.h"

namespace engine {
namespace {

void stepAll(Agenda::Jobs& jobs, Seconds elapsed) {
    for (const auto& job : jobs) {
        // Read just before each step, so that a job canceled by an earlier one in the same frame
        // is skipped.
        if (!job->isOver) {
            job->step(elapsed);
        }
    }
    jobs.clear();
}

} // namespace

Director::Director() = default;
Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    _view = std::move(view);
}

void Director::replaceScene(Scene* scene) {
    if (!_stack.empty()) {
        _dropTopScene();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    _stack.emplace_back(scene);
}

void Director::popScene() {
    if (_stack.size() > 1) {
        _dropTopScene();
    }
}

void Director::popToRootScene() {
    while (_stack.size() > 1) {
        _dropTopScene();
    }
}

void Director::_dropTopScene() {
    // Kept until _settle rather than destroyed here, since the call may come from the scene's own
    // code.
    _dropped.push_back(std::move(_stack.back()));
    _stack.pop_back();
}

void Director::stopAnimation() {
    // Input is turned away while the animation is stopped, so the end of a touch under way would
    // not arrive.
    _input.cancelTouch();
    _isAnimating = false;
}

/// Carries out the changes to the stack, including those that an onEnter asks for, and drains the release pool.
void Director::_settle() {
    const auto top = [this] { return _stack.empty() ? nullptr : _stack.back().get(); };
    // If scene A pushes B as it enters, the first pass ends with A running and B on top, and the
    // second exits A and enters B.
    do {
        const bool isChanging = _running.get() != top();
        if (isChanging && _running) {
            _input.cancelTouch();
            _running->_exit();
            _running = nullptr;
        }
        // The list is taken out of the member first, so that a scene dropped during the loop does
        // not disturb it. The scenes live at least until the loop ends.
        for (Scene* scene : std::exchange(_dropped, {})) {
            // A scene that was covered has already exited but still keeps its paused jobs, which
            // end here.
            scene->_cancelAll();
        }
        drainReleasePool();
        if (isChanging && top()) {
            _running = top();
            _running->_enter();
        }
    } while (_running.get() != top());
}

void Director::step(Seconds elapsed) {
    if (!_isAnimating) {
        return;
    }
    _settle();
    runPostedTasks([this] { _settle(); });
    if (_running) {
        // Both lists are filled before either is stepped, so a timer that an action starts waits
        // for the next frame.
        _running->_collectJobs(_actions, _timers);
        stepAll(_actions, elapsed);
        stepAll(_timers, elapsed);
    }
    drainReleasePool();
}

void Director::draw() {
    Renderer& renderer = _view->renderer();
    renderer.beginFrame();
    if (_running) {
        _running->render(renderer, {});
    }
    renderer.endFrame();
}

/// A scene that has been told to go gets no second order.
bool Director::_takesInput() const {
    return _isAnimating && !_stack.empty() && _running.get() == _stack.back().get();
}

void Director::touch(TouchPhase phase, Vec2 location) {
    if (_takesInput()) {
        _input.touch(*_running, phase, location);
    }
}

void Director::releaseKey(Key key) {
    if (_takesInput()) {
        InputRouter::releaseKey(*_running, key);
    }
}

void Director::typeText(std::string_view utf8) {
    if (_takesInput()) {
        InputRouter::typeText(*_running, utf8);
    }
}

void Director::endScenes() {
    while (!_stack.empty()) {
        _dropTopScene();
    }
    // With the stack empty, the running scene exits and none takes its place.
    _settle();
    // Comes after the exits, so that tasks posted by them are dropped too.
    dropPostedTasks();
    drainReleasePool();
}

Director& director() {
    static Director instance;
    return instance;
}

Size visibleSize() {
    const View* view = director().view();
    return view ? view->visibleSize() : Size();
}

} // namespace engine

#pragma once

// The director owns the view and the stack of scenes, and turns frames and input into calls on the top scene.
//
// Changes to the stack take effect between frames, all at once: the scene that was running exits, and then the one
// that has ended up on top enters. A scene under a pushed one keeps its actions and timers, paused.

#include <memory>
#include <vector>

#include "engine/scene/InputRouter.h"
#include "engine/scene/Layer.h"

namespace engine {

class View;

class Director {
public:
    Director();
    ~Director();

    /// Null until one is set.
    [[nodiscard]] View* view() const { return _view.get(); }
    void setView(std::unique_ptr<View> view);

    [[nodiscard]] Scene* runningScene() const { return _running; }
    /// Replaces the top scene, or starts with the first.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// The root scene stays.
    void popScene();
    void popToRootScene();

    [[nodiscard]] Seconds frameInterval() const { return _frameInterval; }
    void setFrameInterval(Seconds interval) { _frameInterval = interval; }

    /// While the animation is stopped, step() does nothing.
    void stopAnimation();
    void startAnimation() { _isAnimating = true; }

    /// Asks the main loop to end.
    void quit() { _isQuitting = true; }
    [[nodiscard]] bool isQuitting() const { return _isQuitting; }

    // For the main loop and the test harness

    /// One frame's logic: posted tasks, then actions, then timers.
    void step(Seconds elapsed);
    /// Draws the running scene; the view presents it.
    void draw();

    /// The location is in the scene's space.
    void touch(TouchPhase phase, Vec2 location);
    void releaseKey(Key key);
    void typeText(std::string_view utf8);

    /// Lets every scene exit and die, and forgets posted tasks. The view stays.
    void endScenes();

private:
    void _dropTopScene();
    void _settle();
    [[nodiscard]] bool _takesInput() const;

    std::unique_ptr<View> _view;
    std::vector<Ref<Scene>> _stack;
    std::vector<Ref<Scene>> _dropped;
    Ref<Scene> _running;
    InputRouter _input;
    Agenda::Jobs _actions; // Members only to keep their capacity from frame to frame.
    Agenda::Jobs _timers;
    Seconds _frameInterval = 1.0s / 60;
    bool _isAnimating = true;
    bool _isQuitting = false;
};

[[nodiscard]] Director& director();

/// What the view shows of the scene, from the origin. Empty without a view.
[[nodiscard]] Size visibleSize();

} // namespace engine

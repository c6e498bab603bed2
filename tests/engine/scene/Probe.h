#pragma once

#include <functional>
#include <string>
#include <utility>

#include "support/EngineTest.h"

/// Writes what happens to it into a diary, as "name.event ".
template <class Base>
class Probe : public Base {
public:
    Probe(std::string& diary, std::string_view name) : _diary(diary) { this->setName(name); }

    /// Told the event, after it has been written down.
    std::function<void(std::string_view)> react = [](std::string_view) {};

protected:
    void onEnter() override { _note("enter"); }
    void onExit() override { _note("exit"); }
    bool onTouchBegan(const engine::Touch&) override {
        _note("began");
        return true;
    }
    void onTouchEnded(const engine::Touch&) override { _note("ended"); }
    void onTouchCanceled(const engine::Touch&) override { _note("canceled"); }

private:
    void _note(const std::string& event) {
        _diary += this->name() + "." + event + " ";
        react(event);
    }

    std::string& _diary;
};

class ProbeTest : public support::EngineTest {
protected:
    template <class Base = engine::Node>
    Probe<Base>* probe(std::string_view name, engine::TouchMode mode = engine::TouchMode::Ignore) {
        auto* node = engine::make<Probe<Base>>(_diary, name);
        node->setTouchMode(mode);
        return node;
    }

    template <class Base>
    static void on(Probe<Base>* node, std::string_view event, std::function<void()> reaction) {
        node->react = [event, reaction](std::string_view happened) {
            if (happened == event) {
                reaction();
            }
        };
    }

    /// A callback that writes the word into the diary.
    std::function<void()> note(const std::string& word) {
        return [this, word] { _diary += word + " "; };
    }

    /// What has happened since the last call.
    std::string events() {
        std::string diary = std::exchange(_diary, {});
        return diary.substr(0, diary.size() - 1);
    }

private:
    std::string _diary;
};

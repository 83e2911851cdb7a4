// SPDX-License-Identifier: MIT
#pragma once
// Drives the interface as a player's finger (or keyboard) would, through engine::Input: finds
// an element by its scene-object name and taps its centre, drags from point to point, presses
// keys. Points are logical screen pixels, origin top-left, as the interface places them. Each
// step runs the frames it needs through `frame` (a test's frame loop, or a whole game).
#include <functional>
#include <string>
#include <utility>

#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIElement.h"

class UiDriver {
public:
    explicit UiDriver(std::function<void()> frame) : frame_(std::move(frame)) {}

    // The element on the first active object of that name, or nullptr.
    static engine::UIElement* Find(const std::string& name) {
        engine::GameObject* obj = engine::SceneManager::Find(name);
        return obj ? obj->GetComponent<engine::UIElement>() : nullptr;
    }
    static engine::Vec2 CentreOf(const engine::UIElement& e) {
        const engine::Rect r = e.ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }

    // Taps the centre of the named element; false (and no tap) when there is none.
    bool Tap(const std::string& name) {
        engine::UIElement* e = Find(name);
        if (!e) return false;
        TapAt(CentreOf(*e));
        return true;
    }
    // Down in one frame, up in the next, and one frame for the lift to pass.
    void TapAt(engine::Vec2 at) {
        engine::Input::PointerDown(finger, ToTouch(at));
        frame_();
        engine::Input::PointerUp(finger, ToTouch(at));
        frame_();
        frame_();
    }
    // Lands at `from`, moves in `frames` even steps to `to` (one frame each), lifts there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
        engine::Input::PointerDown(finger, ToTouch(from));
        frame_();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::PointerMove(finger, ToTouch(from + (to - from) * t));
            frame_();
        }
        engine::Input::PointerUp(finger, ToTouch(to));
        frame_();
        frame_();
    }
    // A key pressed in one frame and let go in the next.
    void Press(engine::Key key) {
        engine::Input::SetKey(key, true);
        frame_();
        engine::Input::SetKey(key, false);
        frame_();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) frame_();
    }

    static engine::Vec2 ToTouch(engine::Vec2 screen) { return {screen.x, engine::Input::ScreenSize().y - screen.y}; }

    int finger = 11;  // the touch id the driver's finger uses

private:
    std::function<void()> frame_;
};

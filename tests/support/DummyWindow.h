// SPDX-License-Identifier: MIT
#pragma once
// The real window on SDL's dummy video driver, for tests that feed it SDL events. The dummy
// window never has the focus, without which SDL would keep controllers quiet: the hint lets
// them through.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/Window.h"

class DummyWindow {
public:
    DummyWindow() {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = old;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        window = engine::Window::Open("test", 1080, 1920, false, log);
    }
    ~DummyWindow() {
        window.reset();
        if (savedDriver_)
            setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    engine::WindowEvents Poll() {
        SDL_JoystickUpdate();
        return window->PollEvents();
    }
    std::ostringstream log;
    std::unique_ptr<engine::Window> window;

private:
    std::optional<std::string> savedDriver_;
};

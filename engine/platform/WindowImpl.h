// SPDX-License-Identifier: MIT
#pragma once
// The window's state, shared by the window (Window.cpp) and its input mapping (WindowInput.cpp).
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/platform/Gamepads.h"
#include "engine/platform/SdlPainter.h"
#include "engine/platform/Window.h"

namespace engine {

// Holds what the window and its input mapping share: the SDL handles, the logical size and the
// touches held right now. Raw positions pass through FromLogicalPixel or FromNormalised, which
// turn SDL's y-down coordinates into the y-up ones the game's input uses. mouseHeld and
// fingersHeld must match the touches reported as down, since they decide which moves, releases and
// cancels are passed on.
struct Window::Impl {
    std::ostream& log;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int logicalW = 0;
    int logicalH = 0;

    bool mouseHeld = false;
    Vec2 mouseAt;  // where the mouse last was, for the wheel: logical pixels, origin bottom-left
    std::set<int> fingersHeld;
    SDL_Rect windowed{0, 0, 0, 0};  // the last place and size out of full screen
    void KeepWindowedPlace();
    std::unique_ptr<Gamepads> gamepads;

    std::set<std::string> warned;
    std::unique_ptr<SdlPainter> painter;

    explicit Impl(std::ostream& out) : log(out) {}
    ~Impl();

    // Repeats are judged by the key alone, so a second message under the same key is dropped even
    // if its text differs.
    void WarnOnce(const std::string& key, const std::string& message) {
        if (warned.insert(key).second) log << "window: " << message << '\n';
    }

    // Clamping puts a point over a black bar on the screen's edge: on a 1080x1920 screen (-30,
    // 480) becomes (0, 1440).
    Vec2 FromLogicalPixel(int x, int y) const {
        float fx = std::clamp(static_cast<float>(x), 0.0f, static_cast<float>(logicalW));
        float fy = std::clamp(static_cast<float>(y), 0.0f, static_cast<float>(logicalH));
        return {fx, static_cast<float>(logicalH) - fy};
    }
    Vec2 FromNormalised(float x, float y) const {
        return {Clamp01(x) * static_cast<float>(logicalW), (1.0f - Clamp01(y)) * static_cast<float>(logicalH)};
    }
    Vec2 Centre() const { return {logicalW * 0.5f, logicalH * 0.5f}; }

    void CancelHeldTouches();
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    bool IsFullscreen() const {
        return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    }
    void SetFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            WarnOnce("fullscreen", std::string("cannot switch fullscreen (") + SDL_GetError() + ")");
    }
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
};

}  // namespace engine

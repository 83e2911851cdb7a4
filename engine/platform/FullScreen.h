// SPDX-License-Identifier: MIT
#pragma once
// Whether the game fills the screen, for a setting to show and switch: the window answers, so
// a game without one (headless) has none.
namespace engine {

class FullScreen {
public:
    virtual ~FullScreen() = default;
    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool on) = 0;
};

}  // namespace engine

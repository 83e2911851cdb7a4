// SPDX-License-Identifier: MIT
#pragma once
// Game controllers through SDL's game-controller API, fed into the touch-and-keys model the game
// reads, as the keyboard is:
//   A button, right trigger   the primary action (Key::Primary: a touch during play, "press" in menus)
//   B, Back                   the back key
//   D-pad                     the arrow keys (menu navigation)
//   Start                     a pause request
// Controllers plugged in or out while the game runs are picked up; one that goes away while in
// use lets go of what it held and asks for a pause, as a phone does when a call comes in.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <iosfwd>
#include <map>

namespace engine {

class Gamepads {
public:
    explicit Gamepads(std::ostream& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a controller's event; false for any other event. Sets `pauseRequested` for Start
    // and for a controller unplugged.
    bool Handle(const SDL_Event& event, bool& pauseRequested);
    int Connected() const { return static_cast<int>(controllers_.size()); }
    // Lets go of every key a controller holds (the window lost focus).
    void ReleaseAll();

private:
    struct Held {
        bool primaryButton = false;
        bool primaryTrigger = false;
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void Button(SDL_JoystickID id, Uint8 button, bool down, bool& pauseRequested);
    void Trigger(SDL_JoystickID id, Sint16 value);
    void SetPrimary(Held& held, bool Held::*source, bool on);

    std::ostream& log_;
    bool ready_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<SDL_JoystickID, Held> held_;
};

}  // namespace engine

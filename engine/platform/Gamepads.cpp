// SPDX-License-Identifier: MIT
#include "engine/platform/Gamepads.h"

#include <SDL.h>

#include <optional>
#include <ostream>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The trigger's travel is 0 to 32767; a little play either side of the threshold keeps a
// resting finger from flickering the primary action.
constexpr Sint16 kTriggerOn = 16000;
constexpr Sint16 kTriggerOff = 8000;

// A and Start are missing here because Button deals with them before it asks; a button that maps
// to nothing gives nullopt and is ignored.
std::optional<Key> KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: return Key::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

Gamepads::Gamepads(std::ostream& log) : log_(log) {
    // SDL_InitSubSystem returns 0 on success. A failure is logged and the game goes on; ready_
    // remembers it so the destructor gives back only a subsystem that was really started.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) log_ << "gamepads: not available (" << SDL_GetError() << "); playing without them\n";
}

Gamepads::~Gamepads() {
    // Controllers are closed before the subsystem quits, since their handles belong to it.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// pauseRequested is only ever set to true here, never cleared, so the caller resets it. Other
// axes, such as the sticks, are taken (true) but do nothing.
bool Gamepads::Handle(const SDL_Event& e, bool& pauseRequested) {
    switch (e.type) {
        // SDL puts two different things in `which`: a device index when a controller is added, and
        // an instance id when one is removed. Only the instance id is used as a key in the maps.
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Asked before Close, which erases the entry. A controller that was never opened asks
            // for no pause.
            if (controllers_.count(e.cdevice.which)) pauseRequested = true;
            Close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, pauseRequested);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) Trigger(e.caxis.which, e.caxis.value);
            return true;
        default: return false;
    }
}

void Gamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log_ << "gamepads: cannot open controller " << deviceIndex << " (" << SDL_GetError() << ")\n";
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts opens of the same device, so closing here drops only the extra reference and the
    // stored handle stays good.
    if (!controllers_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // already open
}

void Gamepads::Close(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    // Released before the entry is erased; otherwise Key::Primary would stay down with no
    // controller left to lift it. If both sources were held, the first call changes nothing and
    // the second sends the release.
    if (auto held = held_.find(id); held != held_.end()) {
        SetPrimary(held->second, &Held::primaryButton, false);
        SetPrimary(held->second, &Held::primaryTrigger, false);
        held_.erase(held);
    }
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

void Gamepads::ReleaseAll() {
    for (auto& [id, held] : held_) {
        SetPrimary(held, &Held::primaryButton, false);
        SetPrimary(held, &Held::primaryTrigger, false);
    }
}

void Gamepads::Button(SDL_JoystickID id, Uint8 button, bool down, bool& pauseRequested) {
    // held_[id] creates an entry with nothing held the first time a controller is used.
    if (button == SDL_CONTROLLER_BUTTON_A) return SetPrimary(held_[id], &Held::primaryButton, down);
    if (button == SDL_CONTROLLER_BUTTON_START) {
        if (down) pauseRequested = true;
        return;
    }
    if (auto key = KeyOf(button)) Input::SetKey(*key, down);
}

void Gamepads::Trigger(SDL_JoystickID id, Sint16 value) {
    Held& held = held_[id];
    // With the trigger going 0, 17000, 12000, 7000 the action starts at 17000, stays on at 12000
    // and ends at 7000.
    if (!held.primaryTrigger && value >= kTriggerOn) SetPrimary(held, &Held::primaryTrigger, true);
    if (held.primaryTrigger && value <= kTriggerOff) SetPrimary(held, &Held::primaryTrigger, false);
}

// The primary action is held while either the button or the trigger holds it.
void Gamepads::SetPrimary(Held& held, bool Held::*source, bool on) {
    // Input hears only of a change in the combined state: with button and trigger both down,
    // letting go of the button leaves before and after true, and no key event is sent.
    const bool before = held.primaryButton || held.primaryTrigger;
    held.*source = on;
    const bool after = held.primaryButton || held.primaryTrigger;
    if (before != after) Input::SetKey(Key::Primary, after);
}

}  // namespace engine

// SPDX-License-Identifier: MIT
// The window's input mapping: SDL's mouse, finger, key and controller events as touches and keys
// of engine::Input, and the window's own events as WindowEvents.
#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/WindowImpl.h"

namespace engine {
namespace {

// Drains SDL's event queue once a frame and turns it into touches, hover, wheel turns and keys for
// Input, and into flags for the caller. Controllers see an event first, and what they do not claim
// goes through the switch in PollEvents. A touch is recorded as held when it goes down, and later
// moves and releases count only while that record stands. Losing focus or going to the background
// wipes the records, so a late release does nothing.
constexpr int kMouseTouchId = 0;

// The mask keeps 30 bits so that the result fits an int, and adding 1 keeps fingers off the
// mouse's id 0: finger 0 becomes touch 1.
int FingerTouchId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff) + 1; }

}  // namespace

// Safe to run twice in a row, as when a focus loss is followed by a minimise: the second run finds
// no held touch and cancels none again. The ids must be cancelled before the set is cleared,
// because the loop reads them from it.
void Window::Impl::CancelHeldTouches() {
    if (mouseHeld) Input::PointerCancel(kMouseTouchId);
    for (int id : fingersHeld) Input::PointerCancel(id);
    Input::ReleaseKeys();
    if (gamepads) gamepads->ReleaseAll();
    mouseHeld = false;
    fingersHeld.clear();
}

namespace {

// Scancodes name places on the keyboard, so the mapping does not shift with the player's layout.
// HandleKey ignores a key that gives nullopt.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Primary;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

void Window::Impl::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    if (key.repeat) return;  // a held key is one press
    // F11 or Alt+Enter switches full screen; the letterboxing fits the game to the new shape.
    const SDL_Scancode code = key.keysym.scancode;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
        // Only the press toggles, or the release would switch straight back. Both return here, so
        // the game does not see the Enter of an Alt+Enter.
        if (down) ToggleFullscreen();
        return;
    }
    if (auto k = KeyOf(key.keysym.scancode)) Input::SetKey(*k, down);
}

// The flags add up over the whole queue: focusLost and focusGained can both be true after one
// call, and their order is not kept.
WindowEvents Window::PollEvents() {
    Impl& m = *impl_;
    WindowEvents out;
    Input::SetScreenSize(LogicalSize());  // survives an Input::Reset()
    const Uint32 ourId = SDL_GetWindowID(m.window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (m.gamepads && m.gamepads->Handle(e, out.pauseRequested)) continue;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: out.quit = true; break;
            case SDL_WINDOWEVENT:
                // This break leaves only the switch, so an event of another window is dropped and
                // the draining goes on.
                if (e.window.windowID != ourId) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.focusGained = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.focusLost = true;
                        m.CancelHeldTouches();  // the release would go to another window
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        out.minimized = true;
                        m.CancelHeldTouches();
                        break;
                    case SDL_WINDOWEVENT_RESTORED: out.restored = true; break;
                    case SDL_WINDOWEVENT_LEAVE: Input::SetHover(std::nullopt); break;
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: m.KeepWindowedPlace(); break;
                    default: break;
                }
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                out.minimized = true;
                m.CancelHeldTouches();
                break;
            case SDL_APP_DIDENTERFOREGROUND: out.restored = true; break;
            // With a logical size set, SDL already reports mouse positions in logical pixels.
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches; without the SDL_TOUCH_MOUSEID test a
                // finger would count twice, once here and once as SDL_FINGERDOWN. The mouseHeld
                // test stops a second press from starting touch 0 again.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m.mouseHeld) break;
                m.mouseHeld = true;
                Input::PointerDown(kMouseTouchId, m.FromLogicalPixel(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                m.mouseAt = m.FromLogicalPixel(e.motion.x, e.motion.y);
                if (m.mouseHeld)
                    Input::PointerMove(kMouseTouchId, m.mouseAt);
                else
                    Input::SetHover(m.mouseAt);
                break;
            // A touchpad's two-finger scroll comes as wheel turns too, in fractions of a notch.
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports its turns with the opposite sign, so -0.5 becomes 0.5
                // and both settings reach the game alike.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip}, m.mouseAt);
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m.mouseHeld) break;
                m.mouseHeld = false;
                Input::PointerUp(kMouseTouchId, m.FromLogicalPixel(e.button.x, e.button.y));
                // Hover is not updated during a drag, so it is set again where the button came up
                // instead of waiting for the next motion.
                Input::SetHover(m.FromLogicalPixel(e.button.x, e.button.y));
                break;
            // Finger coordinates arrive normalised to the logical screen (SDL maps them out of the bars).
            case SDL_FINGERDOWN: {
                int id = FingerTouchId(e.tfinger.fingerId);
                m.fingersHeld.insert(id);
                Input::PointerDown(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                int id = FingerTouchId(e.tfinger.fingerId);
                if (m.fingersHeld.count(id)) Input::PointerMove(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                int id = FingerTouchId(e.tfinger.fingerId);
                // erase returns 0 for a finger that was already cancelled, so its release is not
                // reported after the cancel.
                if (m.fingersHeld.erase(id)) Input::PointerUp(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_KEYDOWN: m.HandleKey(e.key, true); break;
            case SDL_KEYUP: m.HandleKey(e.key, false); break;
            default: break;
        }
    }
    Input::BeginFrame();
    return out;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once
// The touch model the game reads: one first touch with a phase and a position, a touch count,
// and the device back key; and the keys of a desktop or a gamepad (the primary action,
// navigation). Desktop input (mouse, keys) is mapped onto it by the backend; the primary
// action's key is also a touch.
#include <memory>
#include <optional>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // logical screen pixels, origin bottom-left as touch screens report it
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    // The interface took this touch when it began (it landed on a control or a panel that blocks
    // touches, or the primary key pressed a focused control): the game ignores it.
    bool takenByInterface = false;
};

enum class Key { Back, Primary, Enter, Left, Right, Up, Down };

// Sees every event fed to the input as it arrives (a recorder of real sessions).
class InputObserver {
public:
    enum class Pointer { Down, Move, Up, Cancel };
    virtual ~InputObserver() = default;
    virtual void OnPointer(Pointer kind, int id, Vec2 pos) = 0;  // pos as fed: origin bottom-left
    virtual void OnKey(Key key, bool down) = 0;
    virtual void OnWheel(Vec2 /*notches*/, Vec2 /*pos*/) {}  // pos as fed: origin bottom-left
};

class Input {
public:
    // A whole input (touches, keys, queued events, screen size) held apart from the one the game
    // reads. Exchange swaps the two: a viewer of recorded play reads the player's own input this
    // way while the recording's waits, untouched, for its next frame. The observer is not part
    // of it.
    class Apart {
    public:
        Apart();
        ~Apart();
        Apart(const Apart&) = delete;
        Apart& operator=(const Apart&) = delete;

    private:
        friend class Input;
        struct State;
        std::unique_ptr<State> state_;
    };
    static void Exchange(Apart& apart);

    // Frame state, read by the game.
    static int TouchCount();
    static Touch GetTouch(int index);  // index 0 is the first touch
    static bool BackKeyDown();         // pressed this frame
    static Vec2 ScreenSize();
    static bool GetKey(Key key);      // held
    static bool GetKeyDown(Key key);  // pressed this frame
    // The mouse wheel or a touchpad's two-finger scroll this frame, in notches (x to the right, y
    // away from the player), and where the pointer stood (origin bottom-left).
    static Vec2 WheelDelta();
    static Vec2 WheelPosition();
    // Where a mouse that holds no button points (origin bottom-left, as touches), or none: a
    // touch screen, or the mouse outside the window. It shows what a click would press; it is
    // no touch, so the game never reads it and a recording leaves it out.
    static std::optional<Vec2> Hover();

    // The touch the primary key stands for while it is held: at the screen centre, never a pointer.
    static constexpr int kPrimaryTouchId = -1;

    // Fed by a backend (the window) or by a test, once per frame before the game runs.
    // Pointer events queue up and show from the next BeginFrame on; a touch shows Began where it
    // landed and Ended/Canceled for one frame each, so a tap shorter than a frame is Began in one
    // frame and Ended in the next. Touches are kept in the order they began.
    static void SetScreenSize(Vec2 size);
    static void BeginFrame();  // moves ended touches out, began -> stationary
    static void PointerDown(int id, Vec2 pos);
    static void PointerMove(int id, Vec2 pos);
    static void PointerUp(int id, Vec2 pos);
    static void PointerCancel(int id);
    static void PressBack();
    // Wheel turns add up until the next BeginFrame; the last position counts.
    static void Wheel(Vec2 notches, Vec2 pos);
    static void SetHover(std::optional<Vec2> pos);
    // A key going down or up; repeats of a held key are not fed. Key::Back also presses back,
    // Key::Primary also lands or lifts the primary touch.
    static void SetKey(Key key, bool down);
    // Every held key lets go as if it never finished (the window lost the keyboard): the primary
    // touch is canceled, not released.
    static void ReleaseKeys();
    // The interface takes a touch for its whole life (see Touch::takenByInterface).
    static void TakeTouch(int fingerId);
    static void Reset();  // keeps the observer
    static void SetObserver(InputObserver* observer);
    static InputObserver* Observer();
};

}  // namespace engine

#pragma once
// The touch model the game reads: one first touch with a phase and a position, a touch count,
// and the device back key. Desktop input (mouse, Space, Escape) is mapped onto it by the backend.
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // logical screen pixels, origin bottom-left as touch screens report it
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Frame state, read by the game.
    static int TouchCount();
    static Touch GetTouch(int index);  // index 0 is the first touch
    static bool BackKeyDown();         // pressed this frame
    static Vec2 ScreenSize();

    // Fed by a backend (the window) or by a test, once per frame before the game runs.
    // Pointer events queue up and show from the next BeginFrame on; a touch shows Began where it
    // landed and Ended/Canceled for one frame each, so a tap shorter than a frame is Began in one
    // frame and Ended in the next. Touches are kept in the order they began.
    static void SetScreenSize(Vec2 size);
    static void BeginFrame();                  // moves ended touches out, began -> stationary
    static void PointerDown(int id, Vec2 pos);
    static void PointerMove(int id, Vec2 pos);
    static void PointerUp(int id, Vec2 pos);
    static void PointerCancel(int id);
    static void PressBack();
    static void Reset();
};

}  // namespace engine

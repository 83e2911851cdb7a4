// SPDX-License-Identifier: MIT
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr Vec2 kDefaultScreen{1080, 1920};
// More fingers than any screen reports; further downs are ignored.
constexpr std::size_t kMaxTouches = 32;
// Events waiting for a frame. Only a flood of events reaches this; past it the queue keeps each
// touch's story consistent (a touch that was released still ends) rather than complete.
constexpr std::size_t kMaxQueued = 1024;

enum class EventKind { Down, Move, Up, Cancel };

struct PointerEvent {
    EventKind kind;
    int id;
    Vec2 pos;
};

struct TouchRecord {
    Touch touch;
    Vec2 framePos;  // where the touch was at the previous frame: the base of deltaPosition
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Down) + 1;

struct KeyState {
    bool heldNow = false;      // as the backend last said
    bool pendingDown = false;  // went down since the last BeginFrame
    bool frameHeld = false;
    bool frameDown = false;
};

struct InputState {
    Vec2 screen = kDefaultScreen;
    std::vector<TouchRecord> touches;    // in the order they began
    std::vector<PointerEvent> incoming;  // received since the last BeginFrame
    std::vector<PointerEvent> carried;   // could not be shown yet, replayed next frame
    bool backPending = false;
    bool backDown = false;
    std::optional<Vec2> hover;
    std::array<KeyState, kKeyCount> keys{};
    Vec2 wheelPending, wheel, wheelAt;
};

InputState state;
InputObserver* observer = nullptr;

void Observe(InputObserver::Pointer kind, int id, Vec2 pos) {
    if (observer) observer->OnPointer(kind, id, pos);
}

KeyState& StateOf(Key key) { return state.keys[static_cast<std::size_t>(key)]; }

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

TouchRecord* FindTouch(int id) {
    for (auto& r : state.touches)
        if (r.touch.fingerId == id) return &r;
    return nullptr;
}

std::optional<std::size_t> LastEventOf(const std::vector<PointerEvent>& queue, int id) {
    for (std::size_t i = queue.size(); i-- > 0;)
        if (queue[i].id == id) return i;
    return std::nullopt;
}

void Enqueue(std::vector<PointerEvent>& queue, const PointerEvent& e) {
    auto last = LastEventOf(queue, e.id);
    // Only the latest position of a run of moves matters; this keeps mouse motion from piling up.
    if (e.kind == EventKind::Move && last && queue[*last].kind == EventKind::Move) {
        queue[*last].pos = e.pos;
        return;
    }
    if (queue.size() < kMaxQueued) {
        queue.push_back(e);
        return;
    }
    switch (e.kind) {
        case EventKind::Move:
        case EventKind::Down: return;  // a lost move, or a tap that is never seen
        case EventKind::Up:
        case EventKind::Cancel:
            if (!last) {
                // The only event that can end a touch the game already sees: never drop it.
                // Bounded by the number of live touches.
                if (FindTouch(e.id)) queue.push_back(e);
                return;
            }
            if (queue[*last].kind == EventKind::Down || queue[*last].kind == EventKind::Move)
                queue[*last] = e;  // the touch still ends where the finger left
            return;                // otherwise it already ends
    }
}

// Shows one event in the current frame if the touch's phase allows it, else carries it over:
// a touch shows Began where it landed and Ended/Canceled for one whole frame, so a move, lift
// or new landing that arrives too early waits for the next frame.
void Apply(const PointerEvent& e, std::vector<PointerEvent>& carry) {
    if (LastEventOf(carry, e.id)) {  // keep the touch's events in order
        Enqueue(carry, e);
        return;
    }
    TouchRecord* r = FindTouch(e.id);
    if (!r) {
        if (e.kind == EventKind::Down && state.touches.size() < kMaxTouches) {
            TouchRecord fresh;
            fresh.touch.fingerId = e.id;
            fresh.touch.position = e.pos;
            fresh.touch.phase = TouchPhase::Began;
            fresh.framePos = e.pos;
            state.touches.push_back(fresh);
        }
        return;  // a move or lift of no touch is noise
    }
    Touch& t = r->touch;
    if (IsOver(t.phase)) {
        if (e.kind == EventKind::Down) Enqueue(carry, e);  // the same finger lands again
        return;
    }
    if (t.phase == TouchPhase::Began) {
        Enqueue(carry, e);
        return;
    }
    switch (e.kind) {
        case EventKind::Down:  // a second down without a lift in between: the lift was lost
        case EventKind::Move:
            t.position = e.pos;
            t.deltaPosition = t.position - r->framePos;
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            return;
        case EventKind::Up:
            t.position = e.pos;
            t.deltaPosition = t.position - r->framePos;
            t.phase = TouchPhase::Ended;
            return;
        case EventKind::Cancel: t.phase = TouchPhase::Canceled; return;
    }
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(state.touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Touch none;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return state.touches[static_cast<std::size_t>(index)].touch;
}

bool Input::BackKeyDown() { return state.backDown; }

Vec2 Input::ScreenSize() { return state.screen; }

std::optional<Vec2> Input::Hover() { return state.hover; }

void Input::SetHover(std::optional<Vec2> pos) { state.hover = pos; }

bool Input::GetKey(Key key) { return StateOf(key).frameHeld; }

bool Input::GetKeyDown(Key key) { return StateOf(key).frameDown; }

Vec2 Input::WheelDelta() { return state.wheel; }

Vec2 Input::WheelPosition() { return state.wheelAt; }

void Input::SetScreenSize(Vec2 size) {
    if (std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0) state.screen = size;
}

void Input::BeginFrame() {
    auto& touches = state.touches;
    touches.erase(
        std::remove_if(touches.begin(), touches.end(), [](const TouchRecord& r) { return IsOver(r.touch.phase); }),
        touches.end());
    for (auto& r : touches) {
        r.framePos = r.touch.position;
        r.touch.deltaPosition = {};
        r.touch.phase = TouchPhase::Stationary;
    }

    std::vector<PointerEvent> carry;
    for (const auto& e : state.carried) Apply(e, carry);
    for (const auto& e : state.incoming) Apply(e, carry);
    state.carried = std::move(carry);
    state.incoming.clear();

    state.backDown = state.backPending;
    state.backPending = false;
    state.wheel = state.wheelPending;
    state.wheelPending = {};
    for (auto& k : state.keys) {
        k.frameDown = k.pendingDown;
        k.frameHeld = k.heldNow;
        k.pendingDown = false;
    }
}

void Input::PointerDown(int id, Vec2 pos) {
    Observe(InputObserver::Pointer::Down, id, pos);
    Enqueue(state.incoming, {EventKind::Down, id, pos});
}

void Input::PointerMove(int id, Vec2 pos) {
    Observe(InputObserver::Pointer::Move, id, pos);
    Enqueue(state.incoming, {EventKind::Move, id, pos});
}

void Input::PointerUp(int id, Vec2 pos) {
    Observe(InputObserver::Pointer::Up, id, pos);
    Enqueue(state.incoming, {EventKind::Up, id, pos});
}

void Input::PointerCancel(int id) {
    Observe(InputObserver::Pointer::Cancel, id, {});
    Enqueue(state.incoming, {EventKind::Cancel, id, {}});
}

void Input::PressBack() { state.backPending = true; }

void Input::Wheel(Vec2 notches, Vec2 pos) {
    if (!std::isfinite(notches.x) || !std::isfinite(notches.y)) return;
    if (observer) observer->OnWheel(notches, pos);
    state.wheelPending = state.wheelPending + notches;
    state.wheelAt = pos;
}

void Input::SetKey(Key key, bool down) {
    KeyState& k = StateOf(key);
    if (k.heldNow == down) return;
    k.heldNow = down;
    if (observer) observer->OnKey(key, down);
    if (down) k.pendingDown = true;
    if (key == Key::Back && down) PressBack();
    if (key == Key::Primary) {
        const Vec2 centre = state.screen * 0.5f;
        if (down)
            PointerDown(kPrimaryTouchId, centre);
        else
            PointerUp(kPrimaryTouchId, centre);
    }
}

void Input::ReleaseKeys() {
    if (StateOf(Key::Primary).heldNow) PointerCancel(kPrimaryTouchId);
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (!state.keys[i].heldNow) continue;
        state.keys[i].heldNow = false;
        if (observer) observer->OnKey(static_cast<Key>(i), false);
    }
}

void Input::TakeTouch(int fingerId) {
    if (TouchRecord* r = FindTouch(fingerId)) r->touch.takenByInterface = true;
}

void Input::Reset() { state = InputState{}; }

struct Input::Apart::State {
    InputState input;
};

Input::Apart::Apart() : state_(std::make_unique<State>()) {}
Input::Apart::~Apart() = default;

void Input::Exchange(Apart& apart) { std::swap(state, apart.state_->input); }

void Input::SetObserver(InputObserver* o) { observer = o; }

InputObserver* Input::Observer() { return observer; }

}  // namespace engine

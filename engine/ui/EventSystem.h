// SPDX-License-Identifier: MIT
#pragma once
// Routes the frame's touches and keys to the interface. Each touch is hit-tested when it
// lands: the topmost element under it that takes touches (visible, every group above blocking)
// takes the touch, which the game's flight then ignores (a control that passes touches while
// it cannot act is skipped). A press that lands on a control and is
// released over the same control clicks it; one that moves farther than dragThreshold over
// something draggable (a scroll view, a drag handler) drags that instead; a control that follows
// the finger (a slider) is told where it is from the press to the release. The arrow keys move a
// visible focus between the controls that can be reached on screen, Enter presses the focused
// one; so does the primary key when the interface covers the screen's centre (a menu), never
// when the game shows through there (play), where it stays the game's. On a screen that has just
// opened, Enter presses its first control at once. The wheel scrolls the view under the mouse; a
// pager on screen, or a focused slider, may take the wheel and the arrows
// (engine/ui/NavigationHandlers.h). The control under a mouse that holds no button shows its
// hover look.
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UIElement.h"

namespace engine {

class GameObject;

class EventSystem : public InputRouter {
public:
    float dragThreshold = 10;  // logical pixels a press moves before it becomes a drag

    EventSystem() { pointers_.reserve(kFingers); }

    void RouteInput() override;
    // Forgets presses, drags and focus (a fresh game).
    void Reset();

    Selectable* Focused() const { return focus_.get(); }
    bool FocusVisible() const { return focusVisible_ && focus_; }
    void SetFocus(Selectable* control);

    // The topmost element taking touches at a point of the screen (logical pixels, top-left), or
    // nullptr when the touch would reach the game.
    static UIElement* Raycast(Vec2 screenPoint);
    // A touch position (origin bottom-left) as a point of the screen (origin top-left).
    static Vec2 ToScreen(Vec2 touchPosition);
    // The controls the keyboard can reach: visible on a screen that takes input (a control that
    // cannot act is reached too, and refuses Enter as it refuses a tap, unless it lets touches
    // through), and on top at their centre, or scrolled out of a scroll view that is.
    static std::vector<Selectable*> NavigableControls();
    // Where the keyboard starts among them: the one marked focusFirst, else the top-left button
    // (the top-left control when there is no button).
    static Selectable* FirstFocus(const std::vector<Selectable*>& controls);

private:
    struct Pointer {
        int fingerId = 0;
        Ref<Selectable> press;
        Ref<GameObject> dragTarget;
        Vec2 start;
        bool dragging = false;
    };
    void Began(const Touch& touch);
    void Held(Pointer& p, const Touch& touch);
    void Finished(Pointer& p, const Touch& touch);
    void BeginDrag(Pointer& p, Vec2 at);
    void EndDrag(Pointer& p);
    bool DraggedByOther(const Pointer& p) const;
    static void SetPressed(const Ref<Selectable>& s, bool on);
    void ShowFocus();
    void RouteWheel();
    // Marks the control under the mouse (none on a touch screen, where nothing hovers).
    void ShowHover();
    void Navigate();
    bool OfferMove(Vec2 direction);
    void Move(Vec2 direction);
    static void ScrollIntoView(const Selectable& control);
    void Submit();

    static constexpr std::size_t kFingers = 10;  // room for every finger of two hands at once
    std::vector<Pointer> pointers_;
    Ref<Selectable> focus_;
    Ref<Selectable> hovered_;
    bool focusVisible_ = false;
};

}  // namespace engine

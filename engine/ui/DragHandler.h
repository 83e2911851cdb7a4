// SPDX-License-Identifier: MIT
#pragma once
// Drag notifications for a component on the same object as a scroll view (or on an object of
// its own that touches can drag): began, each movement, ended. On a scroll view they come after
// the scroll view has applied the same pointer event, so its content position is already the new one.
namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag() {}
    virtual void OnDrag() {}
    virtual void OnEndDrag() {}
};

}  // namespace engine

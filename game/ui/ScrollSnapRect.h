// SPDX-License-Identifier: MIT
#pragma once
// Turns a scroll view into a pager: the pages (the content's children) one view apart, a drag
// that ends snaps to a page (a short fast swipe to the neighbour, anything else to the nearest),
// a glide to the chosen page, next and previous buttons, a row of indicator icons, and every
// page it finds nearest reported to the help screen. The wheel and the arrow keys along its
// direction turn its pages too, as its buttons would.
//
// Positions here are those of the content's centre relative to the view's centre, with y up,
// the way the pages are laid out; the scroll view itself places the content by its top-left
// corner, y down, and the two conversions below are the only place that knows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/NavigationHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"

class ScrollSnapRect : public engine::Component,
                       public engine::DragHandler,
                       public engine::WheelHandler,
                       public engine::MoveHandler {
public:
    int32_t startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;       // seconds
    int32_t fastSwipeThresholdDistance = 100;  // interface units
    float decelerationRate = 10;               // of the glide to a page, per second
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    std::string unselectedPage;  // indicator sprites; empty: no indicators
    std::string selectedPage;
    engine::GameObject* pageSelectionIcons = nullptr;  // one child per page

    void Start() override;
    void Update() override;
    void OnBeginDrag() override;
    void OnDrag() override;
    void OnEndDrag() override;
    // A whole notch of a mouse wheel turns a page; a touchpad's scroll turns one page a gesture.
    void OnWheel(engine::Vec2 notches) override;
    // Along the pages, while no control has the focus or its buttons or pages do.
    bool OnMove(engine::Vec2 direction, const engine::Selectable* focused) override;

    void SetPagePositions();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);
    int GetNearestPage();

    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return _pageCount; }
    bool Gliding() const { return _lerp; }

private:
    engine::Vec2 ContentPosition() const;
    void SetContentPosition(engine::Vec2 position);
    int ClampPage(int index) const;
    void Turn(int step);

    int32_t _fastSwipeThresholdMaxLimit = 0;
    engine::ScrollRect* _scrollRectComponent = nullptr;
    engine::UIElement* _scrollRectRect = nullptr;
    engine::UIElement* _container = nullptr;
    bool _horizontal = true;
    int32_t _pageCount = 0;
    int32_t _currentPage = 0;
    bool _lerp = false;
    engine::Vec2 _lerpTo;
    std::vector<engine::Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    engine::Vec2 _startPosition;
    bool _showPageSelection = false;
    int32_t _previousPageSelectionIndex = -1;
    std::vector<engine::Image*> _pageSelectionImages;
    double _wheelAt = -1;       // real time of the last wheel turn
    float _wheelTravel = 0;     // of the touchpad gesture under way, in notches
    bool _wheelTurned = false;  // that gesture has turned its page
};

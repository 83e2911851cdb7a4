// SPDX-License-Identifier: MIT
#include "game/ui/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/ui/GUIManager.h"

namespace {

// The glide ends once the content is within half a unit of its page.
constexpr float kSnapSquaredDistance = 0.25f;
// Wheel turns closer together than this (seconds) are one touchpad gesture.
constexpr double kWheelGestureGap = 0.12;

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A control without a Button gets no listener. Turn handles that case by moving the page directly.
void ListenTo(engine::GameObject* control, std::function<void()> action) {
    if (!control) return;
    if (auto* button = control->GetComponent<engine::Button>()) button->onClick.Subscribe(std::move(action));
}

}  // namespace

// The order matters: the page count and the axis feed SetPagePositions, SetPage needs the
// positions it makes, and InitPageSelection must build the icon list before SetPageSelection marks
// an icon. Without a scroll view or content there are no pages, and the page moves then return
// early.
void ScrollSnapRect::Start() {
    _scrollRectComponent = gameObject().GetComponent<engine::ScrollRect>();
    _scrollRectRect = _scrollRectComponent;
    _container = _scrollRectComponent ? _scrollRectComponent->content : nullptr;
    _pageCount = _container ? static_cast<int32_t>(_container->gameObject().children().size()) : 0;

    const bool horizontal = _scrollRectComponent && _scrollRectComponent->horizontal;
    const bool vertical = _scrollRectComponent && _scrollRectComponent->vertical;
    // Equal flags mean both axes or neither, so no single direction can be read from them.
    if (horizontal != vertical) {
        _horizontal = horizontal;
    } else {
        engine::Log::Warning(context(),
                             "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);

    // The handlers hold a reference to the pager that can be tested, not a bare this, so a press
    // after the pager is gone does nothing.
    auto self = SelfRef<ScrollSnapRect>();
    ListenTo(nextButton, [self] {
        if (ScrollSnapRect* pager = self.get()) pager->NextScreen();
    });
    ListenTo(prevButton, [self] {
        if (ScrollSnapRect* pager = self.get()) pager->PreviousScreen();
    });
}

// Converts the view's corner offset into the position of the content's centre relative to the
// view's centre, with y turned to point up. For three pages in a view 800 wide the content is 2400
// wide, and a corner at x = 0 gives 0 + 1200 - 400 = 800, the position of the first page.
engine::Vec2 ScrollSnapRect::ContentPosition() const {
    if (!_scrollRectComponent || !_container) return {};
    const engine::Vec2 corner = _scrollRectComponent->ContentPosition();
    const engine::Rect view = _scrollRectRect->rect, content = _container->rect;
    return {corner.x + content.w / 2 - view.w / 2, -(corner.y + content.h / 2 - view.h / 2)};
}

// The exact inverse of ContentPosition: a position of 800 in the same example gives the corner 800
// - 1200 + 400 = 0. The two must be changed together.
void ScrollSnapRect::SetContentPosition(engine::Vec2 position) {
    if (!_scrollRectComponent || !_container) return;
    const engine::Rect view = _scrollRectRect->rect, content = _container->rect;
    _scrollRectComponent->SetContentPosition(
        {position.x - content.w / 2 + view.w / 2, -position.y - content.h / 2 + view.h / 2});
}

void ScrollSnapRect::SetPagePositions() {
    if (!_scrollRectRect || !_container) return;
    const engine::Rect view = _scrollRectRect->rect;
    // One page's step is the view's length along the axis, cut to whole units. It also serves as
    // the upper limit for a fast swipe.
    const int32_t s = static_cast<int32_t>(_horizontal ? view.w : view.h);
    _fastSwipeThresholdMaxLimit = s;
    const int32_t total = _pageCount * s;

    engine::Rect& content = _container->rect;
    content.w = _horizontal ? static_cast<float>(total) : view.w;
    content.h = _horizontal ? view.h : static_cast<float>(total);
    SetContentPosition(_horizontal ? engine::Vec2{static_cast<float>(total / 2), 0}
                                   : engine::Vec2{0, static_cast<float>(total / 2)});

    _pagePositions.clear();
    const auto& pages = _container->gameObject().children();
    for (int32_t i = 0; i < _pageCount; ++i) {
        const engine::Vec2 placement = _horizontal ? engine::Vec2{static_cast<float>(s / 2 - total / 2 + i * s), 0}
                                                   : engine::Vec2{0, static_cast<float>(total / 2 - s / 2 - i * s)};
        // Placed by its centre, relative to the content's centre (y up).
        if (auto* page = pages[static_cast<size_t>(i)]->GetComponent<engine::UIElement>()) {
            // Turns the centre into a left edge: with pages 800 wide in a content of 2400, the
            // placement -800 gives 1200 - 800 - 400 = 0, and the next page starts at 800.
            page->rect.x = content.w / 2 + placement.x - page->rect.w / 2;
            page->rect.y = content.h / 2 - placement.y - page->rect.h / 2;
        }
        // The content moves opposite to the page it brings into view, hence the signs: placements
        // -800, 0 and 800 become positions 800, 0 and -800.
        _pagePositions.push_back({-placement.x, -placement.y});
    }
}

// The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs a lower
// bound that is not above the upper one.
int ScrollSnapRect::ClampPage(int index) const { return std::clamp(index, 0, std::max(_pageCount - 1, 0)); }

// Jumps straight to the page without a glide. An index out of range goes to the first or last
// page.
void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = ClampPage(aPageIndex);
    SetContentPosition(_pagePositions[static_cast<size_t>(aPageIndex)]);
    _currentPage = aPageIndex;
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = ClampPage(aPageIndex);
    _lerpTo = _pagePositions[static_cast<size_t>(aPageIndex)];
    _lerp = true;
    // The target counts as the current page at once, before the glide arrives, so two quick
    // presses of the next button move two pages on.
    _currentPage = aPageIndex;
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }

void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

// Indicators need both sprites and exactly one icon for each page. Otherwise they are turned off,
// and the pager goes on working without them.
void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = !unselectedPage.empty() && !selectedPage.empty();
    if (!_showPageSelection) return;
    if (!pageSelectionIcons || static_cast<int32_t>(pageSelectionIcons->children().size()) != _pageCount) {
        engine::Log::Warning(context(), "Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
        return;
    }
    // Marks that no icon is selected yet, so the first selection has no earlier icon to put back.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    const auto& icons = pageSelectionIcons->children();
    for (size_t i = 0; i < icons.size(); ++i) {
        auto* image = icons[i]->GetComponent<engine::Image>();
        if (!image)
            engine::Log::Warning(
                context(), "Page selection icon at position " + std::to_string(i) + " is missing Image component");
        // A missing image is stored as null to keep icon and page indexes the same;
        // SetPageSelection passes over it.
        _pageSelectionImages.push_back(image);
    }
}

// Without indicators in use there is nothing to change (and no list of icons to index).
void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    if (aPageIndex == _previousPageSelectionIndex || !_showPageSelection) return;
    auto show = [this](int index, const std::string& sprite) {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        if (engine::Image* icon = _pageSelectionImages[static_cast<size_t>(index)]) {
            icon->sprite = sprite;
            icon->SetNativeSize();
        }
    };
    // Only the old and the new icon are redrawn; the others are taken to show the unselected
    // sprite already.
    if (_previousPageSelectionIndex >= 0) show(_previousPageSelectionIndex, unselectedPage);
    show(aPageIndex, selectedPage);
    _previousPageSelectionIndex = aPageIndex;
}

void ScrollSnapRect::Update() {
    if (!_lerp) return;
    // Each update covers a share of the distance left, so the glide slows as it nears the page: a
    // rate of 10 and a frame of 0.02 s cover a fifth of it. The cap at 1 makes a long frame land
    // on the page and not beyond it.
    const float step = std::min(decelerationRate * context().time.deltaTime, 1.0f);
    engine::Vec2 position = Lerp(ContentPosition(), _lerpTo, step);
    // The steps shrink with the distance, so the glide needs this cut-off to land exactly on the
    // page and stop.
    if (SquaredDistance(position, _lerpTo) < kSnapSquaredDistance) {
        position = _lerpTo;
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
    SetContentPosition(position);
    // The indicator follows the pages as they pass, not just the page where the glide ends.
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

// A new drag takes over from a running glide. _dragging stays false until the first OnDrag, which
// is where the start time and position are recorded.
void ScrollSnapRect::OnBeginDrag() {
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag() {
    if (!_dragging) {
        _dragging = true;
        // Unscaled time, so that a paused or slowed game does not change how fast a swipe appears.
        _timeStamp = static_cast<float>(context().time.unscaledTime);
        _startPosition = ContentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag() {
    // From here the pager alone moves the content: the view's own glide would fight the snap.
    if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    const engine::Vec2 position = ContentPosition();
    // Positive means towards the next page on either axis. Horizontally the content moves left for
    // that, so a start of 800 and an end of 600 give 200; vertically it moves up, so the terms are
    // the other way round.
    const float d = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
    const float held = static_cast<float>(context().time.unscaledTime) - _timeStamp;
    const float distance = std::abs(d);
    // A quick swipe turns one page even when it is too short to bring the neighbour nearest. A
    // slow drag, a very short one, or one as long as the view settles on the nearest page instead.
    if (held < fastSwipeThresholdTime && static_cast<float>(fastSwipeThresholdDistance) < distance &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit))
        LerpToPage(d > 0 ? _currentPage + 1 : _currentPage - 1);
    else
        LerpToPage(GetNearestPage());
    _dragging = false;
}

// More than a query: each call also reports the nearest page to the GUI manager for the help's
// play button, so calling it less often changes when that is updated. Of two pages equally near,
// the lower index wins, and without pages the current page is returned.
int ScrollSnapRect::GetNearestPage() {
    int nearest = _currentPage;
    float best = 0;
    const engine::Vec2 position = ContentPosition();
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const float d = SquaredDistance(_pagePositions[i], position);
        if (i == 0 || d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    if (auto* gui = GUIManager::Instance()) gui->CheckHelpPlayButton(nearest);
    return nearest;
}

void ScrollSnapRect::Turn(int step) {
    // Through the page's button when there is one, so that a turn sounds as a press does.
    engine::GameObject* control = step > 0 ? nextButton : prevButton;
    if (auto* button = control ? control->GetComponent<engine::Button>() : nullptr) {
        button->Click();
        return;
    }
    LerpToPage(_currentPage + step);
}

void ScrollSnapRect::OnWheel(engine::Vec2 notches) {
    // A horizontal pager listens to both wheel axes, so a plain vertical wheel can turn its pages:
    // a y of -1 gives 1, one page on.
    const float along = _horizontal ? notches.x - notches.y : -notches.y;  // to the next page
    if (along == 0) return;
    const double now = context().time.unscaledTime;
    // The gap is measured from the previous wheel event and not from the start of the gesture, so
    // a steady stream of events stays one gesture however long it lasts.
    const bool sameGesture = now - _wheelAt < kWheelGestureGap;
    _wheelAt = now;
    // A whole number turns a single page whatever its size, so 3 moves one page too, and it leaves
    // the touchpad's running total alone.
    if (std::abs(along) >= 1 && along == std::round(along)) {  // a mouse wheel's notch
        Turn(along > 0 ? 1 : -1);
        return;
    }
    if (!sameGesture) {
        _wheelTravel = 0;
        _wheelTurned = false;
    }
    // One gesture turns at most one page by fractions; what still arrives after the turn is
    // dropped until a pause begins a new gesture.
    if (_wheelTurned) return;
    _wheelTravel += along;
    // Fractions are added up until they make a full notch: three events of 0.4 reach 1.2, and the
    // page turns on the third.
    if (std::abs(_wheelTravel) < 1) return;
    Turn(_wheelTravel > 0 ? 1 : -1);
    _wheelTurned = true;
}

bool ScrollSnapRect::OnMove(engine::Vec2 direction, const engine::Selectable* focused) {
    const float along = _horizontal ? direction.x : direction.y;
    if (along == 0) return false;
    // With a control in focus, the move is taken only if that control is one of the page buttons,
    // which may sit outside the pager, or the pager or something beneath it, found by walking up
    // the parents. With no focus the pager takes the move.
    if (focused) {
        const engine::GameObject& f = focused->gameObject();
        bool ours = &f == prevButton || &f == nextButton;
        for (const engine::GameObject* o = &f; o && !ours; o = o->parent()) ours = o == &gameObject();
        if (!ours) return false;
    }
    Turn(along > 0 ? 1 : -1);
    // True tells the caller that the move was used, even at the first or last page, where the turn
    // leads back to the same page.
    return true;
}

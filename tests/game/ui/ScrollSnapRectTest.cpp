// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollSnapRect.h"
#include "support/UiFixture.h"

namespace {

// Both the width of the view and the distance between neighbouring pages.
constexpr float kPage = 400;
constexpr int kPages = 5;

// A pager of five pages 400 units wide, with or without a row of indicator icons.
class ScrollSnapRectTest : public UiFixture {
protected:
    // The log must be in place before Build, since the pager's warnings about its setup are read
    // from it.
    void SetUp() override {
        UiFixture::SetUp();
        context.log = &log;
    }
    // `icons` indicator icons (-1: no indicator sprites at all); `iconWithoutImage` lacks one.
    void Build(int icons = kPages, bool vertical = false, int iconWithoutImage = -1) {
        {
            // The batch ends before the Frame call below, so the first frame meets a pager with
            // its content, icons and buttons all connected.
            engine::SceneManager::Batch batch;
            auto& view = engine::GameObject::Create("Pager");
            scroll = &view.AddComponent<engine::ScrollRect>();
            scroll->rect = {100, 200, kPage, 300};
            scroll->vertical = vertical;
            auto& content = engine::GameObject::Create("Content", view);
            scroll->content = &content.AddComponent<engine::UIElement>();
            // Every page is created at x 0; spreading them out is the pager's work.
            for (int i = 0; i < kPages; ++i)
                engine::GameObject::Create("Page" + std::to_string(i), content).AddComponent<engine::UIElement>().rect =
                    {0, 0, kPage, 300};
            pager = &view.AddComponent<ScrollSnapRect>();
            // With -1 neither sprites nor a row are set. That differs from 0, which would give the
            // pager a row without icons.
            if (icons >= 0) {
                pager->unselectedPage = "dot.png";
                pager->selectedPage = "dot-selected.png";
                auto& row = engine::GameObject::Create("Icons");
                for (int i = 0; i < icons; ++i) {
                    auto& icon = engine::GameObject::Create("Icon" + std::to_string(i), row);
                    if (i != iconWithoutImage) icon.AddComponent<engine::Image>().sprite = "dot.png";
                }
                pager->pageSelectionIcons = &row;
            }
            next = &Control("Next", view, {0, 0, 50, 50});
            prev = &Control("Prev", view, {60, 0, 50, 50});
            pager->nextButton = &next->gameObject();
            pager->prevButton = &prev->gameObject();
        }
        Frame();
    }
    float X() const { return scroll->ContentPosition().x; }
    // The content moves left to show later pages: page 2 is shown at x -800.
    static float PageX(int page) { return -kPage * static_cast<float>(page); }
    // A drag of the content by `distance` units (negative: towards the next page) lasting
    // `seconds`, then released.
    void Swipe(float distance, double seconds) {
        // Positions are counted from the start of the drag, so rounding does not add up: -150
        // units in 0.2 s is 12 frames of 12.5 units each.
        pager->OnBeginDrag();
        const float from = X();
        pager->OnDrag();
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 1; i <= frames; ++i) {
            Frame();
            scroll->SetContentPosition({from + distance * static_cast<float>(i) / static_cast<float>(frames), 0});
            pager->OnDrag();
        }
        // Without any speed left in the view, what follows the release is the pager's decision
        // alone.
        scroll->velocity = {};
        pager->OnEndDrag();
    }
    // The limit of 600 frames lets a glide that does not end fail in the caller's checks instead
    // of hanging the test.
    void Settle() {
        for (int i = 0; i < 600 && pager->Gliding(); ++i) Frame();
    }
    // The icon must exist and have an Image: neither lookup is checked for null.
    std::string Sprite(int icon) const {
        return engine::SceneManager::Find("Icon" + std::to_string(icon))->GetComponent<engine::Image>()->sprite;
    }
    int Warnings() const {
        const std::string text = log.str();
        int n = 0;
        // Counts occurrences of the word, so a message that held it twice would count as two.
        for (size_t at = text.find("warning"); at != std::string::npos; at = text.find("warning", at + 1)) ++n;
        return n;
    }

    std::ostringstream log;
    engine::ScrollRect* scroll = nullptr;
    ScrollSnapRect* pager = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
};

TEST_F(ScrollSnapRectTest, ThePagesLieOneViewApartAndTheStartingPageIsShown) {
    Build();
    EXPECT_EQ(pager->PageCount(), kPages);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(scroll->content->rect.w, kPages * kPage);
    for (int i = 0; i < kPages; ++i)
        EXPECT_EQ(engine::SceneManager::Find("Page" + std::to_string(i))->GetComponent<engine::UIElement>()->rect.x,
                  kPage * static_cast<float>(i));
    EXPECT_EQ(Sprite(0), "dot-selected.png");
    EXPECT_EQ(Sprite(1), "dot.png");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ScrollSnapRectTest, AShortFastSwipeGoesToTheNeighbourAnythingElseToTheNearestPage) {
    struct Case {
        int from;
        float distance;
        double seconds;
        int to;
    };
    const Case cases[] = {
        {0, -150, 0.2, 1},  // fast: the next page, though page 0 is still nearer
        {0, -150, 0.4, 0},  // too slow: the nearest
        {2, 150, 0.2, 1},   // fast the other way: the previous page
        {0, -450, 0.2, 1},  // not under one page's width: the nearest
        {0, -90, 0.2, 0},   // not beyond the threshold: the nearest
        {4, -150, 0.2, 4},  // no page after the last
    };
    Build();
    for (const Case& c : cases) {
        // Each case starts exactly on its page, whatever the case before it left behind.
        pager->SetPage(c.from);
        Swipe(c.distance, c.seconds);
        Settle();
        EXPECT_EQ(pager->CurrentPage(), c.to) << c.from << " by " << c.distance << " in " << c.seconds;
        EXPECT_EQ(X(), PageX(c.to));
    }
}

TEST_F(ScrollSnapRectTest, TheGlideSnapsExactlyOntoThePageOnceWithinHalfAUnit) {
    Build();
    // The glide has 397 units to go. With a sixth of the rest covered in each frame, about 0.56 is
    // left after 36 steps and 0.47 after 37, so the snap belongs to the 37th.
    scroll->SetContentPosition({-3, 0});
    pager->LerpToPage(1);
    float before = X();
    while (pager->Gliding()) {
        // When the loop ends the content is already on the page, so the position ahead of the last
        // frame has to be kept here.
        before = X();
        Frame();
    }
    EXPECT_EQ(X(), PageX(1)) << "exactly on the page";
    EXPECT_GT(std::abs(before - PageX(1)), 0.5f) << "no earlier than half a unit away";
    EXPECT_LT(std::abs(before + (PageX(1) - before) / 6 - PageX(1)), 0.5f) << "and in the step that got within it";
    EXPECT_EQ(scroll->velocity.x, 0);
}

// A finger's quick flick: the view would glide on with the finger's speed, but once the finger
// lifts only the pager moves the content, straight to the next page without overshooting it.
TEST_F(ScrollSnapRectTest, AFlickSnapsToTheNextPageWithoutTheViewsOwnGlide) {
    Build();
    scroll->raycastTarget = true;  // the finger lands on the view
    // The finger covers 180 units, less than half a page, so going to the nearest page would mean
    // page 0. Page 1 is reached only if the release counts as a fast swipe.
    ui.Drag({450, 350}, {270, 350}, 6);
    float farthest = X();
    int frames = 0;
    for (; frames < 600 && pager->Gliding(); ++frames) {
        Frame();
        // Later pages lie at smaller x, so the minimum is the farthest point, and anything below
        // page 1's -400 is overshoot.
        farthest = std::min(farthest, X());
    }
    EXPECT_FLOAT_EQ(X(), PageX(1));
    EXPECT_GE(farthest, PageX(1) - 0.5f) << "overshoot";
    EXPECT_LE(frames, 60) << "settles within a second";
}

TEST_F(ScrollSnapRectTest, NextAndPreviousGlideAndStopAtTheEnds) {
    Build();
    ui.Tap("Prev");
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 0) << "previous on the first page stays";
    ui.Tap("Next");
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(Sprite(1), "dot-selected.png");
    EXPECT_EQ(Sprite(0), "dot.png");
    pager->SetPage(kPages - 1);
    // Shifts the content 60 units off the last page, from -1600 to -1540. Resting exactly on the
    // page, it would leave no way to glide back.
    scroll->SetContentPosition({PageX(kPages - 1) + 60, 0});
    pager->NextScreen();
    EXPECT_TRUE(pager->Gliding()) << "next on the last page glides back to it";
    Settle();
    EXPECT_EQ(pager->CurrentPage(), kPages - 1);
    EXPECT_EQ(X(), PageX(kPages - 1));
}

TEST_F(ScrollSnapRectTest, SceneSetupProblemsAreWarnedOnceAndThePagerCarriesOn) {
    // Three icons for five pages: the pager gives up the indicator with a single warning but must
    // still turn pages.
    Build(3);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_NE(log.str().find("Different count of pages and selection icons - will not show page selection"),
              std::string::npos);
    pager->NextScreen();
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1) << "paging still works";
    // Icon 1 is included, although page 1 is the current one by now.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sprite(i), "dot.png") << "no indicator changes";
}

TEST_F(ScrollSnapRectTest, BothDirectionsPageHorizontallyAndAnIconWithoutImageIsNamed) {
    Build(kPages, true, 2);
    EXPECT_NE(log.str().find("Confusing setting of horizontal/vertical direction. Default set to horizontal."),
              std::string::npos);
    EXPECT_NE(log.str().find("Page selection icon at position 2 is missing Image component"), std::string::npos);
    // Page 2 is the one whose icon has no image. Gliding onto it and then on to page 3 covers both
    // marking and unmarking a missing image.
    pager->LerpToPage(2);
    Settle();
    EXPECT_EQ(X(), PageX(2)) << "horizontal, and the page without an icon is no trouble";
    pager->LerpToPage(3);
    Settle();
    EXPECT_EQ(Sprite(3), "dot-selected.png");
}

}  // namespace

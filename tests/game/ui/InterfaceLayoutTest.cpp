// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITree.h"
#include "game/localisation/LanguageEnglish.h"
#include "support/InterfaceFixture.h"

namespace {

// Checks the interface's geometry and wording from the objects themselves: the widest texts
// against their rectangles, the texts named in the language table against the English strings, and
// each screen's visible elements against several screen sizes. The first two tests look at the
// scene's objects directly, while the last goes through SeenOnScreen, which walks the interface
// tree and gathers clipped screen rectangles to compare in pairs. The tests write to the fixture's
// gui and to the engine's global screen size, and a guard puts that size back.
class InterfaceLayoutTest : public InterfaceFixture {
protected:
    static engine::GameObject& Canvas() { return *engine::SceneManager::Find("Canvas"); }
    // The rectangle a text must keep to: its control's or panel's, up the hierarchy.
    static const engine::UIElement* Container(const engine::Text& text) {
        // Starting at the parent keeps a text from being measured against itself. Objects without
        // a UIElement are passed over, and null means that none was found up to the root.
        for (engine::GameObject* o = text.gameObject().parent(); o; o = o->parent())
            if (auto* e = o->GetComponent<engine::UIElement>()) return e;
        return nullptr;
    }
    static bool Inside(engine::Rect inner, engine::Rect outer) {
        // Half a unit of tolerance on each side for rounding: with the outer edge at 0, an inner
        // edge at -0.4 still counts as inside and one at -0.6 does not.
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
    }
};

// Every text as it is drawn, the numbers at their widest, inside its own rectangle and its
// rectangle inside its control's, panel's or page's.
TEST_F(InterfaceLayoutTest, EveryTextFitsItsElementAndEveryElementItsContainer) {
    for (engine::Text* number : {gui->hud.currentScore, gui->flow.score, gui->flow.bestScore,
                                 gui->equippedBar.currencyCrystals, gui->hud.currentCurrencyCrystals})
        number->text = "99999";
    gui->menus.bonusCrystals->text = "10";
    gui->store.crystalsSpaceStore->text = "99999";
    for (const StoreScreen::Row& row : gui->store.rows) {
        row.price->text = "999";
        row.amount->text = "9999";
    }
    for (const HighscoresScreen::Row& row : gui->highscores.rows) {
        row.rank->text = "10";
        row.score->text = "99999";
        row.date->text = "2027-12-31 23:59";
    }
    const auto texts = Canvas().GetComponentsInChildren<engine::Text>(true);
    // Keeps the loop below from passing on an empty or half-built canvas, where it would have
    // little or nothing to check.
    ASSERT_GT(texts.size(), 50u) << "the whole interface";
    for (const engine::Text* text : texts) {
        const std::string& name = text->gameObject().name();
        const engine::TextBlock block = engine::TextLayout::Layout(*text);
        EXPECT_TRUE(block.fits) << name << " \"" << text->text << "\" does not fit at " << text->minFontSize;
        EXPECT_LE(block.size.x, text->rect.w + 0.5f) << name;
        EXPECT_LE(block.size.y, text->rect.h + 0.5f) << name;
        const engine::UIElement* container = Container(*text);
        ASSERT_NE(container, nullptr) << name;
        const bool sameObject = &container->gameObject() == &text->gameObject();
        const engine::Rect own = text->rect;
        // A child's rectangle is relative to its container, so the outer one starts at 0, 0 and
        // takes only the container's size. In a container 300 wide, a text at x 10 and 280 wide
        // ends at 290 and passes, wherever the container stands.
        const engine::Rect outer =
            sameObject ? container->rect : engine::Rect{0, 0, container->rect.w, container->rect.h};
        EXPECT_TRUE(Inside(own, outer)) << name << " leaves " << container->gameObject().name();
    }
}

// Each text element named after a key of the table shows that key's English text, so that
// swapping the table is all another language takes.
TEST_F(InterfaceLayoutTest, TheTextElementsNamedAfterTheTableShowItsEnglishTexts) {
    const LanguageEnglish english;
    int named = 0;
    for (const LanguageMaster::Key& key : LanguageMaster::Keys()) {
        engine::GameObject* obj = engine::SceneManager::Find(std::string(key.name));
        if (!obj) {
            // The scan does not stop at a match, so of several texts with the same name the last
            // one is compared.
            for (engine::Text* t : Canvas().GetComponentsInChildren<engine::Text>(true))
                if (t->gameObject().name() == key.name) obj = &t->gameObject();
        }
        // A key without an object is skipped and not failed, which is why matches are counted and
        // held to a minimum after the loop.
        if (!obj) continue;
        ++named;
        const engine::Text* text = obj->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << key.name;
        // The key holds a pointer to member: .* picks that field of the language object, and the
        // outer * reads the text it refers to.
        EXPECT_EQ(text->text, *(english.*key.text)) << key.name;
    }
    EXPECT_GE(named, 100);
    // Looked up by name because the count above would not tell which element is gone.
    for (const char* control :
         {"controlTapToShootRightTitle", "controlSlideToShootDescription", "alertTxtAdsFailureDescription"})
        EXPECT_NE(engine::SceneManager::Find(control), nullptr) << control;
}

// What a player sees of one screen: each visible element's rectangle on the screen (what a
// scroll view lets show of it), and whether a touch there reaches a control.
struct Seen {
    std::string name;
    engine::Rect rect;
    bool control = false;
};

// Sizes are held at zero so that rectangles apart do not give negative ones: spans 0 to 10 and 20
// to 30 give x 20 and right 10, hence width 0, which SeenOnScreen drops.
engine::Rect Intersection(engine::Rect a, engine::Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

std::vector<Seen> SeenOnScreen() {
    std::vector<Seen> seen;
    // A stack of clip areas whose last entry is what may show at this point of the walk. The first
    // is far larger than the screens tested, so an element outside a scroll view keeps its full
    // rectangle and can be caught off the screen.
    std::vector<engine::Rect> clips{{-1e6f, -1e6f, 2e6f, 2e6f}};
    engine::WalkUI(
        [&](const engine::GameObject& obj, const engine::UINode& node, const engine::UIParts& parts) {
            // Nothing has been pushed yet on this path, so the stack stays balanced only if the
            // leaving callback is not run for an object refused here.
            if (node.alpha <= 0) return false;
            for (const engine::UIPart& p : parts.all()) {
                const engine::UIElement* e = p.element;
                if (!e || !e->enabled() || p.canvas) continue;
                const engine::Rect r = Intersection(engine::PlacedRect(*e, node), clips.back());
                const bool control = p.control && node.blocks && p.control->IsInteractable();
                if (r.w > 0 && r.h > 0) seen.push_back({obj.name(), r, control});
            }
            // Pushed after the object's own parts are recorded, so the view itself is cut by the
            // outer clip and only its content by its own. Intersecting with the top keeps a nested
            // view from showing more than the one around it.
            if (auto* view = parts.ScrollView(); view && view->clipContent)
                clips.push_back(Intersection(engine::PlacedRect(*view, node), clips.back()));
            return true;
        },
        [&](const engine::GameObject&, const engine::UIParts& parts) {
            // Must stay the same condition as the push on entry, or the clips of one view would
            // apply to its neighbours.
            if (auto* view = parts.ScrollView(); view && view->clipContent) clips.pop_back();
        });
    return seen;
}

bool Overlap(engine::Rect a, engine::Rect b) {
    // With one control spanning 0 to 100, a neighbour starting at 99.7 only touches it, while one
    // starting at 99 overlaps.
    constexpr float kTouching = 0.5f;  // edges that meet do not overlap
    return a.x + kTouching < b.x + b.w && b.x + kTouching < a.x + a.w && a.y + kTouching < b.y + b.h &&
           b.y + kTouching < a.y + a.h;
}

void ActivateAll(engine::GameObject& obj) {
    obj.SetActive(true);
    for (engine::GameObject* child : obj.children()) ActivateAll(*child);
}

// A destructor does this so that a failed ASSERT, which returns from the test early, cannot leave
// an odd size to the tests after it.
struct ScreenSizeGuard {
    ~ScreenSizeGuard() { engine::Input::SetScreenSize({1080, 1920}); }
};

// Every screen, dialog and bubble with all it can show at once (every control of it present,
// every help page in turn), on phones, tablets and a landscape desktop: nothing lies off the
// screen and no two controls share a spot that a touch could mean for either.
TEST_F(InterfaceLayoutTest, EveryScreenFitsEveryScreenSizeWithoutOverlappingControls) {
    ScreenSizeGuard restore;
    std::vector<engine::CanvasGroup*> screens;
    for (engine::GameObject* child : Canvas().children())
        if (auto* group = child->GetComponent<engine::CanvasGroup>()) screens.push_back(group);
    ASSERT_GT(screens.size(), 10u);
    const auto show = [&](engine::CanvasGroup* only) {
        // The conditional chooses one of two functions and calls it on the group. Hiding the
        // others keeps their controls out of the overlap check.
        for (engine::CanvasGroup* s : screens) (s == only ? Panels::ShowPanel : Panels::HidePanel)(s);
        ActivateAll(only->gameObject());
    };
    // SeenOnScreen counts a control only if it is interactable, so without this the two shot
    // buttons might not be compared.
    gui->hud.shotButtonLeft->interactable = gui->hud.shotButtonRight->interactable = true;
    const auto pages = gui->help.HelpPages();
    for (const engine::Vec2 size :
         {engine::Vec2{720, 1280}, {1080, 1920}, {1080, 2340}, {1200, 1920}, {1536, 2048}, {1920, 1080}}) {
        engine::Input::SetScreenSize(size);
        const engine::Rect screen{0, 0, size.x, size.y};
        for (engine::CanvasGroup* shown : screens) {
            show(shown);
            // Starts the inner loop with no page shown; it then hides the previous page before
            // showing the next, so controls of two pages are not compared with each other.
            for (auto* page : pages) Panels::HidePanel(page);
            for (size_t page = 0; page < (shown == gui->help.helpPanel ? pages.size() : 1); ++page) {
                if (shown == gui->help.helpPanel) {
                    if (page > 0) Panels::HidePanel(pages[page - 1]);
                    Panels::ShowPanel(pages[page]);
                }
                SCOPED_TRACE(shown->gameObject().name() + " page " + std::to_string(page) + " at " +
                             std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
                const std::vector<Seen> seen = SeenOnScreen();
                for (size_t i = 0; i < seen.size(); ++i) {
                    EXPECT_TRUE(Inside(seen[i].rect, screen)) << seen[i].name << " leaves the screen";
                    // Starting past i compares each pair once and no element with itself.
                    for (size_t j = i + 1; j < seen.size(); ++j) {
                        if (seen[i].control && seen[j].control) {
                            EXPECT_FALSE(Overlap(seen[i].rect, seen[j].rect))
                                << seen[i].name << " and " << seen[j].name;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

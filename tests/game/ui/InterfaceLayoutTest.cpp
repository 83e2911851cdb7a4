#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLayout.h"
#include "game/localisation/LanguageEnglish.h"
#include "support/InterfaceFixture.h"

namespace {

class InterfaceLayoutTest : public InterfaceFixture {
protected:
    static engine::GameObject& Canvas() { return *engine::SceneManager::Find("Canvas"); }
    // The rectangle a text must keep to: its control's or panel's, up the hierarchy.
    static const engine::UIElement* Container(const engine::Text& text) {
        for (engine::GameObject* o = text.gameObject().parent(); o; o = o->parent())
            if (auto* e = o->GetComponent<engine::UIElement>()) return e;
        return nullptr;
    }
    static bool Inside(engine::Rect inner, engine::Rect outer) {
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
    const auto texts = Canvas().GetComponentsInChildren<engine::Text>(true);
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
        const engine::Rect outer = sameObject ? container->rect : engine::Rect{0, 0, container->rect.w, container->rect.h};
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
            for (engine::Text* t : Canvas().GetComponentsInChildren<engine::Text>(true))
                if (t->gameObject().name() == key.name) obj = &t->gameObject();
        }
        if (!obj) continue;
        ++named;
        const engine::Text* text = obj->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << key.name;
        EXPECT_EQ(text->text, *(english.*key.text)) << key.name;
    }
    EXPECT_GE(named, 100);
    for (const char* control : {"controlTapToShootRightTitle", "controlSlideToShootDescription",
                                "alertTxtAdsFailureDescription"})
        EXPECT_NE(engine::SceneManager::Find(control), nullptr) << control;
}

}  // namespace

// SPDX-License-Identifier: MIT
// The interface's walk follows the hierarchy as it changes: an interface object created,
// switched off and on, moved under another object or to a scene's top, given a group, or
// destroyed is drawn and hit where the hierarchy puts it, with the world's objects around i
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"
#include "support/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using Names = std::vector<std::string>;

// A world root before the interface (with a plain object inside that can hold interface
// objects too), a menu panel with two images, A lying outside the menu's backdrop, and an
// overlay panel made las
class UIRegistryTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        world = &GameObject::Create("World");
        holder = &GameObject::Create("Holder", *world);
        GameObject::Create("Rock", *world);
        menu = &Panel("Menu", {0, 0, 1080, 960});
        a = &Add("A", *menu, {0, 1000, 100, 100});
        b = &Add("B", *menu, {200, 200, 100, 100});
        overlay = &Panel("Overlay", {0, 1500, 1080, 400});
        Name(*menu);
        Name(*overlay);
    }
    GameObject& Add(const std::string& name, GameObject& parent, Rect r) {
        auto& image = Control<Image>(name, parent, r);
        Name(image.gameObject());
        return image.gameObject();
    }
    // Each object's images get a colour of their own, so the draw list says who drew wha
    void Name(GameObject& obj) {
        const float key = static_cast<float>(names.size() + 1) / 64;
        obj.GetComponent<Image>()->color = {key, 0, 0, 1};
        names[key] = obj.name();
    }
    Names Drawn() {
        engine::DrawList list;
        engine::UIRenderer::Draw(list);
        Names out;
        for (const auto& c : list.Commands()) out.push_back(names.count(c.color.r) ? names[c.color.r] : "?");
        return out;
    }
    std::string HitAt(engine::Vec2 p) {
        const engine::UIElement* hit = engine::EventSystem::Raycast(p);
        return hit ? hit->gameObject().name() : "nothing";
    }

    GameObject *world = nullptr, *holder = nullptr, *menu = nullptr, *a = nullptr, *b = nullptr, *overlay = nullptr;
    std::map<float, std::string> names;
};

TEST_F(UIRegistryTest, TheWalkFollowsEveryChangeOfTheHierarchy) {
    const engine::Vec2 atA{50, 1050}, atB{250, 250};
    struct Case {
        const char* what;
        std::function<void()> change;
        Names drawn;
        std::string hitA, hitB;
    };
    const Case cases[] = {
        {"as built", [] {}, {"Menu", "A", "B", "Overlay"}, "A", "B"},
        {"a new image over B",
         [this] {
             Add("C", *b, {25, 25, 50, 50});
         },
         {"Menu", "A", "B", "C", "Overlay"},
         "A",
         "C"},
        {"A switched off", [this] { a->SetActive(false); }, {"Menu", "B", "C", "Overlay"}, "nothing", "C"},
        {"A switched on again", [this] { a->SetActive(true); }, {"Menu", "A", "B", "C", "Overlay"}, "A", "C"},
        {"A moved under the world, which comes first",
         [this] { a->SetParent(holder, false); },
         {"A", "Menu", "B", "C", "Overlay"},
         "A",
         "C"},
        {"the world switched off", [this] { world->SetActive(false); }, {"Menu", "B", "C", "Overlay"}, "nothing", "C"},
        {"A a root of its own, in its place of creation",
         [this] {
             world->SetActive(true);
             a->SetParent(nullptr, false);
         },
         {"Menu", "B", "C", "A", "Overlay"},
         "A",
         "C"},
        {"A back under the menu, after B",
         [this] { a->SetParent(menu, false); },
         {"Menu", "B", "C", "A", "Overlay"},
         "A",
         "C"},
        {"B moved under the overlay",
         [this] { b->SetParent(overlay, false); },
         {"Menu", "A", "Overlay", "B", "C"},
         "A",
         "Menu"},
        {"the menu kept across scene loads, drawn last",
         [this] { engine::SceneManager::DontDestroyOnLoad(*menu); },
         {"Overlay", "B", "C", "Menu", "A"},
         "A",
         "Menu"},
        {"A destroyed", [this] { GameObject::Destroy(*a); }, {"Overlay", "B", "C", "Menu"}, "nothing", "Menu"},
        {"a group on the menu that hides it",
         [this] {
             GameObject::Destroy(*menu->GetComponent<CanvasGroup>());
             menu->AddComponent<CanvasGroup>().alpha = 0;
         },
         {"Overlay", "B", "C"},
         "nothing",
         "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(HitAt(atA), c.hitA);
        EXPECT_EQ(HitAt(atB), c.hitB);
        Frame();  // what was destroyed goes
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

TEST_F(UIRegistryTest, AGroupFadesAndLetsTouchesThroughForEverythingBelowIt) {
    auto& group = *menu->GetComponent<CanvasGroup>();
    group.alpha = 0.5f;
    group.blocksRaycasts = false;
    engine::DrawList list;
    engine::UIRenderer::Draw(list);
    ASSERT_EQ(list.Commands().size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list.Commands()[i].color.a, 0.5f) << i;
    EXPECT_FLOAT_EQ(list.Commands()[3].color.a, 1.0f);
    EXPECT_EQ(HitAt({50, 1050}), "nothing");
    EXPECT_EQ(HitAt({250, 250}), "nothing");
    EXPECT_EQ(HitAt({250, 1600}), "Overlay");
}

}  // namespace

// SPDX-License-Identifier: MIT
// The new-best badge's entrance: slid in and faded in on real time each time it is shown, even
// with the game standing still, and back at its place whenever it is hidden.
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/UIElement.h"
#include "game/presentation/BadgeEntrance.h"
#include "support/EngineFixture.h"

namespace {

class BadgeEntranceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& badge = engine::GameObject::Create("Badge");
        group = &badge.AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        element = &badge.AddComponent<engine::UIElement>();
        element->rect = {660, 690, 360, 110};
        auto& entrance = badge.AddComponent<BadgeEntrance>();
        entrance.group = group;
        entrance.element = element;
        entrance.seconds = 0.45f;
        context.time.timeScale = 0;  // the game-over screen: game time stands still
        Frames(2);
    }

    engine::CanvasGroup* group = nullptr;
    engine::UIElement* element = nullptr;
};

TEST_F(BadgeEntranceTest, ShownItSlidesInFadingUpAndSettlesAtItsPlace) {
    EXPECT_EQ(element->rect.x, 660);  // hidden, it waits where it is
    group->alpha = 1;
    Frames(1);
    EXPECT_GT(element->rect.x, 700);
    EXPECT_LT(group->alpha, 0.5f);
    Frames(12);  // a fifth of a second: still on the way, never taken for hidden
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_NE(element->rect.x, 660);
    Frames(30);
    EXPECT_EQ(element->rect.x, 660);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(BadgeEntranceTest, HiddenOnTheWayInItIsBackAtItsPlaceAndEntersAgainWhenShown) {
    group->alpha = 1;
    Frames(5);
    group->alpha = 0;
    Frames(1);
    EXPECT_EQ(element->rect.x, 660);
    EXPECT_EQ(group->alpha, 0);
    group->alpha = 1;
    Frames(1);
    EXPECT_GT(element->rect.x, 700);
}

}  // namespace

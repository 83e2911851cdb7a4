// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using engine::GameObject;

// Checks a sprite's world bounds under a scaled parent, and which command it adds to a draw list
// with and without an image.
class SpriteRendererTest : public EngineFixture {};

TEST_F(SpriteRendererTest, BoundsFollowTheParentsScaleAndATurnSwapsTheSides) {
    auto& parent = GameObject::Create("column");
    parent.transform().SetLocalScale({2, 3, 1});
    auto& obj = GameObject::Create("image", parent);
    obj.transform().SetLocalPosition({1, 1, 0});
    auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
    sprite.SetSize({4, 10});

    auto b = sprite.bounds();
    // The size 4 by 10 times the parent's scale of 2 by 3; the centre, at local y 1, lands at 1 *
    // 3.
    EXPECT_FLOAT_EQ(b.size.x, 8);
    EXPECT_FLOAT_EQ(b.size.y, 30);
    EXPECT_NEAR(b.center.y, 3, 1e-5);

    // The scale is applied along the sprite's own sides before the turn, so 8 by 30 becomes 30 by
    // 8. Turning first and scaling after would give 20 by 12.
    obj.transform().SetLocalRotation(engine::Quat::Euler(0, 0, 90));
    b = sprite.bounds();
    EXPECT_NEAR(b.size.x, 30, 1e-4);
    EXPECT_NEAR(b.size.y, 8, 1e-4);
}

TEST_F(SpriteRendererTest, DrawsAPlainRectangleUntilAnImageIsSet) {
    auto& cam = GameObject::Create("cam").AddComponent<engine::Camera>();
    cam.orthographicSize = 16;
    auto& sprite = GameObject::Create("image").AddComponent<engine::SpriteRenderer>();
    sprite.SetSize({2, 2});
    engine::DrawList list;
    sprite.Draw(list, cam);
    sprite.sprite = "Sprites/wall.png";
    sprite.Draw(list, cam);
    // Both draws append to one list; a wrong count has to end the test here, as the checks below
    // index into it.
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].kind, engine::DrawCommand::Kind::Rect);
    EXPECT_EQ(list.Commands()[1].kind, engine::DrawCommand::Kind::Sprite);
    EXPECT_NEAR(list.Commands()[0].rect.w, 2 * cam.WorldToScreenScale(), 1e-3);
}

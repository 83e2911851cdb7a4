// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "game/pickups/CrystalDrawable.h"
#include "game/pickups/SpinCrystal.h"
#include "support/EngineFixture.h"

namespace {

class CrystalDrawableTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::SetScreenSize({1080, 1920});
        camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 16;
        auto& obj = engine::GameObject::Create("Crystal");
        obj.transform().SetPosition({0, 0, -40});
        crystal = &obj.AddComponent<CrystalDrawable>();
        obj.AddComponent<SpinCrystal>();
    }
    // Width on screen of the crystal's body (its widest plain rectangle).
    float BodyWidth() {
        engine::DrawList list;
        crystal->Draw(list, *camera);
        float widest = 0;
        for (const auto& c : list.Commands())
            if (c.kind == engine::DrawCommand::Kind::Rect && c.angleDeg == 0) widest = std::max(widest, c.rect.w);
        return widest;
    }
    engine::Camera* camera = nullptr;
    CrystalDrawable* crystal = nullptr;
};

TEST_F(CrystalDrawableTest, ASpinningCrystalNarrowsEdgeOnAndATakenOneIsNotDrawn) {
    const float full = BodyWidth();
    EXPECT_NEAR(full, crystal->size.x * camera->WorldToScreenScale(), 1e-3);
    Frames(36);  // 150 degrees a second: 0.6 s is a quarter turn
    EXPECT_LT(BodyWidth(), full * 0.2f);
    Frames(36);
    EXPECT_NEAR(BodyWidth(), full, full * 0.05f) << "back to facing the camera after half a turn";

    crystal->transform().SetPosition({0, 0, crystal->hiddenDepth});
    engine::DrawList list;
    crystal->Draw(list, *camera);
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace

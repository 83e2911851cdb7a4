// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    // The facets drawn: how many, and how wide they are together on the screen.
    struct Facets {
        int count = 0;
        float width = 0;
    };
    Facets Drawn() {
        engine::DrawList list;
        crystal->Draw(list, *camera);
        Facets f;
        float lo = 1e9f, hi = -1e9f;
        for (const auto& c : list.Commands()) {
            if (c.kind != engine::DrawCommand::Kind::Quad) continue;
            ++f.count;
            for (engine::Vec2 p : {c.from, c.to, c.third, c.fourth}) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
        }
        f.width = f.count ? hi - lo : 0;
        return f;
    }
    engine::Camera* camera = nullptr;
    CrystalDrawable* crystal = nullptr;
};

TEST_F(CrystalDrawableTest, ASpinningCrystalShowsOnlyTheFacetsTurnedTowardsTheCameraAndATakenOneIsNotDrawn) {
    // Four sides: face on, one column of facets (tip, waist, tip) across the side's width;
    // corner on, two columns across the whole width.
    const float wide = crystal->size.x * camera->WorldToScreenScale();
    const float side = wide * std::sqrt(0.5f);
    Facets f = Drawn();
    EXPECT_EQ(f.count, 3);
    EXPECT_NEAR(f.width, side, 0.5f);
    Frames(18);  // 150 degrees a second: an eighth of a turn
    f = Drawn();
    EXPECT_EQ(f.count, 6);
    EXPECT_NEAR(f.width, wide, wide * 0.03f);
    Frames(18);
    f = Drawn();
    EXPECT_EQ(f.count, 3) << "the next side faces the camera";
    EXPECT_NEAR(f.width, side, side * 0.03f);

    crystal->transform().SetPosition({0, 0, crystal->hiddenDepth});
    engine::DrawList list;
    crystal->Draw(list, *camera);
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace

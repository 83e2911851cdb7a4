// SPDX-License-Identifier: MIT
// The world part of a frame: which drawables are asked to draw, in what order, and what the
// camera's view leaves out.
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using engine::DrawCommand;
using engine::DrawList;
using engine::GameObject;
using engine::Rect;
using engine::Vec3;

namespace {

// Draws one square whose red channel names it.
class Marker : public engine::Drawable {
public:
    // Tests read this back from the drawn command's colour, so each marker in a test needs its own
    // value.
    float id = 0;
    void Draw(DrawList& out, const engine::Camera& camera) const override {
        const engine::Vec2 c = camera.WorldToScreen(transform().position());
        out.FillRect({c.x - 5, c.y - 5, 10, 10}, {id, 0, 0, 1});
    }
};

// Strict comparisons: a rectangle that only touches an edge is not on the screen. The size is the
// one SetUp gives, and a command's angle is not looked at.
bool OnScreen(const Rect& r) { return r.x < 1080 && r.x + r.w > 0 && r.y < 1920 && r.y + r.h > 0; }

// Whether any command `d` adds, drawn on its own, shows on the screen.
bool Visible(const engine::Drawable& d, const engine::Camera& camera) {
    // Calling Draw directly goes round the renderer's culling, which makes this an independent
    // answer to hold the culling against.
    DrawList alone;
    d.Draw(alone, camera);
    for (const DrawCommand& c : alone.Commands())
        if (OnScreen(c.rect)) return true;
    return false;
}

class SceneRendererTest : public EngineFixture {
protected:
    void SetUp() override {
        // The fixture's own setup has to run first, as the override replaces it and the camera is
        // created in the engine it prepares.
        EngineFixture::SetUp();
        engine::Input::SetScreenSize({1080, 1920});
        auto& obj = GameObject::Create("camera");
        obj.SetTag("MainCamera");
        obj.transform().SetPosition({0, 0, -10});
        camera = &obj.AddComponent<engine::Camera>();
        // 1920 pixels over 20 units make 96 a unit, and 540 / 96 = 5.625.
        camera->orthographicSize = 10;  // the view: x within 5.625 of the centre, y within 10
    }
    Marker& Make(float id, int sortingOrder = 0, GameObject* parent = nullptr) {
        auto& obj = parent ? GameObject::Create("m", *parent) : GameObject::Create("m");
        auto& m = obj.AddComponent<Marker>();
        m.id = id;
        m.sortingOrder = sortingOrder;
        return m;
    }
    std::vector<float> Drawn() {
        DrawList list;
        engine::SceneRenderer::Render(list);
        std::vector<float> ids;
        // Takes one command per marker for granted. That holds while the viewport fills the
        // screen, as a smaller one adds clip commands that would show up as extra numbers.
        for (const DrawCommand& c : list.Commands()) ids.push_back(c.color.r);
        return ids;
    }
    size_t Commands() {
        DrawList list;
        engine::SceneRenderer::Render(list);
        return list.Commands().size();
    }
    engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(SceneRendererTest, EqualSortingOrdersDrawInTheScenesOrderHoweverTheyCameAndWent) {
    auto& a = Make(0.1f);
    auto& b = Make(0.2f);
    Make(0.3f, -1);
    auto& d = Make(0.4f, 0, &a.gameObject());  // created last, below the first
    // The lower sorting order goes first, then equal ones by creation: 0.4 follows 0.2 although
    // its parent was drawn before 0.2.
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.4f}));

    a.gameObject().SetActive(false);  // takes its child along
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.2f}));
    a.gameObject().SetActive(true);
    // Off and on again at once: a list that simply appended whatever is switched on would now put
    // 0.2 after 0.4.
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.4f})) << "back in their places";

    b.sortingOrder = -2;
    EXPECT_EQ(Drawn(), (std::vector<float>{0.2f, 0.3f, 0.1f, 0.4f}));
    b.sortingOrder = 0;
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.4f}));

    // No frame runs before the check, so the renderer must already pass over an object whose
    // destruction has only been asked for.
    GameObject::Destroy(d.gameObject());
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f})) << "gone at once";
    Frames(1);
    // This destroys only the component; its object stays in the scene with nothing to draw.
    GameObject::Destroy(b);
    Frames(1);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f}));
}

TEST_F(SceneRendererTest, TheMainCameraAndTheWorldsLightFollowWhatIsSwitchedOn) {
    auto& second = GameObject::Create("second").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &second) << "the first camera without the tag";
    // The tagged camera takes over again, so the drawing below goes through the view set up for
    // this fixture.
    camera->SetEnabled(true);

    Make(1);
    auto& sun = GameObject::Create("sun").AddComponent<engine::Light>();
    sun.type = engine::Light::Type::Directional;
    sun.color = {0.5f, 1, 1, 1};
    // The light's colour multiplies what Draw gave: red 1 times 0.5. With the light off the
    // marker's own red comes back.
    EXPECT_EQ(Drawn(), (std::vector<float>{0.5f}));
    sun.SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<float>{1}));
}

TEST_F(SceneRendererTest, ABoxLightsTheEdgeThatFacesUpOnTheScreenHoweverItIsTurned) {
    auto& box = GameObject::Create("box").AddComponent<engine::MeshRenderer>();
    box.SetSize({4, 1, 1});
    box.edgeLight = 0.5f;
    const float scale = camera->WorldToScreenScale();
    const engine::Vec2 centre = camera->WorldToScreen({0, 0, 0});
    // The turn about the view axis, the edge lit (its length) and how far above the centre: a
    // plank tilted a little lights its top, not its raised end.
    struct Case {
        float turnDeg, length, above;
    };
    // At 90 degrees the short side faces up, 1 long and half the plank's length, 2, above the
    // centre. At 30 the long side's middle is only 0.43 up and the raised end's is 1, so choosing
    // the highest edge would light the wrong one.
    for (const Case& c : {Case{0, 4, 0.5f}, Case{180, 4, 0.5f}, Case{90, 1, 2}, Case{-90, 1, 2}, Case{30, 4, 0}}) {
        box.transform().SetRotation(engine::Quat::Euler(0, 0, c.turnDeg));
        DrawList list;
        box.Draw(list, *camera);
        ASSERT_EQ(list.Commands().size(), 2u) << c.turnDeg;
        // The body is drawn first and the lit edge over it, so the edge is the second command.
        const DrawCommand& edge = list.Commands()[1];
        ASSERT_EQ(edge.kind, DrawCommand::Kind::Line);
        EXPECT_NEAR((edge.to - edge.from).Length(), c.length * scale, 0.01f * scale) << c.turnDeg;
        const float midY = (edge.from.y + edge.to.y) / 2;
        // Zero stands for a height not worked out in the table: the edge then only has to lie
        // above the centre, which on the screen means a smaller y.
        if (c.above > 0)
            EXPECT_NEAR(centre.y - midY, c.above * scale, 0.01f * scale) << c.turnDeg;
        else
            EXPECT_GT(centre.y - midY, 0) << c.turnDeg;
    }
    box.edgeLight = 0;
    DrawList plain;
    box.Draw(plain, *camera);
    EXPECT_EQ(plain.Commands().size(), 1u) << "no edge asked for";
}

TEST_F(SceneRendererTest, WhatShowsOnTheScreenIsDrawnAndWhatLiesWhollyOutsideIsNot) {
    auto& mesh = GameObject::Create("box").AddComponent<engine::MeshRenderer>();
    mesh.SetSize({4, 0.2f, 1});
    mesh.transform().SetRotation(engine::Quat::Euler(0, 0, 60));
    auto& parent = GameObject::Create("scaled");
    // An uneven scale above a turned child skews it, so its box on the screen can't be had from
    // its own size and angle alone.
    parent.transform().SetLocalScale({3, 1, 1});
    auto& sprite = GameObject::Create("sprite", parent).AddComponent<engine::SpriteRenderer>();
    sprite.transform().SetLocalRotation(engine::Quat::Euler(0, 0, 30));
    auto& ball = GameObject::Create("ball").AddComponent<engine::MeshRenderer>();
    ball.shape = engine::MeshRenderer::Shape::Sphere;
    ball.SetSize({2.5f, 2.5f, 1});
    auto& sparks = GameObject::Create("sparks").AddComponent<engine::ParticleSystem>();
    sparks.worldSpace = false;  // they go where the object goes
    sparks.startSpeed = 3;
    sparks.startLifetime = 5;
    sparks.Emit(20);
    // Half a second of flight spreads the particles away from the object, and with lives of about
    // 5 s they are still there for the whole sweep.
    Frames(30);

    const std::vector<engine::Drawable*> all{&mesh, &sprite, &ball, &sparks};
    // With everything off, and one switched on at a time, a command can only come from the
    // drawable being swept.
    for (auto* d : all) d->SetEnabled(false);
    for (engine::Drawable* d : all) {
        d->SetEnabled(true);
        GameObject* moved = &d->gameObject();
        // The sprite is moved by its parent, so it keeps its place under the uneven scale.
        if (moved->parent()) moved = moved->parent();
        // Swept across the view's edges and past them; the camera turned as it shakes too.
        for (float turn : {0.0f, 10.0f}) {
            camera->transform().SetRotation(engine::Quat::Euler(0, 0, turn));
            for (float x = -12; x <= 12; x += 0.25f) {
                for (float y : {-13.0f, -11.0f, -10.2f, 0.0f, 10.2f, 11.0f, 13.0f}) {
                    moved->transform().SetPosition({x, y, 0});
                    const bool visible = Visible(*d, *camera);
                    // The rule goes one way: what shows must be drawn, while something just
                    // outside may be drawn too, since a culling box can be larger than its shape.
                    if (visible) {
                        ASSERT_GT(Commands(), 0u) << moved->name() << " at " << x << ", " << y << " turned " << turn;
                    }
                    // Here the centre is over 5 units beyond the view's side at 5.625, farther
                    // than any of the four reaches, so even a generous box must be left out. Only
                    // the upright camera is held to this.
                    if (std::abs(x) > 11 && turn == 0) {
                        ASSERT_EQ(Commands(), 0u) << moved->name() << " at " << x << ", " << y;
                    }
                }
            }
        }
        d->SetEnabled(false);
    }
}

// A structure's parts are culled by the boxes kept in its space: whatever changes one of those
// boxes, the frame after it draws what asking every part for its box draws.
TEST_F(SceneRendererTest, AStructuresPartsAreCulledAsTheyAreWhateverMovesOrGrowsThem) {
    // The parts stand at heights 0, 12, 24 and 36 and the view ends at 10, so only the first shows
    // before a change. The part handed to apply is the last, red 0.4. Grown to 60 high it reaches
    // down to 36 - 30 = 6; tipped by 85 degrees it drops to 36 * cos 85, about 3, and the others
    // lie lower still.
    struct Case {
        const char* change;
        void (*apply)(GameObject& structure, engine::MeshRenderer& part, GameObject& other);
        std::vector<float> drawn;  // the parts' red channels
    };
    const Case cases[] = {
        {"the part moved within it",
         [](GameObject&, engine::MeshRenderer& p, GameObject&) {
             p.transform().SetLocalPosition({0, -5, 0});
         },
         {0.1f, 0.4f}},
        {"the part grew",
         [](GameObject&, engine::MeshRenderer& p, GameObject&) {
             p.SetSize({1, 60, 1});
         },
         {0.1f, 0.4f}},
        {"the structure tipped back",
         [](GameObject& s, engine::MeshRenderer&, GameObject&) {
             s.transform().SetLocalRotation(engine::Quat::Euler(85, 0, 0));
         },
         {0.1f, 0.2f, 0.3f, 0.4f}},
        {"the part went under another parent",
         [](GameObject&, engine::MeshRenderer& p, GameObject& o) { p.gameObject().SetParent(&o, false); },
         {0.1f, 0.4f}},
        {"the structure moved",
         [](GameObject& s, engine::MeshRenderer&, GameObject&) {
             s.transform().SetPosition({0, -36, 0});
         },
         {0.4f}},
    };
    for (const Case& c : cases) {
        auto& structure = GameObject::Create("structure");
        auto& other = GameObject::Create("other");
        other.transform().SetPosition({0, -36, 0});
        engine::MeshRenderer* part = nullptr;
        for (int i = 0; i < 4; ++i) {  // the first on the screen, the rest above it
            auto& mesh = GameObject::Create("part", structure).AddComponent<engine::MeshRenderer>();
            mesh.color = {0.1f * static_cast<float>(i + 1), 0, 0, 1};
            mesh.transform().SetLocalPosition({0, 12.0f * static_cast<float>(i), 0});
            part = &mesh;
        }
        // This drawing also lets the renderer keep its boxes before the change; without it there
        // would be nothing out of date to catch.
        EXPECT_EQ(Drawn(), (std::vector<float>{0.1f})) << c.change;
        c.apply(structure, *part, other);
        EXPECT_EQ(Drawn(), c.drawn) << c.change;
        DrawList every;
        // Asks each part for its box instead of using kept ones, so a difference between the two
        // results points at the kept boxes.
        engine::SceneRenderer::Render(every, engine::SceneRenderer::Culling::EveryBox);
        EXPECT_EQ(every.Commands().size(), c.drawn.size()) << c.change;
        // Both go, as one case has moved a part under the other object, and the frame clears them
        // before the next case builds its own.
        GameObject::Destroy(structure);
        GameObject::Destroy(other);
        Frames(1);
    }
}

TEST_F(SceneRendererTest, ACameraFittedToAnotherShapeDrawsTheWorldOnlyInsideItsViewport) {
    Make(0.5f);
    EXPECT_EQ(Commands(), 1u);  // a viewport filling the screen needs no clip

    engine::Input::SetScreenSize({1080, 2340});
    // The viewport's y counts up from the bottom and the clip's down from the top, so the clip
    // starts below the upper band: 1 - 0.0897 - 0.8205 = 0.0898 of 2340, about 210 pixels.
    camera->viewport = {0, 0.0897f, 1, 0.8205f};  // bands above and below
    DrawList list;
    engine::SceneRenderer::Render(list);
    const auto& commands = list.Commands();
    // The marker's square lies between the clip and its end. The closing command matters because
    // whatever is added to the same list afterwards would otherwise be cut to the viewport.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands.front().kind, DrawCommand::Kind::Clip);
    EXPECT_NEAR(commands.front().rect.x, 0, 0.01f);
    EXPECT_NEAR(commands.front().rect.y, 2340 * (1 - 0.0897f - 0.8205f), 0.5f);
    EXPECT_NEAR(commands.front().rect.w, 1080, 0.01f);
    EXPECT_NEAR(commands.front().rect.h, 2340 * 0.8205f, 0.5f);
    EXPECT_EQ(commands.back().kind, DrawCommand::Kind::Unclip);
}

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/BlurredBackdrop.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/CameraResolutionManager.h"
#include "game/presentation/ControllingCameraAspectScript.h"
#include "game/presentation/FPSScript.h"
#include "game/presentation/LightManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// Matches the step Frames uses when none is given, so expected values can be worked out from it in
// either case.
constexpr float kFrame = 1.0f / 60.0f;

// The camera manager on a camera, with its flash image and the blurred backdrop's group.
class CameraFeedbackTest : public EngineFixture {
protected:
    // The batch stays open until the end of SetUp, by which time the manager's camera, flash and
    // blur references are filled in. The fixed seed makes the random shake the same on every run.
    void SetUp() override {
        EngineFixture::SetUp();
        GameTrace::UseStream(&trace, context.time);
        context.random.Seed(3);
        engine::SceneManager::Batch batch;
        game = &GameObject::Create("GameManager").AddComponent<GameManager>();
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        flash = &GameObject::Create("Flash").AddComponent<engine::Image>();
        flash->SetEnabled(false);
        auto& blurObject = GameObject::Create("BackgroundBlur");
        blur = &blurObject.AddComponent<engine::CanvasGroup>();
        blur->alpha = 0;
        blurObject.AddComponent<engine::BlurredBackdrop>().rect = {0, 0, 1080, 1920};
        manager = &GameObject::Create("CameraManager").AddComponent<CameraManager>();
        manager->mainCamera = &cameraObject.transform();
        manager->flashImage = flash;
        manager->backgroundBlur = blur;
    }
    // The trace is closed after the scene has gone but before the stream it writes to, a member of
    // this fixture, is destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        GameTrace::Close();
    }
    engine::Vec3 CameraAt() const { return camera->transform().localPosition(); }
    bool Traced(const std::string& text) const { return trace.str().find(text) != std::string::npos; }

    std::ostringstream trace;
    GameManager* game = nullptr;
    engine::Camera* camera = nullptr;
    engine::Image* flash = nullptr;
    engine::CanvasGroup* blur = nullptr;
    CameraManager* manager = nullptr;
};

TEST_F(CameraFeedbackTest, TwoOverlappingFlashesTheFirstToEndCutsTheOtherShort) {
    Frames(1);
    manager->FlashScreen({1, 1, 1, 0.2f}, 0.5f);
    EXPECT_TRUE(flash->enabled());
    EXPECT_FLOAT_EQ(flash->color.a, 1) << "the caller's opacity is not used";
    Frames(6);
    // Opacity falls linearly from 1 over the flash's duration: 6 frames are 0.1 s of 0.5 s, which
    // leaves 0.8.
    EXPECT_NEAR(flash->color.a, 1 - 6 * kFrame / 0.5f, 1e-4f);
    manager->FlashScreen({1, 0, 1, 1}, 0.2f);
    EXPECT_EQ(flash->color.g, 0) << "each writes its colour; the later one last";
    // 12 frames are the whole 0.2 s of the second flash. The first is then 18 frames, or 0.3 s,
    // into its 0.5 s, and since both share one image, the end of either switches it off.
    Frames(12);  // the magenta one is over
    EXPECT_FALSE(flash->enabled()) << "the white one still runs, but the image is off";
    EXPECT_TRUE(Traced(R"("duration":0.2)")) << trace.str();
    EXPECT_TRUE(Traced(R"("event":"flash")"));
}

TEST_F(CameraFeedbackTest, AFlashIsPutOutWhenTheGamePausesOffersAContinueOrEnds) {
    for (GameState state : {GameState::Paused, GameState::Continue, GameState::GameOver}) {
        // Each round goes back to Start, so the flash begins in a state that leaves it alone and
        // the change that follows is what puts it out.
        game->SetCurrentGameState(GameState::Start);
        manager->FlashScreen({1, 1, 1, 1}, 0.5f);
        Frames(2);
        ASSERT_TRUE(flash->enabled());
        game->SetCurrentGameState(state);
        // Checked with no frame in between: the flash goes out inside the state change itself, so
        // it cannot linger on a screen where time stands still.
        EXPECT_FALSE(flash->enabled()) << static_cast<int>(state);
    }
    game->SetCurrentGameState(GameState::Start);
    manager->FlashScreen({1, 1, 1, 1}, 0.5f);
    Frames(2);
    game->SetCurrentGameState(GameState::Resume);
    EXPECT_TRUE(flash->enabled()) << "other states leave it";
}

TEST_F(CameraFeedbackTest, AShakeMovesTheCameraInEveryStateAndDecaysOnlyWithGameTime) {
    Frames(1);
    const engine::Vec3 rest = CameraAt();
    manager->shake = 1;
    manager->shakeAmount = 0.5f;
    context.time.timeScale = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Each offset is taken from the resting position, not from the last shaken one. If offsets
        // piled up, 120 frames would carry the camera beyond the radius set by shakeAmount.
        EXPECT_LE((CameraAt() - rest).Length(), 0.5f + 1e-4f);
    }
    EXPECT_NE(CameraAt().x, rest.x);
    EXPECT_FLOAT_EQ(manager->shake, 1) << "frozen time does not wear it down";
    context.time.timeScale = 1;
    Frames(30);
    // shake wears down by one per second of game time, so 30 frames take it from 1 to about 0.5.
    EXPECT_NEAR(manager->shake, 0.5f, 0.02f);
    // 62 frames in all are just over a second, enough to run past the end. shake must then stop at
    // exactly 0, not go negative, and the camera must return to exactly where it rested.
    Frames(32);
    EXPECT_EQ(manager->shake, 0);
    EXPECT_EQ(CameraAt(), rest);

    manager->shake = 10;
    Frames(3);
    manager->NormalizeCamera();
    EXPECT_EQ(manager->shake, 0);
    EXPECT_EQ(CameraAt(), rest) << "at once, as the pilot dies";
}

TEST_F(CameraFeedbackTest, TheBlurredBackdropIsDrawnOnlyWhileEnabled) {
    // Builds a fresh draw list on each call, scene first and interface second, and counts the blur
    // commands in it. It needs no frame to pass, so the checks below see the effect of each switch
    // at once.
    auto blurs = [] {
        engine::DrawList list;
        engine::SceneRenderer::Render(list);
        engine::UIRenderer::Draw(list);
        return std::count_if(list.Commands().begin(), list.Commands().end(),
                             [](auto& c) { return c.kind == engine::DrawCommand::Kind::BlurBehind; });
    };
    Frames(1);
    EXPECT_EQ(blurs(), 0);
    manager->EnableBlurEffect();
    EXPECT_EQ(blur->alpha, 1);
    EXPECT_EQ(blurs(), 1);
    manager->DisableBlurEffect();
    EXPECT_EQ(blurs(), 0);
}

// Three directional lights under a manager with four colours. Scores 1, 3 and 5 pick the first
// three; the grey fourth is there to show that no tested score reaches it.
class LightManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTrace::UseStream(&trace, context.time);
        for (auto*& l : lights) {
            l = &GameObject::Create("Light").AddComponent<engine::Light>();
            l->type = engine::Light::Type::Directional;
        }
        manager = &GameObject::Create("LightManager").AddComponent<LightManager>();
        manager->lights = {lights[0], lights[1], lights[2]};
        // Packed as red, green, blue, alpha from the highest byte down: 0xFF0000FF is opaque red,
        // the {1, 0, 0, 1} expected for score 1.
        manager->colors = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x808080FF};
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameTrace::Close();
    }
    std::ostringstream trace;
    std::array<engine::Light*, 3> lights{};
    LightManager* manager = nullptr;
};

TEST_F(LightManagerTest, OnlyScoresOneThreeAndFiveChangeTheLightsToTheFirstThreeColours) {
    struct Case {
        int score;
        engine::Color to;  // white: unchanged
    };
    for (const Case& c : {Case{0, {1, 1, 1, 1}}, Case{2, {1, 1, 1, 1}}, Case{4, {1, 1, 1, 1}}, Case{6, {1, 1, 1, 1}},
                          Case{1, {1, 0, 0, 1}}, Case{3, {0, 1, 0, 1}}, Case{5, {0, 0, 1, 1}}}) {
        for (auto* l : lights) l->color = {1, 1, 1, 1};
        manager->HandleOnChangeScore(c.score);
        // 90 frames are 1.5 s, longer than a change lasts, so each case has finished before the
        // next one resets the lights to white.
        Frames(90, kFrame);
        for (auto* l : lights) {
            // The tolerance is wide because a change stops short of its target: a channel going
            // from 1 to 0 ends near 0.25. It is still narrow enough to tell a changed light from
            // one left white.
            EXPECT_NEAR(l->color.r, c.to.r, 0.3f) << c.score;
            EXPECT_NEAR(l->color.g, c.to.g, 0.3f) << c.score;
            EXPECT_NEAR(l->color.b, c.to.b, 0.3f) << c.score;
        }
    }
    EXPECT_NE(trace.str().find(R"("event":"light")"), std::string::npos);
}

TEST_F(LightManagerTest, ChangeColorMovesOneLightAFrameForAboutASecond) {
    // The first move happens inside HandleOnChangeScore and uses the current frame's time, so a
    // frame of known length has to come first.
    Frames(1, kFrame);
    manager->HandleOnChangeScore(1);  // the first move at once: the first light only
    const float step = 4 * kFrame;    // each move goes this fraction of the way
    // The step is 4/60, about 0.067, so green drops from 1 to about 0.933 while the second light
    // waits for the next frame.
    EXPECT_NEAR(lights[0]->color.g, 1 - step, 1e-5f);
    EXPECT_EQ(lights[1]->color.g, 1);
    Frames(1, kFrame);
    EXPECT_NEAR(lights[1]->color.g, 1 - step, 1e-5f);
    EXPECT_EQ(lights[2]->color.g, 1);
    // p grows by 2 dt a move and is tested once a pass over the three lights: about a second
    // (20 passes, or 21 where the sum of the steps falls a hair short of 2), then it stops.
    Frames(70, kFrame);
    const engine::Color settled = lights[0]->color;
    // Exact equality afterwards shows that the change has ended and no longer writes to the
    // lights, rather than creeping on by tiny amounts.
    Frames(30, kFrame);
    EXPECT_EQ(lights[0]->color, settled);
    for (auto* l : lights) {
        // Each move keeps 14/15 of the remaining distance: 21 moves leave about 0.235 of the green
        // and 20 leave about 0.252, so both pass counts fit between the bounds.
        EXPECT_GE(l->color.g, std::pow(1 - step, 21) - 1e-4f) << "not all the way";
        EXPECT_LE(l->color.g, std::pow(1 - step, 20) + 1e-4f);
    }
    EXPECT_EQ(lights[0]->color.r, 1);
}

TEST_F(LightManagerTest, TheDirectionalLightsTintTheWorldButNotTheInterface) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    auto& box = GameObject::Create("Box").AddComponent<engine::MeshRenderer>();
    box.color = {1, 1, 1, 1};
    box.SetSize({1, 1, 1});
    auto& label = GameObject::Create("Label").AddComponent<engine::Image>();
    label.color = {1, 1, 1, 1};
    label.rect = {0, 0, 100, 100};
    lights[0]->color = {1, 0.5f, 0.5f, 1};
    // With three equal lights the box must come out in that same colour. Multiplying them together
    // would give 0.125 in green and blue, and adding them would give 1.5.
    lights[1]->color = lights[2]->color = {1, 0.5f, 0.5f, 1};
    Frames(1);
    engine::DrawList list;
    engine::SceneRenderer::Render(list);
    engine::UIRenderer::Draw(list);
    ASSERT_EQ(list.Commands().size(), 2u);
    // Commands keep the order of the two calls above, so the box from the scene comes first and
    // the label second.
    EXPECT_EQ(list.Commands()[0].color, (engine::Color{1, 0.5f, 0.5f, 1})) << "the box";
    EXPECT_EQ(list.Commands()[1].color, (engine::Color{1, 1, 1, 1})) << "the label";
}

TEST(CameraFittingTest, TheViewportKeepsNineBySixteenAndTheCameraIsAUnitHighForEverySixtyFourRows) {
    struct Case {
        float w, h;
        engine::Rect viewport;
    };
    // The bars are split evenly. At 1080x2340 a 9:16 picture is 1920 rows high, 0.8205 of the
    // screen, leaving 0.0897 above and below; at 1536x2048 it is 1152 wide, 0.75 of the screen,
    // leaving 0.125 at each side.
    for (const Case& c : {Case{1080, 2340, {0, 0.0897f, 1, 0.8205f}}, Case{1536, 2048, {0.125f, 0, 0.75f, 1}},
                          Case{1080, 1920, {0, 0, 1, 1}}, Case{1600, 900, {0.3418f, 0, 0.3164f, 1}}}) {
        const engine::Rect v = ControllingCameraAspectScript::Viewport(c.w, c.h);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(v.w, c.viewport.w, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(v.h, c.viewport.h, 1e-4f) << c.w << "x" << c.h;
    }
    // The orthographic size is half the visible height, so it is the rows divided by 128: 2340
    // gives 18.28 and 1920 gives 15.
    EXPECT_NEAR(CameraResolutionManager::OrthographicSize(2340), 18.28f, 0.005f);
    EXPECT_EQ(CameraResolutionManager::OrthographicSize(1920), 15);
}

class CameraFittingSceneTest : public EngineFixture {};

TEST_F(CameraFittingSceneTest, TheFitIsAppliedBeforeTheFirstFrameAndAgainWhenTheScreenChanges) {
    // The size is set before the components exist, so their first fit already sees this screen.
    engine::Input::SetScreenSize({1080, 2340});
    auto& obj = GameObject::Create("Main Camera");
    auto& camera = obj.AddComponent<engine::Camera>();
    obj.AddComponent<ControllingCameraAspectScript>();
    GameObject::Create("CameraResolutionManager").AddComponent<CameraResolutionManager>().cameraGame = &camera;
    Frames(1);
    EXPECT_NEAR(camera.viewport.y, 0.0897f, 1e-4f);
    EXPECT_NEAR(camera.orthographicSize, 18.28f, 0.005f);
    engine::Input::SetScreenSize({1536, 2048});  // the window was resized
    Frames(1);
    EXPECT_NEAR(camera.viewport.x, 0.125f, 1e-4f);
    // 2048 / 128 is exactly 16. One frame is enough for both components to notice the new size.
    EXPECT_EQ(camera.orthographicSize, 16);
}

TEST(FPSScriptTest, TheRateIsSmoothedAndRoundedHalfToEven) {
    // The halves are exact in binary, so these are true ties: 60.5 goes down to 60 and 61.5 up to
    // 62, where rounding half up would give 61 and 62.
    for (auto [rate, shown] : {std::pair{60.5f, 60LL}, {61.5f, 62LL}, {0.5f, 0LL}, {2.5f, 2LL}, {59.7f, 60LL}})
        EXPECT_EQ(FPSScript::Rounded(rate), shown) << rate;
    // Shown takes a frame time and gives its reciprocal, 0.25 s being 4 a second. Zero needs its
    // own answer because it has no reciprocal.
    EXPECT_EQ(FPSScript::Shown(0), "0") << "before the first frame";
    EXPECT_EQ(FPSScript::Shown(0.25f), "4");
}

class FPSScriptSceneTest : public EngineFixture {};

TEST_F(FPSScriptSceneTest, TheTextFollowsTheSmoothedFrameTime) {
    auto& obj = GameObject::Create("FrameRate");
    auto& text = obj.AddComponent<engine::Text>();
    auto& fps = obj.AddComponent<FPSScript>();
    fps.fpsText = &text;
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(fps.deltaTime, 0.002f) << "a tenth of the way from 0";
    // The smoothed time starts at 0, so the first readings are far too high: 1 / 0.002 is 500
    // although the true rate is 50.
    EXPECT_EQ(text.text, "500");
    // Each frame keeps nine tenths of the remaining error, so after 200 more the text has settled
    // on 1 / 0.02.
    Frames(200, 0.02f);
    EXPECT_EQ(text.text, "50");
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::ParticleSystem;

// Runs cameras, lights, meshes and particle effects on the engine fixture and compares what they
// report with values worked out by hand. Time moves only through Frames, at a sixtieth of a second
// a frame, so durations and lifetimes are checked by counting frames. Positions are checked in
// pixels, with the screen's y running down while the world's runs up.
class RenderPartsTest : public EngineFixture {};

TEST_F(RenderPartsTest, PlayAndStopReachTheEffectsBelowUnlessToldOtherwise) {
    auto& root = GameObject::Create("laser");
    auto& parent = root.AddComponent<ParticleSystem>();
    auto& child = GameObject::Create("sparks", root).AddComponent<ParticleSystem>();

    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());

    // The parent is already playing, so the call leaves its count at 1 but must still go down to
    // the child.
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_EQ(parent.playCount(), 1) << "playing a playing effect does not restart it";

    // Switching emission off stops new particles without ending the effect: playing and emitting
    // are separate answers.
    parent.emission.enabled = false;
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(parent.isEmitting());

    parent.Stop();
    EXPECT_FALSE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(RenderPartsTest, AOneShotEffectEndsAfterItsDurationAndDeactivationStopsAnyEffect) {
    auto& obj = GameObject::Create("burst");
    auto& burst = obj.AddComponent<ParticleSystem>();
    burst.loop = false;
    burst.duration = 0.5f;
    burst.Play();
    Frames(20);  // a third of a second
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_NEAR(burst.time(), 20 / 60.0f, 1e-4);
    // Forty frames make 0.67 s, past the 0.5 s duration.
    Frames(20);
    EXPECT_FALSE(burst.isPlaying());

    Frames(30);  // the last particles are gone too: nothing is left to move
    burst.loop = true;
    burst.Play();
    Frames(6);
    // Six frames are 0.1 s, so the clock started again from zero rather than from where the first
    // run ended.
    EXPECT_NEAR(burst.time(), 0.1f, 1e-4) << "played again, it runs again";
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_FALSE(burst.isPlaying());

    // The same off and on as above, now with the flag set: reactivation starts the effect only
    // because of it.
    burst.playOnAwake = true;
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_TRUE(burst.isPlaying());
}

TEST_F(RenderPartsTest, ALightSwitchedOffOrInactiveShinesWithZero) {
    auto& obj = GameObject::Create("glow");
    auto& light = obj.AddComponent<engine::Light>();
    light.intensity = 8;
    EXPECT_EQ(light.EffectiveIntensity(), 8);
    light.SetEnabled(false);
    EXPECT_EQ(light.EffectiveIntensity(), 0);
    // Enabled again first, so that the inactive object alone accounts for the zero below.
    light.SetEnabled(true);
    obj.SetActive(false);
    EXPECT_EQ(light.EffectiveIntensity(), 0);
}

TEST_F(RenderPartsTest, AMeshIsDrawnAtItsWorldPlaceSizeAndTurn) {
    engine::Input::SetScreenSize({1080, 1920});
    auto& camObj = GameObject::Create("camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& camera = camObj.AddComponent<engine::Camera>();
    camera.orthographicSize = 16;  // 60 pixels per unit on a 1920-pixel-high screen

    auto& part = GameObject::Create("part");
    part.transform().SetPosition({-8, 2, 0});
    auto& mesh = part.AddComponent<engine::MeshRenderer>();
    mesh.SetSize({1, 2, 1});
    engine::Rect r = mesh.ScreenRect(camera);
    // The screen's centre is 9 units from its left edge and 16 from its top. The mesh centre is 8
    // left and 2 up of it, and half its size leads to the corner: x is 0.5 * 60 = 30 and y is 13 *
    // 60 = 780.
    EXPECT_NEAR(r.x, (9 - 8 - 0.5f) * 60, 1e-3);
    EXPECT_NEAR(r.y, (16 - 2 - 1) * 60, 1e-3);
    EXPECT_NEAR(r.w, 60, 1e-3);
    EXPECT_NEAR(r.h, 120, 1e-3);

    part.transform().SetRotation(engine::Quat::Euler(0, 0, 90));
    // A counterclockwise turn in the world is a negative angle on a screen whose y runs down.
    EXPECT_NEAR(mesh.ScreenAngle(), -90, 1e-3);

    engine::DrawList list;
    mesh.Draw(list, camera);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].kind, engine::DrawCommand::Kind::Rect);
}

TEST_F(RenderPartsTest, ACameraMapsThroughItsPoseSizeViewportAndScreenAsTheyAreNow) {
    engine::Input::SetScreenSize({1000, 2000});
    auto& rig = GameObject::Create("rig");
    auto& camera = GameObject::Create("camera", rig).AddComponent<engine::Camera>();
    camera.orthographicSize = 10;
    const engine::Vec3 point{3, -2, 0};
    // Each change on top of the ones before it, read right after the point was mapped.
    struct Step {
        const char* change;
        std::function<void()> apply;
        engine::Vec2 screen;
        float pixelsPerUnit;
    };
    // At first 2000 pixels cover 20 units, 100 each, so the point lands at 500 + 300, 1000 + 200.
    // Near the end the viewport's centre is 1500, 1000 at 50 pixels a unit. The point is 2, -3
    // from the camera, which a quarter turn makes -3, -2 in its view: 1500 - 150, 1000 + 100.
    const std::vector<Step> steps{
        {"none", [] {}, {800, 1200}, 100},
        {"the parent moves",
         [&] {
             rig.transform().SetPosition({1, 1, 0});
         },
         {700, 1300},
         100},
        {"the size doubles", [&] { camera.orthographicSize = 20; }, {600, 1150}, 50},
        {"the screen widens",
         [] {
             engine::Input::SetScreenSize({2000, 2000});
         },
         {1100, 1150},
         50},
        {"the viewport halves",
         [&] {
             camera.viewport = {0.5f, 0, 0.5f, 1};
         },
         {1600, 1150},
         50},
        {"the parent turns", [&] { rig.transform().SetRotation(engine::Quat::Euler(0, 0, 90)); }, {1350, 1100}, 50},
    };
    for (const Step& step : steps) {
        step.apply();
        const engine::Vec2 at = camera.WorldToScreen(point);
        EXPECT_NEAR(at.x, step.screen.x, 1e-3) << step.change;
        EXPECT_NEAR(at.y, step.screen.y, 1e-3) << step.change;
        EXPECT_NEAR(camera.WorldToScreenScale(), step.pixelsPerUnit, 1e-4) << step.change;
        // The way back must use the same pose, size and viewport as the way there, so a stale
        // value in either direction shows as a drift.
        const engine::Vec3 back = camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point));
        EXPECT_NEAR(back.x, point.x, 1e-4) << step.change;
        EXPECT_NEAR(back.y, point.y, 1e-4) << step.change;
    }
}

TEST_F(RenderPartsTest, ParticlesLiveOutTheirLivesWithinTheCapAndMakeRoomForNewOnes) {
    auto& sparks = GameObject::Create("sparks").AddComponent<ParticleSystem>();
    sparks.startLifetime = 0.5f;  // each lives 0.4 to 0.6 s
    sparks.maxParticles = 5;
    sparks.Emit(10);
    EXPECT_EQ(sparks.particleCount(), 5) << "no more than the cap";
    Frames(21);  // 0.35 s
    EXPECT_EQ(sparks.particleCount(), 5) << "none has lived its life yet";
    // At the cap the new particle is dropped and no old one gives way: one born here would be only
    // 0.3 s old at the next count, which finds none.
    sparks.Emit(1);
    EXPECT_EQ(sparks.particleCount(), 5);
    Frames(18);  // 0.65 s
    EXPECT_EQ(sparks.particleCount(), 0) << "all of them have";
    sparks.Emit(7);
    EXPECT_EQ(sparks.particleCount(), 5);
    // Only particles really made are counted: 5 of the first 10, none of the one, 5 of the 7.
    EXPECT_EQ(sparks.emittedCount(), 10u);
    Frames(39);
    EXPECT_EQ(sparks.particleCount(), 0) << "an effect that emits without playing moves them on";
}

// Nobody watching (a headless run), an effect plays and ends on time, as the game may ask, but
// makes no particle.
TEST_F(RenderPartsTest, UnwatchedAnEffectKeepsItsTimingButMakesNoParticles) {
    context.watched = false;
    auto& shot = GameObject::Create("shot").AddComponent<ParticleSystem>();
    shot.loop = false;
    shot.duration = 0.5f;
    // The burst and the direct Emit below are two ways to ask for particles; neither may make one
    // here.
    shot.burst = 3;
    shot.Play();
    shot.Emit(2);
    Frames(24);  // 0.4 s
    EXPECT_TRUE(shot.isPlaying());
    EXPECT_EQ(shot.particleCount(), 0);
    Frames(12);
    EXPECT_FALSE(shot.isPlaying());
}

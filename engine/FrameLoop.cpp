/*
 * Advances the shared clock, then drives the scene passes in a fixed order. Scaled game time fills
 * an accumulator that is paid out in whole fixed steps before Update, and the remainder carries
 * over to the next frame.
 */
#include "engine/FrameLoop.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

void FrameLoop::Frame(float unscaledDelta, double realDelta) {
    ++Time::frameCount;
    Time::realtimeSinceStartup += realDelta;
    // The cap also bounds the game time a long hitch can add, while the real clock above still
    // takes the full duration.
    const float dt = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;

    SceneManager::ProcessSceneLoads();
    SceneManager::RunStarts();
    if (router_) router_->RouteInput();
    accumulator_ += Time::deltaTime;
    FixedSteps();
    SceneManager::RunUpdate();
    SceneManager::RunSequences();
    SceneManager::RunLateUpdate();
    SceneManager::FlushDestroyed();
}

void FrameLoop::FixedSteps() {
    // Steps are taken in game time, so none runs while the time scale is 0.
    constexpr double kSlack = 1e-7;
    fixedStepsLastFrame_ = 0;
    const float frameDelta = Time::deltaTime;
    // With steps of 0.02, an accumulator of 0.05 gives two steps and keeps about 0.01. The slack
    // admits a step that rounding left just short, and a step length of zero would never drain the
    // loop.
    while (accumulator_ + kSlack >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
        accumulator_ -= Time::fixedDeltaTime;
        ++fixedStepsLastFrame_;
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        SceneManager::RunFixedUpdate();
        if (physics_) physics_->StepPhysics(Time::fixedDeltaTime);
        Time::inFixedStep = false;
        // Update and the later passes must see the frame's delta again, not the fixed step.
        Time::deltaTime = frameDelta;
    }
}

void FrameLoop::ApplicationPause(bool paused) { SceneManager::BroadcastApplicationPause(paused); }

}  // namespace engine

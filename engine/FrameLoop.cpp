// SPDX-License-Identifier: MIT
#include "engine/FrameLoop.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/SceneManager.h"

namespace engine {

// Drives one frame by calling the scene manager's passes in a fixed order, with the router, the
// physics stepper and the host brought in where they are set. The clock moves before any scene
// pass, so they all read this frame's times, and the scaled delta feeds the accumulator that the
// fixed steps drain. When the host's input returns false, the frame stops before the clock moves
// and is left out of the timing window.
void FrameLoop::Frame(float unscaledDelta, double realDelta) {
    phases_.BeginFrame();
    if (host_) host_->Steer();
    phases_.End(FramePhase::Steer);
    if (host_ && !host_->TakeInput()) return;
    phases_.End(FramePhase::Input);

    AdvanceClock(unscaledDelta, realDelta);
    SceneManager::ProcessSceneLoads();
    SceneManager::RunStarts();
    phases_.End(FramePhase::Start);
    if (router_) router_->RouteInput();
    phases_.End(FramePhase::Route);
    accumulator_ += context_.time.deltaTime;
    FixedSteps();
    phases_.End(FramePhase::FixedSteps);
    SceneManager::RunUpdate();
    phases_.End(FramePhase::Update);
    SceneManager::RunSequences();
    phases_.End(FramePhase::Sequences);
    SceneManager::RunLateUpdate();
    phases_.End(FramePhase::LateUpdate);
    SceneManager::FlushDestroyed();
    phases_.End(FramePhase::Destroy);

    if (host_) {
        host_->CommitStores();
        phases_.End(FramePhase::Commit);
        host_->UpdateAudio(realDelta);
        phases_.End(FramePhase::Audio);
        host_->Render();
        phases_.End(FramePhase::Render);
        host_->Present();
        phases_.End(FramePhase::Present);
    }
    phases_.EndFrame(context_.time.frameCount);
}

// The clamp bounds game time only. With a maximumDeltaTime of 0.1 and a timeScale of 0.5, a 0.5 s
// hitch adds 0.1 to unscaledTime and 0.05 to time, while realtimeSinceStartup takes the whole
// realDelta.
void FrameLoop::AdvanceClock(float unscaledDelta, double realDelta) {
    Time& clock = context_.time;
    ++clock.frameCount;
    clock.realtimeSinceStartup += realDelta;
    const float dt = std::clamp(unscaledDelta, 0.0f, clock.maximumDeltaTime);
    clock.unscaledDeltaTime = dt;
    clock.unscaledTime += dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;
}

void FrameLoop::FixedSteps() {
    // Steps are taken in game time, so none runs while the time scale is 0.
    constexpr double kSlack = 1e-7;
    fixedStepsLastFrame_ = 0;
    Time& clock = context_.time;
    const float frameDelta = clock.deltaTime;
    // With steps of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01 for the next
    // frame. The slack lets a sum that rounding left just short still count as a step; a step
    // length of 0 would otherwise loop forever.
    while (accumulator_ + kSlack >= clock.fixedDeltaTime && clock.fixedDeltaTime > 0) {
        accumulator_ -= clock.fixedDeltaTime;
        ++fixedStepsLastFrame_;
        clock.inFixedStep = true;
        // Code in a fixed step reads the step's length as deltaTime; the frame's own delta is put
        // back before Update.
        clock.deltaTime = clock.fixedDeltaTime;
        SceneManager::RunFixedUpdate();
        if (physics_) physics_->StepPhysics(clock.fixedDeltaTime);
        clock.inFixedStep = false;
        clock.deltaTime = frameDelta;
    }
}

void FrameLoop::ApplicationPause(bool paused) { SceneManager::BroadcastApplicationPause(paused); }

}  // namespace engine

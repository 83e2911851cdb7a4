// SPDX-License-Identifier: MIT
#pragma once
// One frame, top to bottom: the host's thumb and input, the clock, scene loads and Start, the
// input's routing, fixed physics steps in game time, Update, sequences, LateUpdate, the
// end-of-frame destruction, then the host's stores, audio, drawing and presenting. Each phase
// is timed when timing is on. The caller supplies the frame's duration, so a window, a headless
// run and a test all drive the same loop.
#include "engine/FramePhases.h"

namespace engine {

class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    // Advances the simulation by one fixed step and delivers its trigger contacts.
    virtual void StepPhysics(float dt) = 0;
};

class InputRouter {
public:
    virtual ~InputRouter() = default;
    // Hands the frame's input to whoever takes it first (the interface), before the game's Update.
    virtual void RouteInput() = 0;
};

// What a frame does outside the scenes, for whoever runs the engine (a game, a tool). A loop
// without a host runs the scenes alone, as tests do.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // A scripted thumb moves before the frame's input is taken.
    virtual void Steer() {}
    // The platform's events and then Input::BeginFrame; false ends the frame there (the
    // window was closed).
    virtual bool TakeInput() = 0;
    // Writes the stores could not take before go in as soon as they allow.
    virtual void CommitStores() {}
    virtual void UpdateAudio([[maybe_unused]] double realDelta) {}
    virtual void Render() {}
    virtual void Present() {}
};

struct Context;

// Runs the scenes of one context on its clock.
class FrameLoop {
public:
    explicit FrameLoop(Context& context) : context_(context) {}
    void SetPhysics(PhysicsStepper* physics) { physics_ = physics; }
    void SetInputRouter(InputRouter* router) { router_ = router; }
    void SetHost(FrameHost* host) { host_ = host; }
    // `unscaledDelta` is the frame's duration as the game sees it before the time scale;
    // `realDelta` advances the real clock (they differ only when a test or a hitch says so).
    void Frame(float unscaledDelta, double realDelta);
    void Frame(float delta) { Frame(delta, delta); }
    void ApplicationPause(bool paused);
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }
    FramePhases& phases() { return phases_; }
    // Game time not yet taken by a fixed step: with the clock, what a loop must be given to go
    // on exactly where another left off.
    double StepRemainder() const { return accumulator_; }
    void SetStepRemainder(double seconds) { accumulator_ = seconds; }

private:
    void AdvanceClock(float unscaledDelta, double realDelta);
    void FixedSteps();
    Context& context_;
    PhysicsStepper* physics_ = nullptr;
    InputRouter* router_ = nullptr;
    FrameHost* host_ = nullptr;
    FramePhases phases_;
    double accumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
};

}  // namespace engine

#pragma once
// One frame of the game: the clock, scene loads, Start, the input's routing, fixed physics
// steps in game time, Update, sequences, LateUpdate and the end-of-frame destruction. The
// caller supplies the frame's duration, so a window, a headless run and a test all drive the
// same loop.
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

class FrameLoop {
public:
    void SetPhysics(PhysicsStepper* physics) { physics_ = physics; }
    void SetInputRouter(InputRouter* router) { router_ = router; }
    // `unscaledDelta` is the frame's duration as the game sees it before the time scale;
    // `realDelta` advances the real clock (they differ only when a test or a hitch says so).
    void Frame(float unscaledDelta, double realDelta);
    void Frame(float delta) { Frame(delta, delta); }
    void ApplicationPause(bool paused);
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

private:
    void FixedSteps();
    PhysicsStepper* physics_ = nullptr;
    InputRouter* router_ = nullptr;
    double accumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "support/PilotFixture.h"

namespace {

using engine::Input;

// Checks how touches and the back key steer the pilot and the game. A test queues pointer events
// by finger number and position, runs a frame so that the input is handled, and then reads the
// pilot's flight flags, the game state or the current panel. What happens depends on the frame in
// which an event is seen, so the number of frames between events matters. Positions are in pixels
// of a 1080 by 1920 screen, and this one is its middle.
constexpr engine::Vec2 kCentre{540, 960};

class InputManagerTest : public PilotFixture {
protected:
    void SetUp() override {
        PilotFixture::SetUp();
        // Touches fly the pilot only in play, so each test begins there unless it sets another
        // state.
        Enter(GameState::Start);
    }
    engine::AudioSource& ThrusterSound() { return *Pilot().flight.sfxThruster; }
    bool Thrusting() { return Pilot().flight.jetpackActive; }
    bool Armed() { return Pilot().flight.applyInitialForce; }
    float SwipeLength() { return InputManager::Instance()->swipeLength; }
    // Reuses a panel that already exists, so a name repeated in a table does not create a second
    // object. A found object must have a CanvasGroup, as the result is dereferenced unchecked.
    static engine::CanvasGroup& Panel(const std::string& name) {
        if (auto* obj = engine::SceneManager::Find(name)) return *obj->GetComponent<engine::CanvasGroup>();
        return AddTestPanel(name);
    }
};

TEST_F(InputManagerTest, ATouchArmsTheBoostThenThrustsFromTheNextFrameUntilLifted) {
    Input::PointerDown(1, kCentre);
    Frame();
    EXPECT_TRUE(Armed());
    EXPECT_FALSE(Thrusting()) << "not in the frame the touch began";
    Frame();
    EXPECT_TRUE(Thrusting());
    Input::PointerMove(1, kCentre + engine::Vec2{0, 300});
    Frame();
    EXPECT_TRUE(Thrusting()) << "moving keeps thrusting";
    Input::PointerUp(1, kCentre);
    Frame();
    EXPECT_FALSE(Thrusting());
    EXPECT_EQ(ThrusterSound().volume, 0) << "its loop let go";
    Frame();
    EXPECT_FALSE(Thrusting()) << "without a touch the thruster keeps its state";
    // Switched on by hand with no finger down: the flag stays on, so it is the lift that stops the
    // thrust and not the absence of a touch.
    Pilot().EnableThruster();
    Frame();
    EXPECT_TRUE(Thrusting());
}

TEST_F(InputManagerTest, ATapShorterThanAFrameGivesNoThrustButKeepsTheBoostArmed) {
    Input::PointerDown(1, kCentre);
    // Down and up are both queued before a frame runs, so the finger never rests on the screen for
    // a frame, which is what starts the thrust.
    Input::PointerUp(1, kCentre);
    Frame();
    Frame();
    EXPECT_FALSE(Thrusting());
    EXPECT_TRUE(Armed());
    EXPECT_FALSE(ThrusterSound().isPlaying()) << "no sound for a thrust that never was";
}

TEST_F(InputManagerTest, OnlyTheSwipeControlFiresAndTheSwipeFrameLeavesTheThrusterAlone) {
    struct Case {
        InputType control;
        bool thrustingBefore;
        bool thrustingOnFarFrame;
    };
    // Under Slide, the swipe frame keeps whatever the thruster was doing, off or on. Under the tap
    // controls the same movement is an ordinary touch and thrusts.
    const Case cases[] = {
        {InputType::Slide, false, false},
        {InputType::Slide, true, true},
        {InputType::TapRight, false, true},
        {InputType::TapLeft, false, true},
    };
    for (const Case& c : cases) {
        gui->hud.currentInputType = c.control;
        Input::PointerDown(1, kCentre);
        Frame();
        if (c.thrustingBefore) Frame();  // stationary: thrusting
        ASSERT_EQ(Thrusting(), c.thrustingBefore);
        // A distance equal to the swipe length already counts: 108 pixels is a swipe, while the
        // 107 tried next is not.
        Input::PointerMove(1, kCentre + engine::Vec2{SwipeLength(), 0});
        Frame();
        EXPECT_EQ(Thrusting(), c.thrustingOnFarFrame) << InputTypeName(c.control);
        Input::PointerMove(1, kCentre + engine::Vec2{SwipeLength() - 1, 0});
        Frame();
        EXPECT_TRUE(Thrusting()) << "closer than a swipe: thrust again";
        Input::PointerUp(1, kCentre);
        // One frame handles the lift and one runs without a touch, so the next row starts clean.
        Frame();
        Frame();
    }
    EXPECT_FLOAT_EQ(SwipeLength(), 108) << "a tenth of the 1080-pixel width";
}

TEST_F(InputManagerTest, ASecondFingerNeitherThrustsNorStopsTheFirst) {
    Input::PointerDown(1, kCentre);
    Frame();
    Frame();
    ASSERT_TRUE(Thrusting());
    Input::PointerDown(2, {100, 100});
    Frame();
    EXPECT_TRUE(Thrusting());
    Input::PointerUp(2, {100, 100});
    Frame();
    EXPECT_TRUE(Thrusting()) << "the second finger's lift is ignored";
    EXPECT_EQ(ThrusterSound().volume, Pilot().flight.thrusterVolume);

    gui->hud.currentInputType = InputType::Slide;
    Input::PointerDown(2, {100, 100});
    Frame();
    // A move of 800 pixels, far beyond the 108 needed, so it is the finger and not the distance
    // that rules the swipe out.
    Input::PointerMove(2, {900, 100});
    Frame();
    EXPECT_TRUE(Thrusting()) << "a second finger's swipe does not fire";
    Input::PointerUp(1, kCentre);
    Frame();
    EXPECT_FALSE(Thrusting());
}

TEST_F(InputManagerTest, ATouchTheInterfaceTakesNeverFliesThePilot) {
    engine::EventSystem events;
    loop.SetInputRouter(&events);
    auto& pause = engine::GameObject::Create("PauseButton").AddComponent<engine::Button>();
    pause.rect = {900, 40, 140, 140};  // top right, origin top-left
    // The button spans 40 to 180 from the top, so its middle is at 110. Pointer positions count
    // from the bottom, which makes that 1920 - 110 = 1810.
    const engine::Vec2 onPause{970, 1920 - 110};
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) Frame();
    };
    Input::PointerDown(1, onPause);
    frames(3);
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(Thrusting());
    Input::PointerMove(1, kCentre);  // sliding off the button onto the game changes nothing
    frames(2);
    EXPECT_FALSE(Thrusting());
    Input::PointerUp(1, kCentre);
    frames(2);
    Input::PointerDown(1, kCentre);
    frames(2);
    EXPECT_TRUE(Thrusting()) << "a touch on the game flies";
    // The event system is local to this test, so the loop must let go of it before it is
    // destroyed.
    loop.SetInputRouter(nullptr);
}

TEST_F(InputManagerTest, OutsidePlayATouchSilentlySwitchesTheThrusterOffEveryFrame) {
    for (GameState state : {GameState::MainMenu, GameState::PrepareStart, GameState::Intro, GameState::Paused,
                            GameState::Ready, GameState::GameOver}) {
        game->currentGameState = state;  // without the broadcast: only input is under test
        Input::PointerDown(1, kCentre);
        for (int i = 0; i < 3; ++i) {
            // Switched on again before every frame, so each frame has to switch it off itself and
            // not just the first.
            Pilot().EnableThruster();
            Frame();
            EXPECT_FALSE(Thrusting()) << GameStateName(state);
        }
        EXPECT_FALSE(Armed());
        Input::PointerUp(1, kCentre);
        Frame();
        Frame();
    }
    EXPECT_EQ(ThrusterSound().volume, 0);
}

TEST_F(InputManagerTest, TheBackKeyPausesQuitsOrReturnsToTheMainMenuAndIgnoresTouches) {
    struct Case {
        GameState state;
        std::string panel;
        GameState after;
        bool quit;
        std::string panelAfter;
    };
    // In play the key pauses. In the main menu it shows the quit alert, or leads back from another
    // panel such as the store. When paused it acts only from the pause panel, and in the other
    // states listed it does nothing.
    const Case cases[] = {
        {GameState::Start, "MainMenuPanel", GameState::Paused, false, "MainMenuPanel"},
        {GameState::Resume, "MainMenuPanel", GameState::Paused, false, "MainMenuPanel"},
        {GameState::MainMenu, "MainMenuPanel", GameState::MainMenu, true, "MainMenuPanel"},
        {GameState::MainMenu, "StorePanel", GameState::MainMenu, false, "MainMenuPanel"},
        {GameState::PrepareStart, "StorePanel", GameState::PrepareStart, false, "StorePanel"},
        {GameState::Intro, "StorePanel", GameState::Intro, false, "StorePanel"},
        {GameState::Paused, "PausePanel", GameState::Ready, false, "PausePanel"},  // no ready panel here
        {GameState::Paused, "StorePanel", GameState::Paused, false, "StorePanel"},
        {GameState::Ready, "PausePanel", GameState::Ready, false, "PausePanel"},
        {GameState::GameOver, "GameOverPanel", GameState::GameOver, false, "GameOverPanel"},
    };
    for (const Case& c : cases) {
        game->currentGameState = c.state;
        gui->panels.currentPanel = &Panel(c.panel);
        // Hidden again for each row, since the main menu row leaves the alert showing.
        gui->flow.quitGameAlert->alpha = 0;
        Pilot().flight.applyInitialForce = false;
        // Key and touch fall into the same frame, and the key wins: the boost stays unarmed.
        Input::PressBack();
        Input::PointerDown(1, kCentre);
        Frame();
        EXPECT_EQ(State(), c.after) << GameStateName(c.state) << " " << c.panel;
        EXPECT_EQ(gui->flow.quitGameAlert->alpha, c.quit ? 1 : 0) << GameStateName(c.state) << " " << c.panel;
        EXPECT_EQ(gui->GetNameCurrentPanel(), c.panelAfter) << GameStateName(c.state) << " " << c.panel;
        EXPECT_FALSE(Armed()) << "the back key's frame ignores the touch";
        Input::PointerUp(1, kCentre);
        Frame();
        Frame();
    }
}

// With the physics the game runs: the first step brakes a pilot at rest (35 down), the second,
// now falling, pulls with 5; gravity acts in both.
TEST_F(InputManagerTest, EveryPhysicsStepMovesThePilotWhateverTheState) {
    loop.SetPhysics(&world);
    // A state outside play, to show that the physics step does not depend on it.
    game->currentGameState = GameState::MainMenu;
    Pilot().ReleasePlayer();
    ASSERT_EQ(Body().velocity().y, 0);
    const float m = Body().mass;
    const float g = world.gravity().y;
    Frame(0.02f);
    // Speed gained is time * (force / mass + gravity). With a mass of 1 and gravity of -10, the
    // first step gives 0.02 * (-35 - 10) = -0.9 and the second adds 0.02 * (-5 - 10) = -0.3,
    // making -1.2.
    const float afterBrake = 0.02f * (-35 / m + g);
    EXPECT_NEAR(Body().velocity().y, afterBrake, 1e-4);
    Frame(0.02f);
    EXPECT_NEAR(Body().velocity().y, afterBrake + 0.02f * (-5 / m + g), 1e-4);
}

}  // namespace

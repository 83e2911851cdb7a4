// SPDX-License-Identifier: MIT
// A controller as SDL delivers it: a virtual joystick of the game-controller kind, its buttons
// and trigger set as a player would, read back through the window's events, engine::Input and
// the interface's navigation.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "support/DummyWindow.h"
#include "support/UiFixture.h"

using engine::Input;
using engine::Key;

namespace {

// SDL's virtual controller, plugged in and out and handled like a real one.
class VirtualController {
public:
    ~VirtualController() { Unplug(); }
    bool Plug() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = device_ >= 0 ? SDL_JoystickOpen(device_) : nullptr;  // our own handle on it
        return joystick_ != nullptr;
    }
    void Unplug() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        joystick_ = nullptr;
        device_ = -1;
    }
    void Set(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
    // The controller reports a trigger from 0 to 32767, which SDL makes from the joystick's
    // whole axis, -32768 to 32767.
    void SetTrigger(int value) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, static_cast<Sint16>(2 * value - 32768));
    }

private:
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        if (!screen.window) GTEST_SKIP() << "no SDL video: " << screen.log.str();
        ASSERT_TRUE(pad.Plug()) << SDL_GetError();
        screen.Poll();
    }
    void TearDown() override { Input::Reset(); }
    engine::WindowEvents Press(SDL_GameControllerButton button, bool down) {
        pad.Set(button, down);
        return screen.Poll();
    }
    void Trigger(int value) {
        pad.SetTrigger(value);
        screen.Poll();
    }

    DummyWindow screen;
    VirtualController pad;
};

TEST_F(GamepadTest, ButtonsAndTriggerAreThrustBackNavigationAndPause) {
    Press(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::GetKey(Key::Primary));
    EXPECT_EQ(Input::TouchCount(), 1) << "the thrust is a touch, as Space is";
    Press(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(Input::GetKey(Key::Primary));

    // The trigger thrusts past half its travel and lets go below a quarter, not in between.
    for (auto [value, thrust] : {std::pair{10000, false}, {20000, true}, {12000, true}, {6000, false}}) {
        Trigger(value);
        EXPECT_EQ(Input::GetKey(Key::Primary), thrust) << "trigger at " << value;
    }
    // Held by both, the thrust lasts until both let go.
    Press(SDL_CONTROLLER_BUTTON_A, true);
    Trigger(30000);
    Press(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(Input::GetKey(Key::Primary));
    Trigger(0);
    EXPECT_FALSE(Input::GetKey(Key::Primary));

    for (auto button : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}) {
        Press(button, true);
        EXPECT_TRUE(Input::BackKeyDown());
        Press(button, false);
    }
    struct Pad {
        SDL_GameControllerButton button;
        Key key;
    };
    for (Pad p : {Pad{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up}, Pad{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                  Pad{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, Pad{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}}) {
        Press(p.button, true);
        EXPECT_TRUE(Input::GetKeyDown(p.key));
        Press(p.button, false);
        EXPECT_FALSE(Input::GetKey(p.key));
    }

    EXPECT_TRUE(Press(SDL_CONTROLLER_BUTTON_START, true).pauseRequested);
    EXPECT_FALSE(Press(SDL_CONTROLLER_BUTTON_START, false).pauseRequested);
}

TEST_F(GamepadTest, UnpluggingMidThrustLetsGoAndAsksForAPauseAndANewOneIsPickedUp) {
    Press(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(Input::GetKey(Key::Primary));
    pad.Unplug();
    EXPECT_TRUE(screen.Poll().pauseRequested);
    EXPECT_FALSE(Input::GetKey(Key::Primary)) << "a pilot thrusting for ever on a lost controller";

    ASSERT_TRUE(pad.Plug());
    screen.Poll();
    Press(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Input::BackKeyDown());
}

// The D-pad moves the interface's focus and A presses the focused control, as the arrow keys
// and Space do.
class GamepadMenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (!screen.window) GTEST_SKIP() << "no SDL video: " << screen.log.str();
        ASSERT_TRUE(pad.Plug()) << SDL_GetError();
        Step();
    }
    void Step() {
        screen.Poll();
        loop.Frame(1.0f / 60.0f);
    }
    void Press(SDL_GameControllerButton button) {
        for (bool down : {true, false}) {
            pad.Set(button, down);
            Step();
        }
    }

    DummyWindow screen;
    VirtualController pad;
};

TEST_F(GamepadMenuTest, DpadAndAButtonChooseAControl) {
    auto& menu = Panel("Menu", {0, 0, 1080, 1920});
    auto& play = Control("Play", menu, {340, 700, 400, 150});
    auto& store = Control("Store", menu, {340, 1000, 400, 150});
    int plays = 0, stores = 0;
    play.onClick.Subscribe([&] { ++plays; });
    store.onClick.Subscribe([&] { ++stores; });
    Step();

    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // takes the focus, on the first control
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows it
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // moves it down
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(stores, 1);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Runs the real SDL window on SDL's dummy video driver: events are injected as SDL would deliver
// them, and frames are read back through screenshots.
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/BackdropSchedule.h"
#include "engine/render/FontLocator.h"

#include "support/TempFolder.h"

using engine::Color;
using engine::DrawList;
using engine::Input;
using engine::Rect;
using engine::TextAlign;
using engine::TouchPhase;
using engine::Vec2;
using engine::Window;

namespace {

// A 600x600 window shows the 1080x1920 screen at 0.3125, centred between 131.25 px bars.
constexpr int kWin = 600;
// The height is the tighter side: fitting the width would give 600 / 1080, about 0.56, and the
// screen would be taller than the window.
constexpr float kScale = 600.0f / 1920.0f;
constexpr float kBar = (600.0f - 1080.0f * kScale) / 2;

// These turn logical positions, with y counted down from the top, into window pixels, cutting off
// the fraction. WinX(540) is 131.25 + 168.75 = 300 and WinY(480) is 150. Input counts y up from
// the bottom, so the same point is expected there as 1920 - y.
int WinX(float logicalX) { return static_cast<int>(kBar + logicalX * kScale); }
int WinY(float logicalY) { return static_cast<int>(logicalY * kScale); }

class WindowTest : public ::testing::Test {
protected:
    // The driver has to be chosen before Window::Open, because SDL reads the variable when its
    // video starts. Input is static state shared by all tests, hence the reset here and again in
    // TearDown.
    void SetUp() override {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = old;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        window_ = Window::Open("test", 1080, 1920, false, log_);
        if (!window_) GTEST_SKIP() << "no SDL video: " << log_.str();
        // SDL's own handle is fetched by id so that the test can resize the window from outside,
        // to a shape that needs bars.
        sdl_ = SDL_GetWindowFromID(window_->NativeId());
        SDL_SetWindowSize(sdl_, kWin, kWin);
        window_->PollEvents();  // drain the window's own start-up events
    }
    void TearDown() override {
        // The window goes first, while the dummy driver is still the one named in the environment.
        window_.reset();
        if (savedDriver_)
            setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        Input::Reset();
    }

    // Only queues the event; nothing reaches Input until the next PollEvents. Motion and button
    // events use different members of the SDL_Event union, so each kind fills its own.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window_->NativeId();
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            // Motion claims the left button is held, even when the test is hovering, so a touch
            // must come from the button events and not from this state.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window_->NativeId();
            e.button.which = which;
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Positions run from 0 to 1 over the whole window, bars included, with y down from the top, as
    // SDL gives them.
    void Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        e.tfinger.windowID = window_->NativeId();
        SDL_PushEvent(&e);
    }
    // Both the scancode and the key symbol are filled in, as in an event from a real keyboard, and
    // repeat marks a key that is merely being held.
    void Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window_->NativeId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
    }
    // The subtype goes into window.event; the event's own type is SDL_WINDOWEVENT for all of them.
    void WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window_->NativeId();
        e.window.event = which;
        SDL_PushEvent(&e);
    }

    // The window is opened with this log, and tests read messages written long after that.
    // Declared before window_, it is also destroyed after it.
    std::ostringstream log_;
    std::unique_ptr<Window> window_;
    // Borrowed from window_, which destroys it; it is not to be used after the reset in TearDown.
    SDL_Window* sdl_ = nullptr;
    std::optional<std::string> savedDriver_;
};

// The tolerance of 4 leaves room for one window pixel of rounding, 3.2 logical pixels.
void ExpectAt(Vec2 actual, Vec2 expected) {
    // SDL reports whole logical pixels converted from whole window pixels (3.2 logical each).
    EXPECT_NEAR(actual.x, expected.x, 4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 4) << "y";
}

TEST_F(WindowTest, OpensWithTheLogicalScreen) {
    EXPECT_EQ(window_->LogicalSize(), (Vec2{1080, 1920}));
    // The reset comes after opening, so the size checked below can only have been set by
    // PollEvents.
    Input::Reset();
    window_->PollEvents();
    EXPECT_EQ(Input::ScreenSize(), (Vec2{1080, 1920}));

    std::ostringstream log;
    // A width of 0 and a negative height are not refused: the window opens with the default
    // logical size.
    auto other = Window::Open("bad size", 0, -5, false, log);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->LogicalSize(), (Vec2{1080, 1920}));
}

TEST_F(WindowTest, LeftMouseButtonIsTouchZeroInLogicalPixelsFromBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, WinX(540), WinY(960));
    window_->PollEvents();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ExpectAt(Input::GetTouch(0).position, {540, 960});

    window_->PollEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);  // held, unmoved

    Mouse(SDL_MOUSEMOTION, WinX(540), WinY(480));  // up the screen
    window_->PollEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // WinY(480) is 480 logical pixels below the top, which Input counts as 1920 - 480 = 1440 from
    // the bottom. The touch rose by about 480, so the delta has to be positive.
    ExpectAt(Input::GetTouch(0).position, {540, 1440});
    EXPECT_GT(Input::GetTouch(0).deltaPosition.y, 400);

    Mouse(SDL_MOUSEMOTION, 5, kWin - 1);  // into the left bar, at the bottom: clamped to the screen
    window_->PollEvents();
    // Window row 599 is logical 1916.8 from the top, 3.2 from the bottom, so y is already near 0;
    // x is the one that is clamped.
    ExpectAt(Input::GetTouch(0).position, {0, 0});

    Mouse(SDL_MOUSEBUTTONUP, 5, kWin - 1);
    window_->PollEvents();
    // An ended touch is still listed for the poll that ends it and is gone after the next one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    window_->PollEvents();
    EXPECT_EQ(Input::TouchCount(), 0);

    Mouse(SDL_MOUSEMOTION, WinX(100), WinY(100));  // hovering is not touching
    window_->PollEvents();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, WinX(540), WinY(960), SDL_BUTTON_RIGHT);
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. Counting them would
    // make one finger two touches.
    Mouse(SDL_MOUSEBUTTONDOWN, WinX(540), WinY(960), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    window_->PollEvents();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowTest, FingersAreTheirOwnTouchesBesideTheMouse) {
    Mouse(SDL_MOUSEBUTTONDOWN, WinX(100), WinY(100));
    // SDL's finger 0 is expected as id 1, because id 0 belongs to the mouse; likewise finger 7
    // becomes 8 below. A y of 0.25 is 480 from the top, so 1440 from the bottom.
    Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f);  // normalised over the whole window; x lands mid-screen
    window_->PollEvents();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    ExpectAt(Input::GetTouch(1).position, {540, 1440});

    Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 7, 0.5f, 1.0f);
    window_->PollEvents();
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    ExpectAt(Input::GetTouch(1).position, {540, 960});
    EXPECT_EQ(Input::GetTouch(2).fingerId, 8);
    ExpectAt(Input::GetTouch(2).position, {540, 0});

    Finger(SDL_FINGERUP, 0, 0.5f, 0.5f);
    // A release for an unknown finger must neither add a touch nor end another one.
    Finger(SDL_FINGERUP, 3, 0.5f, 0.5f);  // never went down
    window_->PollEvents();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    window_->PollEvents();
    // What remains is the mouse and finger 7, both still held.
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(WindowTest, SpaceHoldsATouchAtTheCentre) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    window_->PollEvents();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The id -1 stays clear of the mouse's 0 and the fingers' ids from 1. The position is compared
    // exactly, since it is not converted from window pixels.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{540, 960}));
    // A repeat must not begin the touch again, so the phase is Stationary and the count stays 1.
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);  // auto-repeat
    window_->PollEvents();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    window_->PollEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowTest, BackKeys) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK}) {
        SCOPED_TRACE(SDL_GetScancodeName(code));
        Key(SDL_KEYDOWN, code);
        window_->PollEvents();
        EXPECT_TRUE(Input::BackKeyDown());
        Key(SDL_KEYDOWN, code, true);
        window_->PollEvents();
        EXPECT_FALSE(Input::BackKeyDown()) << "auto-repeat is not another press";
        // This release is read by the next poll, together with the press of the next key.
        Key(SDL_KEYUP, code);
    }
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    window_->PollEvents();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(WindowTest, WindowEventsAreReportedAndLosingFocusLiftsEveryTouch) {
    Mouse(SDL_MOUSEBUTTONDOWN, WinX(540), WinY(960));
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
    auto ev = window_->PollEvents();
    // Ordinary input raises none of these flags.
    EXPECT_FALSE(ev.quit || ev.focusLost || ev.focusGained || ev.minimized || ev.restored);
    ASSERT_EQ(Input::TouchCount(), 3);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ev = window_->PollEvents();
    EXPECT_TRUE(ev.focusLost);
    // Canceled rather than Ended, so that a lost focus can be told from a player letting go. It
    // holds for the mouse, the space bar and the finger alike.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Canceled);
    Mouse(SDL_MOUSEBUTTONUP, WinX(540), WinY(960));  // the late release changes nothing
    window_->PollEvents();
    EXPECT_EQ(Input::TouchCount(), 0);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(window_->PollEvents().focusGained);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window_->PollEvents().minimized);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(window_->PollEvents().restored);
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(window_->PollEvents().quit);
    // Closing the window and SDL's own quit event are separate events, and both have to arrive as
    // quit.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(window_->PollEvents().quit);
}

// Reads a screenshot back, pixel by pixel.
class Shot {
public:
    // On failure surface_ stays null. Check ok() before calling w(), h() or At(), which
    // dereference it.
    explicit Shot(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            // Converting to one known format lets At() read each pixel as a single 32-bit value,
            // whatever layout the file was loaded in.
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no special case.
    ~Shot() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }
    SDL_Color At(int x, int y) const {
        // pitch is the length of a row in bytes, padding included, and a pixel takes 4. With a
        // pitch of 2400, row 2 starts at index 1200. x and y must lie inside the picture, as
        // nothing checks them.
        Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(SDL_Color got, SDL_Color want, int tolerance = 6) {
    // Alpha is not compared. The result also converts to bool, which the text check below uses to
    // count matching pixels.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
}

TEST_F(WindowTest, PresentDrawsTheLogicalScreenLetterboxedWithYDown) {
    const Color clear{0, 0.4f, 0, 1};
    DrawList d;
    d.FillRect({0, 0, 1080, 200}, {1, 0, 0, 1});         // the top band
    d.FillEllipse({340, 760, 400, 400}, {0, 0, 1, 1});   // a disc round the centre
    // The centre is (540, 1316), so once turned the bar covers x from 524 to 556 and y from 1116
    // to 1516.
    d.FillRect({340, 1300, 400, 32}, {1, 0, 1, 1}, 90);  // turned upright about its centre
    d.Line({100, 1700}, {980, 1700}, 40, {1, 1, 0, 1});
    d.FillRect({0, 1800, 1080, 120}, {1, 1, 1, 0.5f});  // half see-through over the clear colour
    d.Text("WWWW", {0, 1450, 1080, 200}, 150, {1, 1, 1, 1}, TextAlign::Center);
    d.Sprite("/no/such/image.png", {0, 0, 100, 100}, {1, 1, 1, 1});
    DrawList other;
    other.FillRect({0, 0, 1080, 1920}, {0, 1, 1, 1});
    window_->Present(other, {1, 1, 1, 1});  // the screenshot shows the frame it came with, not this

    const std::string path =
        (std::filesystem::temp_directory_path() / ("voltrix-window-" + std::to_string(SDL_GetTicks64()) + ".png"))
            .string();
    ASSERT_TRUE(window_->PresentWithScreenshot(d, clear, path));
    Shot shot(path);
    // Removed before the assertions, so that a failing one does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.w(), kWin);
    ASSERT_EQ(shot.h(), kWin);

    // The clear colour's green of 0.4 becomes 0.4 * 255 = 102.
    const SDL_Color black{0, 0, 0, 255}, bg{0, 102, 0, 255};
    EXPECT_TRUE(Near(shot.At(10, 300), black)) << "left bar";
    EXPECT_TRUE(Near(shot.At(kWin - 10, 300), black)) << "right bar";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(100)), {255, 0, 0, 255})) << "top band";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(400)), bg)) << "clear colour";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(960)), {0, 0, 255, 255})) << "disc";
    // This point is 140 across and 160 up from the disc's centre, about 213 away, outside its
    // radius of 200 but inside its rectangle.
    EXPECT_TRUE(Near(shot.At(WinX(400), WinY(800)), bg)) << "disc corner left out";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1180)), {255, 0, 255, 255})) << "upright bar";
    EXPECT_TRUE(Near(shot.At(WinX(400), WinY(1316)), bg)) << "where the bar lay before turning";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1700)), {255, 255, 0, 255})) << "line";
    // The line is 40 thick, so it reaches 20 to either side of 1700 and stops at 1680.
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1660)), bg)) << "beyond the line's thickness";
    // Half white over (0, 102, 0) gives 127.5, 178.5 and 127.5, rounded up here.
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1860)), {128, 179, 128, 255})) << "blended";

    // A machine without a matching font cannot draw the text, so the test then asks for the
    // message instead of the pixels.
    if (engine::FontLocator::Find("sans").empty()) {
        EXPECT_NE(log_.str().find("no font"), std::string::npos);
    } else {
        // Each match adds 1. The wider tolerance of 40 also counts pixels slightly darkened at the
        // edges of the letters.
        int lit = 0;
        for (int y = WinY(1450); y < WinY(1650); ++y)
            for (int x = WinX(0); x < WinX(1080); ++x) lit += Near(shot.At(x, y), {255, 255, 255, 255}, 40);
        EXPECT_GT(lit, 200) << "text pixels";
        EXPECT_TRUE(Near(shot.At(WinX(20), WinY(1550)), bg)) << "centred text leaves the edge clear";
    }

    const std::string logged = log_.str();
    const auto first = logged.find("cannot load image");
    // first is used as a search position below, so the test stops here if the message is absent.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(logged.find("cannot load image", first + 1), std::string::npos) << "logged once: " << logged;
}

TEST_F(WindowTest, TheBlurredBackdropShowsTheViewWhereItCameToRest) {
    // A band sliding down behind an opaque backdrop, then still: a backdrop made only every few
    // frames while it slides shows it where it stopped within as many frames.
    auto frame = [](float bandY) {
        DrawList d;
        d.FillRect({0, bandY, 1080, 300}, {1, 0, 0, 1});
        // The backdrop covers the whole screen, so the picture shows the blurred view and not the
        // band itself.
        d.BlurBehind({0, 0, 1080, 1920}, 1);
        return d;
    };
    const Color clear{0, 0, 0, 1};
    // The band moves 200 a frame, from 0 to 1000, so the last of these frames already has it at
    // its resting place.
    for (int i = 0; i <= 5; ++i) window_->Present(frame(200.0f * static_cast<float>(i)), clear);
    // These are kMovingInterval - 1 still frames; the frame with the screenshot completes the
    // interval.
    for (int i = 1; i < engine::BackdropSchedule::kMovingInterval; ++i) window_->Present(frame(1000), clear);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("voltrix-blur-" + std::to_string(SDL_GetTicks64()) + ".png"))
            .string();
    ASSERT_TRUE(window_->PresentWithScreenshot(frame(1000), clear, path));
    Shot shot(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.ok());
    // At rest the band covers 1000 to 1300, and 1150 is its middle, farthest from the blurred
    // edges.
    EXPECT_GT(shot.At(WinX(540), WinY(1150)).r, 150) << "the band where it rests";
    // The band covered 250 in the first two frames, so red here would mean an outdated backdrop.
    EXPECT_LT(shot.At(WinX(540), WinY(250)).r, 30) << "nothing where it started";
    EXPECT_EQ(log_.str(), "");
}

TEST_F(WindowTest, GlowsAddTheirLightFromACoreThroughAHaloToNothingAtTheRim) {
    const Color clear{0.2f, 0, 0, 1};
    DrawList d;
    d.Glow({140, 160, 800, 800}, {0, 0, 1, 1});  // round (540, 560), 400 across to the rim
    d.Glow({140, 160, 800, 800}, {0, 1, 0, 1});  // the same place: the two add up
    d.GlowLine({100, 1400}, {980, 1400}, 240, {0, 0.6f, 0, 1});
    d.FillRect({0, 1800, 1080, 120}, {1, 1, 1, 0.5f});  // an ordinary shape after them covers again
    const std::string path =
        (std::filesystem::temp_directory_path() / ("voltrix-glow-" + std::to_string(SDL_GetTicks64()) + ".png"))
            .string();
    ASSERT_TRUE(window_->PresentWithScreenshot(d, clear, path));
    Shot shot(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.ok());

    const SDL_Color bg{51, 0, 0, 255};
    // The red of 0.2 * 255 = 51 comes from the clear colour. Blue and green each reach 255 only if
    // the second glow adds to the first instead of covering it.
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(560)), {51, 255, 255, 255})) << "both glows' cores over the clear colour";
    // 260 of the 400 to the rim is 0.65, where about a quarter of the light is expected: 64 of
    // 255. The tolerance is wide because the falloff is steep here.
    EXPECT_TRUE(Near(shot.At(WinX(540 + 260), WinY(560)), {51, 64, 64, 255}, 24)) << "the halo, two thirds out";
    EXPECT_TRUE(Near(shot.At(WinX(540 + 420), WinY(560)), bg)) << "beyond the rim";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1400)), {51, 153, 0, 255})) << "the beam's axis";
    // The beam is 240 wide, 120 to each side of its axis. 96 is 0.8 of the way out, where little
    // of the axis's 153 is left, and 130 is past the edge.
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1400 + 96)), {51, 22, 0, 255}, 16)) << "near the beam's side";
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1400 + 130)), bg)) << "beyond the beam";
    // Half white blended over red 51 gives 25.5 + 127.5 = 153. Had the glows' adding still been in
    // force, it would be about 179.
    EXPECT_TRUE(Near(shot.At(WinX(540), WinY(1860)), {153, 128, 128, 255})) << "blended, not added";
}

// The commands hold numbers that are not finite, a negative size, a line of no length, empty text
// and an empty path. No pixels are checked: the test passes if Present returns.
TEST_F(WindowTest, BadDrawCommandsAreSkipped) {
    DrawList d;
    d.FillRect({NAN, 0, 10, 10}, {1, 1, 1, 1});
    d.FillRect({0, 0, -10, 10}, {1, 1, 1, 1}, 45);
    d.FillEllipse({0, 0, INFINITY, 10}, {1, 1, 1, 1});
    d.Line({5, 5}, {5, 5}, 10, {1, 1, 1, 1});
    d.Line({0, 0}, {NAN, 5}, 10, {1, 1, 1, 1});
    d.Text("", {0, 0, 100, 100}, 20, {1, 1, 1, 1}, TextAlign::Left);
    d.Text("x", {0, 0, 100, 100}, -3, {1, 1, 1, 1}, TextAlign::Left);
    // Three troubles at once: bytes that are not valid UTF-8, an enormous size and a font family
    // that does not exist.
    d.Text("\xff\xfe broken utf-8", {0, 0, 100, 100}, 1e9f, {1, 1, 1, 1}, TextAlign::Left, "no-such-family");
    d.Sprite("", {0, 0, 10, 10}, {1, 1, 1, 1});
    window_->Present(d, {0, 0, 0, 1});
    SUCCEED();
}

TEST_F(WindowTest, TheIconComesFromAPngAndAnUnreadableOneIsReportedAndLeftOut) {
    TempFolder dir{"voltrix-window-icon"};
    const std::string good = (dir / "icon.png").string(), bad = (dir / "bad.png").string();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, 0xff20d0ffu);
    // Checked because a picture that was not written would make SetIcon fail below for the wrong
    // reason.
    ASSERT_EQ(IMG_SavePNG(picture, good.c_str()), 0);
    SDL_FreeSurface(picture);
    std::ofstream(bad) << "not a picture";

    EXPECT_TRUE(window_->SetIcon(good));
    // One file exists but holds no picture, the other does not exist. Both must return false and
    // name the path in the log, which is emptied first so that each is judged by its own message.
    for (const std::string& unreadable : {bad, (dir / "missing.png").string()}) {
        log_.str("");
        EXPECT_FALSE(window_->SetIcon(unreadable));
        EXPECT_NE(log_.str().find(unreadable), std::string::npos) << log_.str();
    }
}

}  // namespace

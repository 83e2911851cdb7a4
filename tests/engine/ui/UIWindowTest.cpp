// SPDX-License-Identifier: MIT
// The interface in the real window (SDL's dummy video driver): a screen of wrapped text, a
// sprite from the resource folder, a scroll view that clips its content and the keyboard's
// focus frame come out in the pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/ResourceFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRenderer.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::Key;

// The 1080x1920 screen in a 540x960 window: every logical pixel is half a window pixel.
class UIWindowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Has to be set before the window is opened, because SDL picks its video driver when its
        // video part starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = engine::Window::Open("ui", 1080, 1920, false, log);
        // Skipping here keeps the test body from running without a window. TearDown still runs,
        // and resetting an empty pointer does nothing.
        if (!window) GTEST_SKIP() << "no SDL video: " << log.str();
        // Shrinks the window to half the logical size in both directions, the ratio that At relies
        // on. Events are polled next so that the resize has been taken in before a frame is drawn.
        SDL_SetWindowSize(SDL_GetWindowFromID(window->NativeId()), 540, 960);
        window->PollEvents();
        std::filesystem::create_directories(dir / "Art");
    }
    void TearDown() override {
        window.reset();
        // The roots are set through a static call and outlast this fixture, so they are emptied
        // here: the temporary folder goes away with the test.
        engine::ResourceFolder::SetRoots({});
        UiFixture::TearDown();
    }
    // The frame as the window shows it, read back pixel by pixel (window pixels).
    SDL_Surface* Shoot() {
        // The scene goes into the list before the interface, so the interface's commands follow
        // it. The background is opaque black, which is why a pixel nothing has drawn on reads back
        // as 0. Returns null if presenting, loading or converting fails; otherwise the caller must
        // free the surface.
        engine::DrawList list;
        engine::SceneRenderer::Render(list);
        engine::UIRenderer::Draw(list);
        const auto path = dir / "shot.png";
        if (!window->PresentWithScreenshot(list, {0, 0, 0, 1}, path.string())) return nullptr;
        SDL_Surface* raw = IMG_Load(path.string().c_str());
        // At reads pixels as 32-bit values with red above green above blue, so whatever format the
        // PNG loads in is converted first. Freeing a null surface is harmless.
        SDL_Surface* shot = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(raw);
        return shot;
    }
    static Uint32 At(SDL_Surface* s, float logicalX, float logicalY) {
        // The logical point (350, 1596) becomes window pixel (175, 798). The pitch is in bytes,
        // hence the division by 4 for a step in pixels, and the mask drops the alpha. Nothing
        // checks the range, so the point must lie on the screen.
        const int x = static_cast<int>(logicalX / 2), y = static_cast<int>(logicalY / 2);
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    }

    std::ostringstream log;
    std::unique_ptr<engine::Window> window;
    TempFolder dir{"voltrix-uiwindow"};
};

TEST_F(UIWindowTest, TextSpritesClippedScrollContentAndTheFocusFrameAreDrawn) {
    // A square picture in a square box, so keeping its proportions still fills the whole 200x200.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, 0xFF00FF00);
    ASSERT_EQ(IMG_SavePNG(green, (dir / "Art" / "green.png").string().c_str()), 0);
    SDL_FreeSurface(green);
    engine::ResourceFolder::SetRoots({dir});

    auto& screen = Panel("Screen", {0, 0, 1080, 1920}, false);
    auto& sprite = Control<engine::Image>("Sprite", screen, {100, 100, 200, 200});
    sprite.sprite = "Art/green.png";
    auto& text = Control<engine::Text>("Words", screen, {100, 400, 500, 400});
    text.text = "Tap and hold the screen to fly up through the shaft";
    text.fontSize = 60;
    auto& view = Control<engine::ScrollRect>("View", screen, {600, 1000, 400, 400});
    // Twice as high as its view: starting at the view's top it would reach from 1000 to 1800,
    // while the view ends at 1400. Without clipping, the probe at 1600 would therefore be red.
    auto& content = Control<engine::Image>("Content", view.gameObject(), {0, 0, 400, 800});
    content.color = {1, 0, 0, 1};
    view.content = &content;
    auto& button = Control("Button", screen, {200, 1600, 300, 200});
    button.normal.color = {0, 0, 1, 1};
    ui.Press(Key::Down);  // shows the focus on the only control
    ASSERT_TRUE(button.HasFocus());

    SDL_Surface* shot = Shoot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(At(shot, 200, 200), 0x00FF00u) << "the sprite, found in the resource folder";
    EXPECT_EQ(At(shot, 800, 1200), 0xFF0000u) << "the content inside the view";
    EXPECT_EQ(At(shot, 800, 1600), 0x000000u) << "the content below the view is clipped";
    EXPECT_EQ(At(shot, 350, 1700), 0x0000FFu) << "the button's look";
    // Four logical units above the button's top edge at 1600. The background is black and the
    // button blue, so a strong red here has to come from the frame.
    const Uint32 frame = At(shot, 350, 1596);
    EXPECT_GT(frame >> 16 & 0xFF, 200u) << "the focus frame above it";
    // Without a font file there are no letters to look for, so the checks on the words are left
    // out.
    if (!engine::FontLocator::Find("sans").empty()) {
        int litRows = 0;
        // Steps of two logical units visit every window pixel once. A row counts as lit at its
        // first bright pixel, where the inner loop stops.
        for (float y = 400; y < 800; y += 2) {
            bool lit = false;
            for (float x = 100; x < 600 && !lit; x += 2) lit = (At(shot, x, y) & 0xFF) > 128;
            litRows += lit;
        }
        const auto lines = text.Layout().lines.size();
        ASSERT_GT(lines, 1u);
        // Asks for more than ten lit rows for each line of text, so three lines need over 30.
        // Lines missing from the drawing would pull the count down.
        EXPECT_GT(litRows, static_cast<int>(lines) * 10) << "every line drawn";
        // The text's box ends at x = 600, so this column lies 40 units outside it.
        for (float y = 400; y < 800; y += 4)
            EXPECT_EQ(At(shot, 640, y) & 0xFF, 0u) << "nothing beyond the box at " << y;
    }
    SDL_FreeSurface(shot);
}

}  // namespace

// SPDX-License-Identifier: MIT
// A sprite keeps its own proportions inside its image's rectangle unless the image says
// otherwise: the size read from a PNG's header or from another format loaded whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "engine/render/DrawList.h"
#include "engine/ui/UIElement.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

// A PNG's signature and IHDR chunk: all the header the size is read from.
void WritePngHeader(const std::filesystem::path& file, std::uint32_t w, std::uint32_t h) {
    // Width and height are stored high byte first: 900 is 0x384, so its four bytes are 0, 0, 3 and
    // 0x84, each cast keeping the low byte of its shift. The 13 before the chunk's name is the
    // length of its data. The array ends after the height, so there are no pixels, and the file
    // serves a reader of the size but not a decoder of the picture.
    const unsigned char head[24] = {0x89,
                                    'P',
                                    'N',
                                    'G',
                                    '\r',
                                    '\n',
                                    0x1a,
                                    '\n',
                                    0,
                                    0,
                                    0,
                                    13,
                                    'I',
                                    'H',
                                    'D',
                                    'R',
                                    static_cast<unsigned char>(w >> 24),
                                    static_cast<unsigned char>(w >> 16),
                                    static_cast<unsigned char>(w >> 8),
                                    static_cast<unsigned char>(w),
                                    static_cast<unsigned char>(h >> 24),
                                    static_cast<unsigned char>(h >> 16),
                                    static_cast<unsigned char>(h >> 8),
                                    static_cast<unsigned char>(h)};
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so the test can have it read as soon as the function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

void WriteBmp(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion needs a function that returns void, and it leaves this function alone: the
    // calling test carries on.
    ASSERT_NE(s, nullptr);
    SDL_SaveBMP(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class UISpriteFitTest : public EngineFixture {};

TEST_F(UISpriteFitTest, ASpriteKeepsItsProportionsCentredInItsRectangleUnlessTheImageSaysOtherwise) {
    TempFolder dir{"voltrix-sprites"};
    WritePngHeader(dir / "balloon.png", 900, 520);
    WriteBmp(dir / "wide.bmp", 200, 100);
    // The 900x520 balloon already fills the 900-wide box, so its scale is 1. The 880 - 520 = 360
    // units left over in height are split evenly, which puts y at 520 + 180 = 700. The 200x100
    // picture is halved to 100x50 and starts 25 down. The missing file has no size to keep, so its
    // box is used as it is.
    const struct {
        const char* name;
        std::filesystem::path sprite;
        engine::Rect box;
        bool preserveAspect;
        engine::Rect drawn;
    } cases[] = {
        {"a balloon in a taller box", dir / "balloon.png", {90, 520, 900, 880}, true, {90, 700, 900, 520}},
        {"a wide picture in a square", dir / "wide.bmp", {0, 0, 100, 100}, true, {0, 25, 100, 50}},
        {"an image that stretches", dir / "balloon.png", {90, 520, 900, 880}, false, {90, 520, 900, 880}},
        {"a sprite whose size is unknown", dir / "missing.png", {10, 10, 50, 80}, true, {10, 10, 50, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row, so no row starts from an image that an earlier one has set
        // up.
        auto& image = engine::GameObject::Create(c.name).AddComponent<engine::Image>();
        image.sprite = c.sprite.string();
        image.rect = c.box;
        image.preserveAspect = c.preserveAspect;
        engine::DrawList list;
        image.DrawUI(list, 1);
        // Must hold before the first command is read below, since an empty list has no element 0.
        ASSERT_EQ(list.Commands().size(), 1u);
        const engine::Rect r = list.Commands()[0].rect;
        EXPECT_FLOAT_EQ(r.x, c.drawn.x);
        EXPECT_FLOAT_EQ(r.y, c.drawn.y);
        EXPECT_FLOAT_EQ(r.w, c.drawn.w);
        EXPECT_FLOAT_EQ(r.h, c.drawn.h);
    }
}

// A bar fills its rectangle by its fraction whatever its sprite's shape.
TEST_F(UISpriteFitTest, AFilledImageIsNotFitted) {
    TempFolder dir{"voltrix-sprites"};
    // A square picture makes the difference plain: fitted into 600x50 it would be drawn 50x50,
    // whereas the bar has to keep the full height and take 0.5 * 600 = 300 of the width.
    WritePngHeader(dir / "bar.png", 100, 100);
    auto& bar = engine::GameObject::Create("Bar").AddComponent<engine::Image>();
    bar.sprite = (dir / "bar.png").string();
    bar.rect = {0, 0, 600, 50};
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    engine::DrawList list;
    bar.DrawUI(list, 1);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_FLOAT_EQ(list.Commands()[0].rect.w, 300);
    EXPECT_FLOAT_EQ(list.Commands()[0].rect.h, 50);
}

}  // namespace

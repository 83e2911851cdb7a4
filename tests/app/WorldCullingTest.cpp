// SPDX-License-Identifier: MIT
// Culling a scrolling structure's parts by the boxes kept in its space leaves out exactly what
// asking every drawable for its box leaves out, frame after frame of play.
#include <gtest/gtest.h>

#include <cstddef>

#include "app/Game.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "support/HeadlessRunFixture.h"

namespace {

using engine::DrawCommand;
using engine::SceneRenderer;

bool Same(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.rect == b.rect && a.from == b.from && a.to == b.to && a.thickness == b.thickness &&
           a.color == b.color && a.angleDeg == b.angleDeg && a.text == b.text && a.font == b.font && a.size == b.size &&
           a.align == b.align;
}

class WorldCullingTest : public HeadlessRunFixture {};

TEST_F(WorldCullingTest, KeptBoxesDrawWhatAskingEveryDrawableDrawsThroughMinutesOfPlay) {
    options.autostart = false;
    options.autopilot = true;
    options.invincible = true;  // the structures speed up as the levels come
    options.seed = 7;
    voltrix::Game game(options, log);
    engine::DrawList kept, every;
    std::size_t drawn = 0;
    for (int frame = 0; frame < 60 * 150; ++frame) {
        game.Frame();
        kept.Clear();
        every.Clear();
        SceneRenderer::Render(kept, SceneRenderer::Culling::KeptBoxes);
        SceneRenderer::Render(every, SceneRenderer::Culling::EveryBox);
        ASSERT_EQ(kept.Commands().size(), every.Commands().size()) << "frame " << frame;
        for (std::size_t i = 0; i < kept.Commands().size(); ++i)
            ASSERT_TRUE(Same(kept.Commands()[i], every.Commands()[i])) << "frame " << frame << ", command " << i;
        drawn += kept.Commands().size();
    }
    EXPECT_GT(drawn, 0u);
}

}  // namespace

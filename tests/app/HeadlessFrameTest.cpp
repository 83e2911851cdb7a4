// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/FramePhases.h"
#include "support/HeadlessRunFixture.h"

namespace {

using Kind = engine::DrawCommand::Kind;

class HeadlessFrameTest : public HeadlessRunFixture {
protected:
    std::vector<nlohmann::json> PhaseLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(options.tracePath);
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["event"] == "frame_phases") lines.push_back(json);
        }
        return lines;
    }
};

// Headless, the frame draws the scene and the interface as a window's would, into a painter that
// only counts: the play screen's world and HUD reach it, every clip closed.
TEST_F(HeadlessFrameTest, APlayFrameDrawsTheWorldAndTheInterfaceIntoTheNullPainter) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return IsPlaying(State()); }, 60 * 20));
    const long before = game.nullPainter().Frames();
    game.RunFrames(2);
    const engine::NullPainter& painter = game.nullPainter();
    EXPECT_EQ(painter.Frames(), before + 2);
    EXPECT_GT(painter.Painted(Kind::Sprite) + painter.Painted(Kind::Rect), 0u);
    EXPECT_GT(painter.Painted(Kind::Text), 0u);  // the score
    EXPECT_EQ(painter.OpenClips(), 0);
    EXPECT_EQ(game.drawList().Commands().size(), [&] {
        std::size_t sum = 0;
        for (std::size_t k = 0; k < engine::NullPainter::kKinds; ++k) sum += painter.Painted(static_cast<Kind>(k));
        return sum;
    }());
}

// The executable's headless run is watched by nobody: one frame in kUnwatchedDrawEvery is drawn,
// and drawn whole.
TEST_F(HeadlessFrameTest, AnUnwatchedGameDrawsOneFrameInKUnwatchedDrawEvery) {
    options.watched = false;
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return IsPlaying(State()); }, 60 * 20));
    const long before = game.nullPainter().Frames();
    game.RunFrames(3 * voltrix::kUnwatchedDrawEvery);
    EXPECT_EQ(game.nullPainter().Frames(), before + 3);
    EXPECT_GT(game.nullPainter().Painted(Kind::Text), 0u);
    EXPECT_EQ(game.nullPainter().OpenClips(), 0);
}

// With a trace, every kPhaseTraceEvery frames one line gives each phase's mean and the slowest
// frame's phases, by name; without a trace no clock is read for them.
TEST_F(HeadlessFrameTest, TheTraceSaysWhereTheFramesTimeWentEveryFewHundredFrames) {
    options.tracePath = (dir / "trace.jsonl").string();
    {
        voltrix::Game game(options, log);
        EXPECT_TRUE(game.phases().Timing());
        game.RunFrames(2 * voltrix::kPhaseTraceEvery + 1);
    }
    const auto lines = PhaseLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line["frames"], voltrix::kPhaseTraceEvery);
        double slowest = 0, mean = 0;
        for (std::size_t i = 0; i < engine::kFramePhaseCount; ++i) {
            const std::string name(engine::FramePhaseName(static_cast<engine::FramePhase>(i)));
            ASSERT_TRUE(line["mean_us"].contains(name)) << name;
            mean += line["mean_us"][name].get<double>();
            slowest += line["slowest_us"][name].get<double>();
        }
        EXPECT_GT(mean, 0);
        EXPECT_GE(slowest, mean);
        EXPECT_GT(line["slowest_frame"].get<long>(), 0);
    }
    options.tracePath.clear();
    voltrix::Game untraced(options, log);
    EXPECT_FALSE(untraced.phases().Timing());
}

}  // namespace

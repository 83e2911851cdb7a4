// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/replay/Replay.h"
#include "game/replay/ReplayShelf.h"
#include "support/TempFolder.h"

namespace {

using Kind = ReplayEvent::Kind;

// Frames of one length and of changing ones, a frame whose real time runs apart, each kind of
// event, and a touch that stays where it was.
Replay Sample() {
    Replay r;
    r.summary = {"voltrix 1.0.0", 12, 6, "2027-01-04T20:15:00Z", {"PowerShot"}, "Slide"};
    r.start.random = "1 2 3";
    r.start.preferences = {{"HighScore", 40}, {"InputType", "TapLeft"}};
    r.start.balances = {{"crystal_currency", 7}};
    // The first two numbers are the frame's unscaled and real time. They are equal in every frame
    // but the fourth, which has 0.031 and 0.5, so a format that stored only one of them would fail
    // the comparison.
    r.AddFrame(1.0f / 60, 1.0f / 60, {{Kind::PointerDown, 1, {540.25f, 700}}, {Kind::KeyDown, 1, {}}});
    r.AddFrame(1.0f / 60, 1.0f / 60, {});
    r.AddFrame(1.0f / 60, 1.0f / 60, {{Kind::PointerMove, 1, {540.25f, 700}}});
    // The negative pointer code checks that the sign survives the encoding.
    r.AddFrame(0.031f, 0.5, {{Kind::PointerMove, -3, {0, 1920}}, {Kind::KeysReleased, 0, {}}});
    r.AddFrame(0.004f, 0.004f, {{Kind::ControlScheme, 2, {}}, {Kind::PointerUp, 1, {3, 4}}});
    r.AddFrame(0.004f, 0.004f, {{Kind::PointerCancel, 7, {}}, {Kind::KeyUp, 1, {}}});
    return r;
}

TEST(ReplayFileTest, AReplayComesBackAsWrittenAndAnyCutOrDamagedCopyIsRefusedInWords) {
    const Replay sample = Sample();
    const std::string bytes = replayfile::Encode(sample);
    std::string problem;
    const std::optional<Replay> back = replayfile::Decode(bytes, problem);
    // The checks below read through the optional, so the test must stop here if decoding failed.
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->summary.powerups, sample.summary.powerups);
    EXPECT_EQ(back->start.preferences, sample.start.preferences);
    // The counts are asserted first because the loop indexes both lists by the sample's size.
    ASSERT_EQ(back->frames.size(), sample.frames.size());
    for (std::size_t i = 0; i < sample.frames.size(); ++i) {
        // Times and positions are compared for exact equality: a replay fed slightly rounded frame
        // times could drift from the run it recorded.
        EXPECT_EQ(back->frames[i].unscaled, sample.frames[i].unscaled) << i;
        EXPECT_EQ(back->frames[i].real, sample.frames[i].real) << i;
        EXPECT_EQ(back->frames[i].eventCount, sample.frames[i].eventCount) << i;
    }
    ASSERT_EQ(back->events.size(), sample.events.size());
    for (std::size_t i = 0; i < sample.events.size(); ++i) {
        EXPECT_EQ(back->events[i].kind, sample.events[i].kind) << i;
        EXPECT_EQ(back->events[i].code, sample.events[i].code) << i;
        EXPECT_EQ(back->events[i].at.x, sample.events[i].at.x) << i;
        EXPECT_EQ(back->events[i].at.y, sample.events[i].at.y) << i;
    }
    // Every shorter length is tried, from the empty string to one byte short of the whole.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Cleared each time, so the text found afterwards belongs to this cut and not to the one
        // before.
        problem.clear();
        EXPECT_FALSE(replayfile::Decode(bytes.substr(0, length), problem)) << length;
        EXPECT_FALSE(problem.empty()) << length;
    }
    // Every byte in turn set to each of a few values: refused or read, never a crash.
    for (std::size_t at = 0; at < bytes.size(); ++at)
        for (char value : {'\0', '\x7f', '\xff', '{'}) {
            // A fresh copy each time keeps the damage to a single byte.
            std::string damaged = bytes;
            damaged[at] = value;
            // The result is ignored on purpose: the new value may equal the old byte, or fall
            // where any value can be read.
            replayfile::Decode(damaged, problem);
        }
}

TEST(ReplayFileTest, WhatIsNotAReplayFileIsRefusedInWords) {
    TempFolder dir{"voltrix-replay"};
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(dir / "text.vxr") << "hello";
    // This one begins with a replay's marker and differs in the byte after it, so it must be told
    // apart from a file that is no replay at all.
    std::ofstream(dir / "other-format.vxr") << "VXREPLAY\x02";
    struct Case {
        std::filesystem::path file;
        std::string problem;
    };
    for (const Case& c : std::initializer_list<Case>{{dir / "missing.vxr", "cannot be found"},
                                                     {dir.path(), "is not a file"},
                                                     {dir / "text.vxr", "is not a replay"},
                                                     {dir / "other-format.vxr", "another format"}}) {
        std::string problem;
        EXPECT_FALSE(replayfile::Load(c.file, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.file << ": " << problem;
        problem.clear();
        // The summary is read by a separate call, which has to refuse the same files for the same
        // reasons.
        EXPECT_FALSE(replayfile::LoadSummary(c.file, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.file << ": " << problem;
    }
}

TEST(ReplayShelfTest, ItKeepsTheTenBestAndTheTenLatestRunsAndLeavesOtherFilesAlone) {
    TempFolder dir{"voltrix-shelf"};
    ReplayShelf shelf(dir.path());
    // It has the replays' extension, so the shelf cannot tell it from its own files by name alone.
    std::ofstream(dir / "notes.vxr") << "not a replay";
    std::ostringstream log;
    // Runs 0 to 24, one a minute; run n scores (n * 7) % 25, so the best are scattered in time.
    for (int n = 0; n < 25; ++n) {
        Replay r = Sample();
        // 7 and 25 have no common factor, so each score from 0 to 24 occurs exactly once and no
        // tie can blur which ten are best: runs 0 to 4 score 0, 7, 14, 21 and 3.
        r.summary.score = (n * 7) % 25;
        // The minute is padded to two digits, so the dates also sort correctly as text and the
        // run's number can be cut out at a fixed place.
        r.summary.date = "2027-01-04T20:" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ":00Z";
        ASSERT_TRUE(shelf.Keep(r, log)) << log.str();
    }
    std::set<int> kept;
    // Characters 14 and 15 of the date are the minute, which is the run's number.
    for (const ReplayShelf::Entry& e : shelf.Best()) kept.insert(std::stoi(e.summary.date.substr(14, 2)));
    std::set<int> expected;
    for (int n = 15; n < 25; ++n) expected.insert(n);  // the latest
    for (int n = 0; n < 25; ++n)
        if ((n * 7) % 25 >= 15) expected.insert(n);  // the best: scores 15 to 24
    // The best are runs 3, 6, 7, 10, 13, 14, 17, 20, 21 and 24. Four of them are also among the
    // latest ten, so 16 runs are kept, not 20.
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.vxr"));
    const auto best = shelf.Best();
    ASSERT_FALSE(best.empty());
    // Score 24 is run 7's, long out of the latest ten, so it is here for its score alone.
    EXPECT_EQ(best.front().summary.score, 24);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "engine/render/BackdropSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BackdropSchedule;

// One letter a frame: 'b' a backdrop over a view (the digit after it), '-' a frame without one.
// What the schedule says of each backdrop frame: 'M' made, 'k' the kept one shown.
std::string Schedule(const std::string& frames) {
    // A fresh schedule for each string, so cases don't share state and the first backdrop is
    // always a made one.
    BackdropSchedule schedule;
    std::string said;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] == '-') {
            schedule.Forget();
            said += '-';
            continue;
        }
        // The pre-increment steps over the 'b' to its digit, so views run from 0 to 9 and a 'b'
        // must be followed by one. "b1b1-b1" gives "Mk-M".
        said += schedule.Remake(static_cast<std::uint64_t>(frames[++i] - '0')) ? 'M' : 'k';
    }
    return said;
}

TEST(BackdropScheduleTest, StillViewsAreKeptAndMovingOnesRemadeEveryFewFrames) {
    static_assert(BackdropSchedule::kMovingInterval == 4, "the table counts four frames");
    struct Case {
        const char* frames;
        const char* said;
        const char* what;
    };
    // The interval counts from the last making, not from the last change. In the third row view 3
    // first shows on the third frame, while the picture of view 1 is still kept; the fifth frame
    // makes view 3, and the rest match it and are kept.
    const Case cases[] = {
        {"b1b1b1b1b1b1", "Mkkkkk", "a still view: made once"},
        {"b1b2b3b4b5b6b7b8b9", "MkkkMkkkM", "a moving view: every fourth frame"},
        {"b1b2b3b3b3b3b3b3", "MkkkMkkk", "moved, then still: made once more, after the stop"},
        {"b1b1-b1b1", "Mk-Mk", "a frame without a backdrop: the next one made afresh"},
    };
    for (const Case& c : cases) EXPECT_EQ(Schedule(c.frames), c.said) << c.what;
}

TEST(BackdropScheduleTest, TheFingerprintFollowsWhatIsDrawnNotWhereItsTextsAreKept) {
    auto list = [](std::string_view text, float x) {
        std::vector<engine::DrawCommand> commands(2);
        commands[0] = engine::DrawCommand(engine::DrawCommand::Kind::Rect, {x, 0, 10, 10}, {1, 0, 0, 1});
        commands[1].kind = engine::DrawCommand::Kind::Text;
        commands[1].text = text;
        return commands;
    };
    const engine::Color clear{0, 0, 0, 1};
    // Two strings with equal letters in separate storage: a fingerprint that hashed the view's
    // pointer would tell them apart. Both must outlive the lists below, which only point at their
    // characters.
    const std::string one = "42", other = "42";
    const auto a = list(one, 0), same = list(other, 0), moved = list(one, 1), changed = list("43", 0);
    const auto print = [&](const std::vector<engine::DrawCommand>& c) {
        return engine::ViewFingerprint(c.data(), c.size(), clear);
    };
    EXPECT_EQ(print(a), print(same));
    EXPECT_NE(print(a), print(moved));
    EXPECT_NE(print(a), print(changed));
    auto added = a;
    added[0].blend = engine::Blend::Add;
    EXPECT_NE(print(a), print(added)) << "the blend";
    EXPECT_NE(print(a), engine::ViewFingerprint(a.data(), a.size(), {1, 1, 1, 1})) << "the clear colour";
    EXPECT_NE(print(a), engine::ViewFingerprint(a.data(), 1, clear)) << "a command fewer";
}

}  // namespace

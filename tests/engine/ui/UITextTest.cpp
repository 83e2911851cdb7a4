// SPDX-License-Identifier: MIT
// Text layout: wrapping inside the rectangle and shrinking to fit, measured as the window draws.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Text;
using engine::TextBlock;
using engine::TextLayout;

class UITextTest : public EngineFixture {
protected:
    // Sets the text's fields and lays nothing out; the tests ask for the layout themselves. The
    // component belongs to the game object created here, so the reference is good for as long as
    // that object lives.
    Text& Make(const std::string& s, engine::Rect r, float size, float minSize = 10, bool wrap = true) {
        auto& t = engine::GameObject::Create("Text").AddComponent<Text>();
        t.text = s;
        t.rect = r;
        t.fontSize = size;
        t.minFontSize = minSize;
        t.wrap = wrap;
        return t;
    }
    // Lines are measured one by one at the size cut to a whole number, the form MeasureLine takes.
    // The half unit of slack absorbs rounding in the measures. Don't call it for a block that
    // doesn't fit, because such a block may reach outside its rectangle.
    static void ExpectLinesInside(const Text& t, const TextBlock& b) {
        for (const auto& line : b.lines)
            EXPECT_LE(TextLayout::MeasureLine(t.font, static_cast<int>(b.fontSize), line).x, t.rect.w + 0.5f) << line;
        EXPECT_LE(b.size.y, t.rect.h + 0.5f);
    }
};

TEST_F(UITextTest, ALongTextWrapsAtSpacesInsideItsRectangleAtFullSize) {
    auto& t = Make("Tap and hold the screen to fly up through the shaft", {0, 0, 500, 600}, 48);
    const TextBlock& b = t.Layout();
    EXPECT_TRUE(b.fits);
    EXPECT_FLOAT_EQ(b.fontSize, 48);
    // With a single line the joining below would prove nothing about where the breaks fall.
    ASSERT_GT(b.lines.size(), 1u);
    std::string joined;
    // Puts one space back at every break. A break inside a word would leave an extra space there,
    // and a dropped letter would be missing, so either shows up in the comparison.
    for (const auto& line : b.lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, t.text) << "only spaces became line breaks";
    ExpectLinesInside(t, b);
    EXPECT_TRUE(TextLayout::Fits(t));
}

TEST_F(UITextTest, ShrinksToTheLargestSizeThatFitsNeverBelowTheMinimum) {
    struct Case {
        const char* what;
        const char* text;
        engine::Rect rect;
        bool wrap;
        bool fits;
    };
    // The rows differ in what forces the shrinking: height, the width of an unwrapped line, one
    // long word, or a box too small at any permitted size.
    const Case cases[] = {
        {"wrapped, too tall at full size",
         "Avoid the lasers that cross the shaft from side to side",
         {0, 0, 400, 200},
         true,
         true},
        {"one line, too wide", "HIGHSCORES AND MORE", {0, 0, 300, 200}, false, true},
        {"a word wider than the box is cut", "Supercalifragilisticexpialidocious", {0, 0, 200, 400}, true, true},
        {"no room even at the minimum", "Far too much text for a box this small", {0, 0, 60, 20}, true, false},
    };
    for (const auto& c : cases) {
        auto& t = Make(c.text, c.rect, 96, 14, c.wrap);
        // Taken by value, because the text's sizes are changed further down while this result is
        // still in use.
        const TextBlock b = TextLayout::Layout(t);
        EXPECT_EQ(b.fits, c.fits) << c.what;
        EXPECT_LT(b.fontSize, 96) << c.what;
        EXPECT_GE(b.fontSize, 14) << c.what;
        // When nothing fits, the size stops at the minimum of 14 and the lines may spill over, so
        // the checks on the rectangle and on the next size don't apply.
        if (!c.fits) {
            EXPECT_FLOAT_EQ(b.fontSize, 14) << c.what;
            continue;
        }
        ExpectLinesInside(t, b);
        // Raising both sizes to the same value leaves no room to shrink, so Fits answers for that
        // one size. If 40 was found, it is asked about 41 alone and has to refuse.
        t.fontSize = b.fontSize + 1;
        t.minFontSize = b.fontSize + 1;
        EXPECT_FALSE(TextLayout::Fits(t)) << c.what << ": one size up would not fit";
    }
}

// A text laid out again writes over the lines it kept: a change to fewer, shorter or more lines,
// or to another size, must leave nothing of the last layout behind.
TEST_F(UITextTest, ALaidOutTextChangedAgainLaysOutAsAFreshOne) {
    auto& t = Make("", {0, 0, 300, 200}, 48, 12);
    // The order matters, as each text is laid out over the one before: many lines, then one short
    // one, a long word, explicit breaks, a double space, nothing at all, and text again after the
    // empty one.
    const char* texts[] = {
        "Avoid the lasers that cross the shaft from side to side and collect the crystals",
        "SCORE 12",
        "Supercalifragilisticexpialidocious and more",
        "GAME\nOVER\nAGAIN",
        "Avoid  the lasers",
        "",
        "Tap to fly",
    };
    for (const char* text : texts) {
        t.text = text;
        // This refers to the layout held by the text itself, while the next line computes a
        // separate block from the same fields. Both see the same input, so the sizes below are
        // compared exactly.
        const TextBlock& kept = t.Layout();
        const TextBlock fresh = TextLayout::Layout(t);
        EXPECT_EQ(kept.lines, fresh.lines) << text;
        EXPECT_FLOAT_EQ(kept.fontSize, fresh.fontSize) << text;
        EXPECT_EQ(kept.size.x, fresh.size.x) << text;
        EXPECT_EQ(kept.size.y, fresh.size.y) << text;
        EXPECT_EQ(kept.fits, fresh.fits) << text;
    }
}

TEST_F(UITextTest, ExplicitLineBreaksAndEmptyTextsAreKept) {
    auto& t = Make("GAME\nOVER", {0, 0, 1000, 400}, 60);
    EXPECT_EQ(t.Layout().lines, (std::vector<std::string>{"GAME", "OVER"}));
    t.text = "";
    // An empty text counts as fitting.
    EXPECT_TRUE(TextLayout::Fits(t));
}

// Texts wait to be laid out after they are made; one destroyed while it waits is passed over.
TEST_F(UITextTest, ATextDestroyedBeforeItsLayoutIsPassedOver) {
    auto& gone = Make("Tap to fly", {0, 0, 300, 100}, 48);
    auto& kept = Make("SCORE 12", {0, 0, 300, 100}, 48);
    // Destroyed while its layout is still due. A frame runs before the waiting texts are handled,
    // and the reference to it is not touched again.
    engine::GameObject::Destroy(gone.gameObject());
    Frames(1);
    // The latest time point the clock can express, so time doesn't run out before both texts have
    // had their turn.
    Text::LayOutWaiting(std::chrono::steady_clock::time_point::max());
    EXPECT_EQ(kept.Layout().lines, (std::vector<std::string>{"SCORE 12"}));
}

// Measures are kept between calls: each must come back as first measured, in whatever order,
// and lines differing only in size, family, a last letter or past the kept length are told apart.
TEST_F(UITextTest, ALineMeasuresTheSameEveryTimeAndUnlikeItsNeighbours) {
    const std::string longLine(60, 'M');
    struct Case {
        std::string family;
        int px;
        std::string line;
    };
    // The comparisons at the end pick rows by index: 0 with 1 and 2, then 6 with 7 and 8, then
    // everything from 9 on. New rows belong at the end, and those must be wider than the row
    // before.
    const std::vector<Case> cases = {
        {"sans", 20, "SCORE"},
        {"sans", 40, "SCORE"},
        {"sans", 20, "SCORES"},
        {"sans-bold", 40, "SCORE"},
        {"sans", 20, ""},
        {"cjk", 20, "涡轮起步"},
        {"sans", 20, longLine},
        {"sans", 20, longLine + "M"},
        {"sans", 20, longLine.substr(0, 46)},
        {"sans", 30, longLine},
        {"sans", 40, longLine},
        {"sans", 50, longLine},
        {"sans", 60, longLine},
    };
    std::vector<engine::Vec2> first;
    for (const auto& c : cases) first.push_back(TextLayout::MeasureLine(c.family, c.px, c.line));
    // Backwards, so the lines come up in a different order from the first pass. The test happens
    // before the decrement, which takes i from 12 down to 0 and ends the loop without the unsigned
    // index wrapping round.
    for (std::size_t i = cases.size(); i-- > 0;) {
        const auto again = TextLayout::MeasureLine(cases[i].family, cases[i].px, cases[i].line);
        // Compared exactly, since a kept measure has to be the very number given the first time.
        EXPECT_EQ(again.x, first[i].x) << cases[i].family << " " << cases[i].px << " " << cases[i].line;
        EXPECT_EQ(again.y, first[i].y) << cases[i].family << " " << cases[i].px << " " << cases[i].line;
    }
    EXPECT_LT(first[0].x, first[1].x);  // the size
    EXPECT_LT(first[0].y, first[1].y);
    EXPECT_LT(first[0].x, first[2].x);  // a letter more
    EXPECT_LT(first[6].x, first[7].x);  // past the kept length
    EXPECT_LT(first[8].x, first[6].x);
    // Starts by comparing row 9 with row 8, which is 60 letters at 30 against 46 at 20, and then
    // climbs through 40, 50 and 60 with the same line.
    for (std::size_t i = 9; i < cases.size(); ++i)
        EXPECT_LT(first[i - 1].x, first[i].x) << cases[i].px;  // more sizes than open faces
    EXPECT_LT(TextLayout::LineHeight("sans", 20), TextLayout::LineHeight("sans", 40));
}

TEST_F(UITextTest, DrawingPutsEachLineInsideTheRectangleCentredAndFollowsChanges) {
    auto& t = Make("Collect three blue crystals to charge a shot", {100, 300, 400, 500}, 48);
    engine::DrawList list;
    t.DrawUI(list, 1);
    // Refers to the text's own layout, so it must be finished with before the text is changed at
    // the end of the test.
    const auto& lines = t.Layout().lines;
    ASSERT_EQ(list.Commands().size(), lines.size());
    const float top = list.Commands().front().rect.y;
    const auto& last = list.Commands().back().rect;
    // The rectangle runs from 300 to 800, so the gap above the first line should equal the gap
    // below the last one, give or take a unit.
    EXPECT_NEAR(top - 300, 800 - (last.y + last.h), 1.0f) << "centred vertically";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(list.Commands()[i].text, lines[i]);
        EXPECT_FLOAT_EQ(list.Commands()[i].size, t.Layout().fontSize);
    }
    t.text = "Short";
    EXPECT_EQ(t.Layout().lines.size(), 1u) << "a changed text is laid out again";
}

}  // namespace

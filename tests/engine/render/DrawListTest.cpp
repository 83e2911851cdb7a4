// SPDX-License-Identifier: MIT
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using engine::DrawList;
using engine::TextAlign;

namespace {

// Makes texts that can be recomputed from their index, so a list is checked without keeping a
// second copy of what went in. Fill appends them, alternating text and image, and ExpectFilled
// compares every one. The stars vary the length: 5 gives "label number 5*****" and 7 gives none,
// so a wrong offset shows up as a wrong text.
std::string Label(int i) { return "label number " + std::to_string(i) + std::string(i % 7, '*'); }

// Enough texts and images that the list's characters move several times while it fills.
void Fill(DrawList& list, int n) {
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            list.Sprite(Label(i), {0, 0, 1, 1}, {1, 1, 1, 1});
        else
            list.Text(Label(i), {0, 0, 1, 1}, 20, {1, 1, 1, 1}, TextAlign::Left, i % 4 ? "sans" : "");
    }
}

void ExpectFilled(const DrawList& list, int n) {
    ASSERT_EQ(list.Commands().size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto& c = list.Commands()[i];
        EXPECT_EQ(c.text, Label(i)) << i;
        EXPECT_EQ(c.text.data()[c.text.size()], '\0') << "a backend may hand the text to C";
        if (i % 2 == 0) {
            EXPECT_EQ(c.font, i % 4 ? "sans" : "") << i;
        }
    }
}

}  // namespace

TEST(DrawListTest, TextsOutliveTheListGrowingAndCopiesOutliveTheOriginal) {
    DrawList list;
    Fill(list, 500);
    ExpectFilled(list, 500);

    DrawList copy = list;
    DrawList assigned;
    Fill(assigned, 3);
    assigned = list;
    list.Clear();
    // A copy still pointing into the original's characters would now read these labels or freed
    // memory.
    Fill(list, 40);  // overwrites the original's characters
    ExpectFilled(copy, 500);
    ExpectFilled(assigned, 500);
    ExpectFilled(list, 40);

    const DrawList moved = std::move(copy);
    ExpectFilled(moved, 500);
}

TEST(DrawListTest, ATextMayBeOneOfTheListsOwn) {
    DrawList list;
    list.Text("first", {}, 10, {}, TextAlign::Left);
    // The argument views the list's own characters, which this very call may move to make room, so
    // the text must survive that move.
    for (int i = 0; i < 200; ++i) list.Text(list.Commands()[static_cast<size_t>(i)].text, {}, 10, {}, TextAlign::Left);
    for (const auto& c : list.Commands()) EXPECT_EQ(c.text, "first");
    list.Sprite("", {}, {});
    EXPECT_TRUE(list.Commands().back().text.empty());
}

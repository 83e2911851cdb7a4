// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIElement.h"
#include "game/ui/FlightPrompt.h"
#include "support/HeadlessRunFixture.h"

namespace {

// Plays a whole game frame by frame and checks in which runs the hold-to-fly text follows the
// launch, and that a touch removes it. Each case has a new game and its own data folder, so the
// stored count of earlier showings comes from that case alone.
class FlightPromptTest : public HeadlessRunFixture {
protected:
    // A missing object or a missing text component counts as not shown, so this can be asked in
    // any state.
    static bool Shown() {
        engine::GameObject* obj = engine::SceneManager::Find("hudTxtHoldToFly");
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text && text->enabled();
    }
};

// The runs that showed it before this one, and whether this one does.
TEST_F(FlightPromptTest, TheFirstThreeRunsSayHoldToFlyWhenTheLaunchEndsUntilTheFirstTouch) {
    struct Case {
        std::optional<int> shownBefore;
        bool shown;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.shownBefore.value_or(-1));
        options.dataDir = dir / std::to_string(c.shownBefore.value_or(-1));
        voltrix::Game game(options, log);
        // Without a value the key stays unset, as on a first start, which is not the same as
        // storing 0.
        if (c.shownBefore) game.preferences().SetInt(FlightPrompt::kShownKey, *c.shownBefore);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Intro; }, 60 * 20));
        EXPECT_FALSE(Shown());  // not during the launch
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
        game.RunFrames(30);
        EXPECT_EQ(Shown(), c.shown);
        // The count grows with each showing and stops at 3: unset becomes 1, 2 becomes 3, and 3
        // stays 3.
        EXPECT_EQ(game.preferences().GetInt(FlightPrompt::kShownKey), std::min(c.shownBefore.value_or(0) + 1, 3));
        Touch(true);
        game.RunFrames(2);
        EXPECT_FALSE(Shown());
        Touch(false);
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The volumes of the settings screen: their decibel scale, what they keep between starts, and
// how they meet the main menu's mute switches.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Game.h"
#include "engine/Preferences.h"
#include "engine/platform/FullScreen.h"
#include "game/core/PersistenceHelper.h"
#include "game/ui/GUIManager.h"
#include "game/ui/VolumeLevels.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace {

// Checks the volume settings from the bare conversion between percentages and decibels, through
// the reading of a stored level, to the settings screen of a whole headless game, whose mixer is
// read through Level. The game tests wait for Loaded, then work the controls by name through a
// UiDriver that steps that game's frames. To test what is kept, one Game is destroyed and another
// built from the same options, so the second can know the levels only from what was stored. The
// full screen switch and the keys page, reached from the same screen, are covered last.
float Level(voltrix::Game& game, const char* parameter) {
    // Starts above the levels tested here, so a read that fails cannot pass for a real value.
    float dB = 1;
    EXPECT_TRUE(game.mixer().GetFloat(parameter, dB));
    return dB;
}

TEST(VolumeLevelsTest, PercentagesMapOntoTheMixersDecibelsFromSilenceToTheStartingLevel) {
    // The levels follow 20 * log10(percent / 100) added to the channel's top, 0 for music and -10
    // for sound: 50 percent is -6.02, hence -6.02 and -16.02. Zero has no logarithm and takes the
    // floor of -80.
    const struct {
        int percent;
        float musicDb, sfxDb;
    } cases[] = {
        {0, -80, -80}, {1, -40, -50},  {10, -20, -30}, {50, -6.02f, -16.02f},
        {100, 0, -10}, {-5, -80, -80}, {150, 0, -10},  // off the scale: its ends
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(VolumeToDb(c.percent, kMusicChannel), c.musicDb, 0.01f) << c.percent;
        EXPECT_NEAR(VolumeToDb(c.percent, kSfxChannel), c.sfxDb, 0.01f) << c.percent;
    }
    for (const VolumeChannel& channel : {kMusicChannel, kSfxChannel}) {
        for (int percent = 0; percent <= 100; ++percent) {
            if (percent > 0) {
                EXPECT_GT(VolumeToDb(percent, channel), VolumeToDb(percent - 1, channel)) << percent;
            }
            // Must be exact: near the top one percent is only about 0.09 dB, so a result cut down
            // instead of rounded could come back one lower.
            EXPECT_EQ(DbToVolume(VolumeToDb(percent, channel), channel), percent) << "read back as set";
        }
    }
}

TEST(VolumeLevelsTest, AStoredLevelThatDoesNotReadIsFullVolume) {
    const auto store = engine::Preferences::OpenInMemory();
    PersistenceHelper::UseStore(store.get());
    // The whole text has to be a number, so "-6dB" is refused for its tail and gives full volume,
    // -10 on this channel. A number off the scale goes to the nearer end: -500 to -80, and 12 to
    // -10.
    const struct {
        const char* text;
        float dB;
    } cases[] = {
        {"-16.02", -16.02f}, {"", -10}, {"loud", -10}, {"-6dB", -10}, {"nan", -10}, {"-500", -80}, {"12", -10},
    };
    for (const auto& c : cases) {
        store->SetString(kSfxChannel.parameter, c.text);
        EXPECT_NEAR(StoredVolumeDb(kSfxChannel), c.dB, 0.001f) << c.text;
    }
    // As text, -30 would be a valid level, so getting -10 shows that the kind of value is what was
    // refused.
    store->SetInt(kSfxChannel.parameter, -30);
    EXPECT_EQ(StoredVolumeDb(kSfxChannel), -10) << "another kind of value";
    // The helper was given a bare pointer, so it is released before the store is destroyed at the
    // end of the test.
    PersistenceHelper::UseStore(nullptr);
}

class SettingsScreenTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;
    }
    static bool Loaded() { return GUIManager::Instance() && UiDriver::Find("ControlsButton"); }
    static PlayerSettings& Settings() { return GUIManager::Instance()->settings; }
};

TEST_F(SettingsScreenTest, TheVolumesAreKeptAsDecibelsForTheNextStartAndTheMuteSwitchStillMutes) {
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil(Loaded, 60 * 20));
        game.RunFrames(30);
        UiDriver ui([&] { game.Frame(); });
        ASSERT_TRUE(ui.Tap("ControlsButton"));
        EXPECT_EQ(Settings().musicVolumeControl->Value(), 100) << "a first start plays at full volume";
        // Music to a quarter by the finger, sound down two steps by the keyboard.
        const engine::Rect track = Settings().musicVolumeControl->ScreenRect();
        ui.TapAt({track.x + track.w * 0.25f, track.y + track.h * 0.5f});
        game.interfaceEvents().SetFocus(Settings().sfxVolumeControl);
        ui.Press(engine::Key::Left);
        ui.Press(engine::Key::Left);
        // A quarter is 20 * log10(0.25) = -12.04. Two key steps of ten take the sound to 80
        // percent, -1.94 below its top of -10.
        EXPECT_NEAR(Level(game, "MusicVolume"), -12.04f, 0.01f);
        EXPECT_NEAR(Level(game, "SFXVolume"), -11.94f, 0.01f);
        EXPECT_EQ(game.preferences().GetString("SFXVolume"), "-11.94");
        EXPECT_EQ(Settings().sfxVolumeValue->text, "80%");
    }
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(Loaded, 60 * 20));
    EXPECT_NEAR(Level(game, "MusicVolume"), -12.04f, 0.01f) << "heard at the new start";
    GUIManager& gui = *GUIManager::Instance();
    gui.settings.musicConfig->SetIsOn(true);
    EXPECT_EQ(Level(game, "MusicVolume"), -80);
    gui.ControlsAction();
    // The slider shows the volume chosen, not the mixer's level, which is at -80 while muted.
    EXPECT_EQ(Settings().musicVolumeControl->Value(), 25);
    // The stored -11.94 is rounded to two decimals and still has to read back as 80.
    EXPECT_EQ(Settings().sfxVolumeControl->Value(), 80);
    Settings().musicVolumeControl->SetValue(50);
    EXPECT_EQ(Level(game, "MusicVolume"), -80) << "muted, whatever the volume";
    gui.settings.musicConfig->SetIsOn(false);
    EXPECT_NEAR(Level(game, "MusicVolume"), -6.02f, 0.01f) << "back at the volume chosen";
}

// A window's full screen, switched by the game or by the player's F11.
struct FakeScreen : engine::FullScreen {
    bool IsFullscreen() const override { return on; }
    void SetFullscreen(bool value) override {
        on = value;
        ++switches;
    }
    bool on = false;
    // Counts calls to SetFullscreen, even with an unchanged value, so a switch made by the game
    // can be told from a test writing to on directly.
    int switches = 0;
};

TEST_F(SettingsScreenTest, TheFullScreenSwitchSetsTheWindowAndFollowsF11AndIsHiddenWithoutAWindow) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(Loaded, 60 * 20));
    UiDriver ui([&] { game.Frame(); });
    ASSERT_TRUE(ui.Tap("ControlsButton"));
    EXPECT_FALSE(Settings().fullScreenRow->activeSelf()) << "headless: nothing to fill";
    ASSERT_TRUE(ui.Tap("ControlsMenuButton"));

    FakeScreen screen;
    screen.on = true;
    game.context().Attach<engine::FullScreen>(screen);
    ASSERT_TRUE(ui.Tap("ControlsButton"));
    ASSERT_TRUE(Settings().fullScreenRow->activeSelf());
    EXPECT_TRUE(Settings().fullScreenControl->IsOn()) << "it reads as the window is";
    ASSERT_TRUE(ui.Tap("FullScreenControl"));
    EXPECT_FALSE(screen.on);
    EXPECT_EQ(screen.switches, 1);
    // Written past SetFullscreen, so the count stays at 1 unless the control, in following the
    // window, sets it again.
    screen.on = true;  // F11
    ui.Frames(1);
    EXPECT_TRUE(Settings().fullScreenControl->IsOn());
    EXPECT_EQ(screen.switches, 1) << "following the window switches nothing";
    // Locals are destroyed in reverse order, so screen goes before game; detaching first keeps the
    // game from holding a window that no longer exists.
    game.context().Detach<engine::FullScreen>();
}

TEST_F(SettingsScreenTest, TheKeysPageOpensFromTheSettingsAndTheHelpsFirstPageAndLeadsBackThere) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(Loaded, 60 * 20));
    UiDriver ui([&] { game.Frame(); });
    GUIManager& gui = *GUIManager::Instance();
    const auto panel = [&] { return gui.GetNameCurrentPanel(); };

    ASSERT_TRUE(ui.Tap("ControlsButton"));
    ASSERT_TRUE(ui.Tap("ControlsKeysButton"));
    EXPECT_EQ(panel(), "KeysPanel");
    ui.Press(engine::Key::Enter);  // its one control, by the keyboard
    EXPECT_EQ(panel(), "ControlsPanel");

    ASSERT_TRUE(ui.Tap("ControlsMenuButton"));
    // The same page is now opened from another place, so Back has to return to the panel it came
    // from and not to a fixed one.
    ASSERT_TRUE(ui.Tap("HelpButton"));
    ASSERT_TRUE(ui.Tap("HelpKeysButton"));
    EXPECT_EQ(panel(), "KeysPanel");
    ui.Press(engine::Key::Back);
    EXPECT_EQ(panel(), "HelpPanel") << "the back key returns there too";
    EXPECT_EQ(gui.help.tapToFlyPanel->alpha, 1) << "its pages still shown";
}

}  // namespace

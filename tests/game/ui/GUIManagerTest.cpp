// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Time.h"
#include "game/core/DataKey.h"
#include "support/InterfaceFixture.h"

namespace {

using engine::Time;

// Drives the interface manager through its public actions and through direct state changes, then
// checks the panels, sounds, stored settings and log entries that result. The base fixture
// supplies the manager, store, mixer and frame loop, and these are shared by all steps of a test,
// so cases in a loop must put back or overwrite what the one before left. Time moves only when a
// test steps frames, which makes countdowns exact to the frame. Online services are attached just
// in the tests that need a privacy address.
class GUIManagerTest : public InterfaceFixture {
protected:
    float Blur() const { return CameraManager::Instance()->backgroundBlur->alpha; }
    // The glow of the energy bar is moved in depth rather than switched off: the tests expect -20
    // during play and -70 while a panel covers it.
    float EnergyDepth() const { return gui->hud.energyBarEffect->transform().position().z; }
    // Writes the store directly and bypasses the toggles, as a value left from an earlier session
    // would.
    void SetScheme(const std::string& name) { store->SetString("InputType", name); }
    void Run() { Enter(GameState::Start); }
    // The settings name a privacy page, so the help shows its link.
    void SetPrivacyAddress() {
        services.settings.privacyPolicyUrl = "https://example.org/privacy";
        context.Attach(services);
    }
    // The services object belongs to this class, so it is detached while it still exists and
    // before the base class takes down the rest. Tests that never attached it pass through here
    // too.
    void TearDown() override {
        context.Detach<OnlineServices>();
        InterfaceFixture::TearDown();
    }

    OnlineServices services;
};

TEST_F(GUIManagerTest, EachKindOfElementKeepsToItsOwnOperation) {
    enum class Op { Show, Hide, ShowCurrent, HideCurrent, Open, Close };
    struct Case {
        Op op;
        float alpha;
        bool interactable, blocks;
        float blur;  // -1: unchanged
    };
    // Plain panels leave the blur alone, the current panel switches it with itself, and overlays
    // leave both the blur and the interactable flag as they were. That is why Open expects
    // interactable to stay false although the overlay becomes visible and blocks touches.
    const Case cases[] = {
        {Op::Show, 1, true, true, -1},         {Op::Hide, 0, false, false, -1}, {Op::ShowCurrent, 1, true, true, 1},
        {Op::HideCurrent, 0, false, false, 0}, {Op::Open, 1, false, true, -1},  {Op::Close, 0, false, false, -1},
    };
    for (const Case& c : cases) {
        // Both starting values are needed. An operation that should leave the blur alone must keep
        // 0 as well as 1, and one that sets it must get there from either side.
        for (const float blurBefore : {0.0f, 1.0f}) {
            const int index = static_cast<int>(c.op);
            engine::CanvasGroup& group = AddTestPanel("Panel" + std::to_string(index), 0.5f);
            group.interactable = false;  // an overlay keeps it as it was
            // The group starts with the opposite of the expected value, and with an alpha of 0.5
            // that no case expects, so an operation that forgets to set one of them is caught.
            group.blocksRaycasts = !c.blocks;
            CameraManager::Instance()->backgroundBlur->alpha = blurBefore;
            switch (c.op) {
                case Op::Show: GUIManager::ShowPanel(&group); break;
                case Op::Hide: GUIManager::HidePanel(&group); break;
                case Op::ShowCurrent:
                    gui->panels.currentPanel = &group;
                    gui->ShowCurrentPanel();
                    break;
                case Op::HideCurrent:
                    gui->panels.currentPanel = &group;
                    gui->HideCurrentPanel();
                    break;
                case Op::Open: GUIManager::OpenOverlay(&group); break;
                case Op::Close: GUIManager::CloseOverlay(&group); break;
            }
            EXPECT_EQ(group.alpha, c.alpha) << index;
            EXPECT_EQ(group.interactable, c.interactable) << index;
            EXPECT_EQ(group.blocksRaycasts, c.blocks) << index;
            EXPECT_EQ(Blur(), c.blur < 0 ? blurBefore : c.blur) << index;
        }
    }
}

TEST_F(GUIManagerTest, TheMainMenuComesFirstWithItsMusicAndEachStateSetsItsScreens) {
    EXPECT_EQ(Panel(), "MainMenuPanel");
    EXPECT_TRUE(Shown(gui->menus.mainMenuPanel));
    EXPECT_EQ(Blur(), 1) << "a full-screen panel lies over the blurred game";
    EXPECT_EQ(audio->PlayingMusic(), Music::Menu);
    EXPECT_FALSE(Shown(gui->hud.hudPanel));

    Run();
    EXPECT_TRUE(Shown(gui->hud.hudPanel));
    EXPECT_FALSE(Shown(gui->menus.mainMenuPanel));
    EXPECT_EQ(Blur(), 0);
    EXPECT_EQ(EnergyDepth(), -20);

    gui->PauseAction();
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_EQ(Panel(), "PausePanel");
    EXPECT_FALSE(Shown(gui->hud.hudPanel));
    EXPECT_EQ(EnergyDepth(), -70);
    EXPECT_EQ(audio->CurrentSnapshot(), AudioSnapshot::Paused);

    Enter(GameState::Resume);
    EXPECT_EQ(EnergyDepth(), -20) << "play puts the glow back, whatever it was";
    // Continue is entered straight from Resume, without a pause between, so the glow has to be
    // moved back by this state itself.
    Enter(GameState::Continue);
    EXPECT_EQ(Panel(), "ContinuePanel");
    EXPECT_EQ(EnergyDepth(), -70);
}

TEST_F(GUIManagerTest, ResumeCountsThreeTwoOneInRealSecondsWhileGameTimeStandsStill) {
    Run();
    gui->PauseAction();
    gui->ResumePauseAction();
    EXPECT_EQ(State(), GameState::Ready);
    EXPECT_EQ(Panel(), "ReadyPanel");
    EXPECT_EQ(audio->CurrentSnapshot(), AudioSnapshot::Unpaused);
    EXPECT_EQ(Blur(), 0) << "the countdown shows over the game itself";
    // Taken after the countdown has begun, so the comparison below covers the whole time that the
    // digits are showing.
    const double gameTime = context.time.time;
    std::vector<std::string> digits;
    // The digit is read before each frame is stepped, so the first entry is the text that stands
    // right after the resume action. At 60 frames a second, 179 frames are 2.98 s, just short of
    // the three seconds.
    for (int frame = 0; frame < 179; ++frame) {
        digits.push_back(gui->flow.timerReady->text);
        Frame();
    }
    EXPECT_EQ(State(), GameState::Ready) << "still counting after 2.98 s";
    EXPECT_EQ(context.time.time, gameTime);
    // The first of these frames completes 180, or 3 s; the second leaves room for rounding in the
    // summed frame times.
    Frame();
    Frame();
    EXPECT_EQ(State(), GameState::Resume);
    EXPECT_TRUE(Shown(gui->hud.hudPanel));
    EXPECT_FALSE(Shown(gui->flow.readyPanel));
    // Each digit shows for one second: 60 frames of 3, 60 of 2, 59+ of 1.
    EXPECT_EQ(std::count(digits.begin(), digits.end(), "3"), 60);
    EXPECT_EQ(std::count(digits.begin(), digits.end(), "2"), 60);
    EXPECT_EQ(std::count(digits.begin(), digits.end(), "1"), 59);
    for (const char* digit : {"3", "2", "1"})
        EXPECT_TRUE(Traced(std::string(R"("event":"countdown","digit":)") + digit + R"(,"which":"ready")"));
}

TEST_F(GUIManagerTest, TheBackKeyAndTheSystemPauseWaitForTheCountdown) {
    Run();
    gui->PauseAction();
    gui->ResumePauseAction();
    // One second in, two remain. The 2.05 s stepped at the end therefore suffice only if neither
    // the back key nor the system pause restarted or held up the count.
    Seconds(1);
    engine::Input::PressBack();
    Frame();
    loop.ApplicationPause(true);
    loop.ApplicationPause(false);
    EXPECT_EQ(State(), GameState::Ready);
    EXPECT_EQ(Panel(), "ReadyPanel");
    Seconds(2.05);
    EXPECT_EQ(State(), GameState::Resume) << "the countdown completed";
}

TEST_F(GUIManagerTest, TheBackKeyPausesPlayReturnsFromAScreenAndAsksBeforeQuitting) {
    gui->ControlsAction();
    ui.Press(engine::Key::Back);
    EXPECT_EQ(Panel(), "MainMenuPanel") << "back from a secondary screen";
    EXPECT_FALSE(Shown(gui->flow.quitGameAlert));
    ui.Press(engine::Key::Back);
    EXPECT_TRUE(Shown(gui->flow.quitGameAlert)) << "back on the main menu asks";
    gui->QuitGameNoAction();
    EXPECT_FALSE(Shown(gui->flow.quitGameAlert));
    EXPECT_EQ(quits, 0);
    // Quitting takes two steps: this opens the question, and the yes action after it is what
    // raises the count of quits.
    gui->QuitGame();
    gui->QuitGameYesAction();
    EXPECT_EQ(quits, 1);

    Run();
    ui.Press(engine::Key::Back);
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_EQ(Panel(), "PausePanel");
}

// On a desktop the back key is Escape: what opened a screen closes it again.
TEST_F(GUIManagerTest, TheBackKeyResumesFromThePauseAndClosesTheQuitDialog) {
    ui.Press(engine::Key::Back);
    ASSERT_TRUE(Shown(gui->flow.quitGameAlert));
    ui.Press(engine::Key::Back);
    EXPECT_FALSE(Shown(gui->flow.quitGameAlert)) << "the quit dialog closes";
    EXPECT_EQ(Panel(), "MainMenuPanel");
    EXPECT_EQ(quits, 0);

    // Entering play changes what the same key does: on the main menu it toggled the quit dialog,
    // from here on it pauses and resumes.
    Run();
    ui.Press(engine::Key::Back);
    ASSERT_EQ(State(), GameState::Paused);
    ui.Press(engine::Key::Back);
    EXPECT_EQ(State(), GameState::Ready) << "the pause resumes through its countdown";
    EXPECT_EQ(Panel(), "ReadyPanel");
    ui.Press(engine::Key::Back);
    EXPECT_EQ(State(), GameState::Ready) << "the countdown ignores the key";
}

TEST_F(GUIManagerTest, TheContinueOfferLapsesAfterFiveRealSecondsUnlessAnswered) {
    struct Case {
        const char* answer;
        void (*action)(GUIManager&);
        double answerAt;
        GameState afterSixSeconds;
    };
    // An answer is given at 2 s, well inside the five seconds. Accepting leaves the state at
    // Continue, because the run goes on only after a further action by the player.
    const Case cases[] = {
        {"none", nullptr, 0, GameState::GameOver},
        {"accept", [](GUIManager& g) { g.YesContinueAction(); }, 2, GameState::Continue},
        {"decline", [](GUIManager& g) { g.NoContinueAction(); }, 2, GameState::GameOver},
    };
    for (const Case& c : cases) {
        Run();
        Enter(GameState::Continue);
        EXPECT_EQ(gui->flow.timerContinue->text, "5") << c.answer;
        if (c.action) {
            Seconds(c.answerAt);
            c.action(*gui);
            // Brings the total to 6 s, one second past the limit. An accepted offer must still
            // stand at Continue then, which shows that its timer was stopped and does not end the
            // game later.
            Seconds(6 - c.answerAt);
        } else {
            // 4.99 s and then 0.03 s step across the limit at 5 s, so the offer can lapse neither
            // early nor late.
            Seconds(4.99);
            EXPECT_EQ(gui->flow.timerContinue->text, "1");
            EXPECT_EQ(State(), GameState::Continue) << "not before 5 s";
            Seconds(0.03);
            EXPECT_EQ(State(), GameState::GameOver) << "at 5 s";
            Seconds(1);
        }
        EXPECT_EQ(State(), c.afterSixSeconds) << c.answer;
    }
    // The declining case runs after the accepting one, so the entry found here must also have
    // survived a refusal.
    EXPECT_EQ(LastLogged("Ads"), "AdsContinue") << "an accepted offer is logged";
}

TEST_F(GUIManagerTest, TheReEntryIsReplayedAfterACountdownExactlyWhenTheLaserGlowKilled) {
    struct Case {
        EnemyType killedBy;
        bool afterContinue;
        bool replayed;
    };
    // The rows cross the cause of death with the way back into play, to show that the cause alone
    // decides on the replay.
    const Case cases[] = {{EnemyType::LaserGlow, false, true},
                          {EnemyType::LaserGlow, true, true},
                          {EnemyType::Static, false, false},
                          {EnemyType::Dynamic, true, false}};
    for (const Case& c : cases) {
        Run();
        Pilot().SetKilledBy(c.killedBy);
        // Half full is neither empty nor reset, so the check below can tell a bar that was kept
        // from one that was cleared.
        gui->hud.energyFlow->fillAmount = 0.5f;
        if (c.afterContinue) {
            Enter(GameState::Continue);
            // Accepting the offer does not start the countdown; the resume action after it does.
            // From there both ways back share the same three seconds.
            gui->YesContinueAction();
            gui->ResumeAction();
        } else {
            gui->PauseAction();
            gui->ResumePauseAction();
        }
        Seconds(3.02);
        ASSERT_EQ(State(), GameState::Resume);
        EXPECT_EQ(gui->HasSequences(), c.replayed) << "the re-entry runs on the interface";
        EXPECT_EQ(gui->hud.energyFlow->fillAmount, c.afterContinue ? 0 : 0.5f) << "a continue resets the crystals";
        // A re-entry still running would make HasSequences true in the next case, whatever killed
        // the player there.
        gui->StopAllSequences();
    }
}

TEST_F(GUIManagerTest, TheEnergyBarFillsByShareAndStaysFull) {
    struct Case {
        int crystalsToShot;
        std::vector<float> fills;
    };
    // With three crystals to a shot, each adds a third and the fourth leaves the bar at 1. With
    // one crystal to a shot, the first already fills it and the second changes nothing.
    const Case cases[] = {{3, {1.0f / 3, 2.0f / 3, 1, 1}}, {1, {1, 1}}};
    for (const Case& c : cases) {
        Pilot().SetCrystalsToShot(c.crystalsToShot);
        gui->ResetEnergy();
        for (float expected : c.fills) {
            gui->AddEnergy();
            EXPECT_FLOAT_EQ(gui->hud.energyFlow->fillAmount, expected) << c.crystalsToShot;
        }
    }
}

TEST_F(GUIManagerTest, TheGravityBarDrainsOverSixSecondsOfGameTimeToNearlyEmpty) {
    for (const float scale : {1.0f, 0.5f}) {
        Run();
        // The drain follows game time, so at half speed it needs twice the frames: 6 s at 60
        // frames a second are 360 frames at scale 1 and 720 at scale 0.5.
        context.time.timeScale = scale;
        const auto drain = gui->StartSequence(gui->DecreaseInversedGravityTimer());
        float last = gui->hud.gravityInversedFlow->fillAmount;
        EXPECT_NEAR(last, 1, 1e-3) << "full, and its first frame's drain already taken";
        int frames = 0;
        // The limit lies far above the 720 frames of the slowest case and keeps a drain that never
        // finishes from hanging the test.
        while (drain.Running() && frames < 2000) {
            Frame();
            EXPECT_LE(gui->hud.gravityInversedFlow->fillAmount, last);
            last = gui->hud.gravityInversedFlow->fillAmount;
            ++frames;
        }
        EXPECT_NEAR(frames, 360 / scale, 2) << "six seconds of game time";
        EXPECT_GT(last, 0) << "the fill is not forced to 0";
        EXPECT_LT(last, 0.01f);
        // The drain stops slightly above zero, so emptying the bar completely takes this separate
        // call.
        gui->ResetGravityFlow();
        EXPECT_EQ(gui->hud.gravityInversedFlow->fillAmount, 0);
    }
}

TEST_F(GUIManagerTest, TheInvertedGravityLabelTextAndImageShowOnlyWhileGravityIsInverted) {
    // Gives the text first and the image second, so that one comparison covers both parts of the
    // label.
    auto shown = [this] {
        return std::pair{gui->hud.gravityInversedText->enabled(), gui->hud.gravityInversedImage->enabled()};
    };
    Run();
    Frame();
    EXPECT_EQ(shown(), std::pair(false, false)) << "normal gravity";
    gui->ShowInvertedGravityLabel();
    EXPECT_EQ(shown(), std::pair(true, true));
    gui->HideInvertedGravityLabel();
    EXPECT_EQ(shown(), std::pair(false, false));
    gui->hud.gravityInversedImage->sprite.clear();  // a language without the image
    // The text is shown regardless, while the image is enabled only if it has a sprite to draw.
    gui->ShowInvertedGravityLabel();
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(GUIManagerTest, TheGameOverScreenShowsTheFinalAndTheNewBestScore) {
    struct Case {
        int best, score;
        const char* bestText;
        float badge;
    };
    // The same score of 7 beats a best of 5, which brings up the badge and a new best, but not a
    // best of 9, which stays on show without the badge.
    const Case cases[] = {{5, 7, "7", 1}, {9, 7, "9", 0}};
    for (const Case& c : cases) {
        store->SetInt("HighScore", c.best);
        // Game over in the first case has switched the live score off. Turning it on again makes
        // the second case prove that its own game over hides it.
        gui->hud.currentScore->SetEnabled(true);
        Run();
        // Set after the run has started and before it ends, since entering GameOver is what
        // compares the score with the stored best and fills in the texts.
        Pilot().scoring.score = c.score;
        Enter(GameState::GameOver);
        EXPECT_EQ(Panel(), "GameOverPanel");
        EXPECT_FALSE(gui->hud.currentScore->enabled()) << "the live score is gone";
        EXPECT_EQ(gui->flow.score->text, "7");
        EXPECT_EQ(gui->flow.bestScore->text, c.bestText);
        EXPECT_EQ(gui->flow.newBestScore->alpha, c.badge);
        EXPECT_EQ(audio->CurrentSnapshot(), AudioSnapshot::Paused);
    }
}

TEST_F(GUIManagerTest, TheFirstPlayLeadsThroughTheHelpPagesToThePlayControlOnTheLast) {
    // The privacy link needs an address to appear at all, and this test has to see it give way to
    // the play control.
    SetPrivacyAddress();
    gui->PlayAction();
    EXPECT_EQ(Panel(), "HelpPanel");
    EXPECT_EQ(State(), GameState::MainMenu) << "no run before the help";
    EXPECT_FALSE(Present(gui->help.helpPlayButton));
    EXPECT_TRUE(Present(gui->help.helpPrivacyPolicyButton));
    for (GUIManager::Panel* page : {gui->help.tapToFlyPanel, gui->help.invertedGravityPanel}) EXPECT_TRUE(Shown(page));
    // Pages count from 0, so this visits the first seven of eight. None of them may bring up the
    // play control; page 7, the last, does.
    for (int page = 0; page < 7; ++page) gui->CheckHelpPlayButton(page);
    EXPECT_FALSE(Present(gui->help.helpPlayButton));
    gui->CheckHelpPlayButton(7);
    EXPECT_TRUE(Present(gui->help.helpPlayButton));
    EXPECT_FALSE(Present(gui->help.helpPrivacyPolicyButton));
    gui->CheckHelpPlayButton(6);
    EXPECT_TRUE(Present(gui->help.helpPlayButton)) << "paging back keeps it";

    // Starting from the help also records that the tutorial is done and that this is no longer the
    // first game, so the next play can skip these pages.
    gui->HelpPlayAction();
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::GameplayTutorial));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::FirstGameExecution));
    EXPECT_NE(State(), GameState::MainMenu) << "the run starts";
    EXPECT_FALSE(audio->PlayingMusic().has_value()) << "the menu music stops";
    EXPECT_EQ(LastLogged("Control"), "TapRight") << "each run's scheme is logged";
}

TEST_F(GUIManagerTest, AReturningPlayerGetsNoPlayControlInTheHelp) {
    SetPrivacyAddress();
    // This stored flag is what makes the player a returning one. It is saved before the help
    // opens, and reaching page 7 then changes nothing.
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    gui->HelpAction();
    gui->CheckHelpPlayButton(7);
    EXPECT_FALSE(Present(gui->help.helpPlayButton));
    EXPECT_TRUE(Present(gui->help.helpPrivacyPolicyButton));
    // Leaving the help has to hide its pages as well as change the panel, since they are shown
    // separately from it.
    gui->MenuTutorialAction();
    EXPECT_EQ(Panel(), "MainMenuPanel");
    EXPECT_FALSE(Shown(gui->help.tapToFlyPanel));
    // With the tutorial done, play goes straight to preparing the run. The trace is searched
    // because it still holds a state that the game has already left.
    gui->PlayAction();
    EXPECT_TRUE(Traced(R"("event":"state","state":"PrepareStart")"));
}

TEST_F(GUIManagerTest, TheSoundSwitchesSetTheMixerInDecibelsAndAreRemembered) {
    // These switches mute: on means silence. The stored settings say the reverse, that sound is
    // enabled, so turning a switch on saves false and sends the level to -80 dB.
    EXPECT_FALSE(gui->settings.musicConfig->IsOn()) << "first run: sound on";
    EXPECT_FALSE(gui->settings.sfxConfig->IsOn());
    gui->settings.musicConfig->SetIsOn(true);
    gui->settings.sfxConfig->SetIsOn(true);
    EXPECT_EQ(Level("MusicVolume"), -80);
    EXPECT_EQ(Level("SFXVolume"), -80);
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));
    gui->settings.musicConfig->SetIsOn(false);
    gui->settings.sfxConfig->SetIsOn(false);
    EXPECT_EQ(Level("MusicVolume"), 0);
    EXPECT_EQ(Level("SFXVolume"), -10) << "effects return to -10 dB, not 0";
    EXPECT_TRUE(Traced(R"("event":"setting","key":"SFXVolume","value":-10.0)"));

    // Switching on and off again leaves the sound enabled everywhere, so the stored value and the
    // mixer level set next disagree with the switch on purpose. MainMenu has to bring the switch
    // and the mixer into line with the store.
    gui->settings.musicConfig->SetIsOn(true);
    gui->settings.musicConfig->SetIsOn(false);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, false);  // as a switch-off before a restart left it
    mixer.SetFloat("MusicVolume", 0);
    gui->MainMenu();
    EXPECT_TRUE(gui->settings.musicConfig->IsOn()) << "the switch follows the stored setting";
    EXPECT_EQ(Level("MusicVolume"), -80);
}

TEST_F(GUIManagerTest, TheControlSchemeIsStoredByItsToggleAndTakesEffectAtTheNextRun) {
    EXPECT_EQ(store->GetString("InputType"), "TapRight") << "a first run stores the default";
    gui->ControlsAction();
    EXPECT_EQ(Panel(), "ControlsPanel");
    EXPECT_TRUE(gui->settings.tapToShootRightControl->IsOn());
    // The scheme is taken from the store when a run is prepared. Until then a toggle changes the
    // stored value, but not the current input type or the buttons of the run.
    Enter(GameState::PrepareStart);
    EXPECT_EQ(gui->CurrentInputType(), InputType::TapRight);
    EXPECT_TRUE(Present(gui->hud.tapToShootRightButton));
    EXPECT_FALSE(Present(gui->hud.tapToShootLeftButton));

    gui->settings.slideToShootControl->SetIsOn(true);
    EXPECT_FALSE(gui->settings.tapToShootRightControl->IsOn()) << "the three are exclusive";
    EXPECT_EQ(store->GetString("InputType"), "Slide");
    EXPECT_EQ(gui->CurrentInputType(), InputType::TapRight) << "not in a run already prepared";
    Enter(GameState::PrepareStart);
    EXPECT_EQ(gui->CurrentInputType(), InputType::Slide);
    EXPECT_FALSE(Present(gui->hud.tapToShootRightButton));

    // With the left button selected, its control appears once the next run is prepared, but it
    // takes no presses yet.
    gui->settings.tapToShootLeftControl->SetIsOn(true);
    Enter(GameState::PrepareStart);
    EXPECT_TRUE(Present(gui->hud.tapToShootLeftButton));
    EXPECT_FALSE(gui->hud.tapToShootLeftButton->interactable) << "until a shot is charged";
}

TEST_F(GUIManagerTest, AMissingOrEmptySchemeIsStoredAsTheRightButtonAndAnotherIsKept) {
    for (const char* stored : {"", "Slide"}) {
        SetScheme(stored);
        gui->CheckControls();
        EXPECT_EQ(store->GetString("InputType"), *stored ? stored : "TapRight");
    }
    // Covers the key being absent altogether, and through the refresh of the toggles rather than
    // the check of the controls.
    store->DeleteKey("InputType");
    gui->RefreshInputTypeSettings();
    EXPECT_TRUE(gui->settings.tapToShootRightControl->IsOn());
}

TEST_F(GUIManagerTest, TheBonusGivesThreeToTenCrystalsThroughTheInventory) {
    gui->FreeCrystalsAction();
    EXPECT_EQ(LastLogged("Ads"), "AdsFreeCrystal");
    std::set<int> seen;
    int given = 0;
    // With eight possible values, 300 draws make it practically impossible for an evenly spread
    // one to be missed, so the checks on the extremes do not depend on luck.
    for (int i = 0; i < 300; ++i) {
        const int before = engine::Inventory::Instance().CurrencyBalance();
        gui->BonusCrystalsAction();
        const int n = std::stoi(gui->menus.bonusCrystals->text);
        // The number on the panel must equal the change in the balance, so the player is shown
        // exactly what was added.
        EXPECT_EQ(engine::Inventory::Instance().CurrencyBalance() - before, n);
        seen.insert(n);
        given += n;
    }
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 10) << "11 never occurs";
    // Together with the lowest value 3 and the highest 10, a count of eight means that each number
    // between them came up.
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(Panel(), "BonusCrystalsPanel");
    EXPECT_TRUE(gui->menus.sparkBonusCrystal->isPlaying());
    EXPECT_TRUE(gui->sounds.sfxFreeCrystals->isPlaying());
}

TEST_F(GUIManagerTest, TheStoreSparksPlayFromSixCrystalsUntilTheyHaveLedThePlayerIn) {
    struct Case {
        int crystals;
        bool effectStoreSeen;
        bool sparks;
    };
    // 5 and 6 lie on either side of the threshold. The last row has enough crystals too, but the
    // player has already been led to the store, so the sparks stay off.
    const Case cases[] = {{5, false, false}, {6, false, true}, {6, true, false}};
    for (const Case& c : cases) {
        // Takes far more than is held, which empties the balance, so that the gift after it sets
        // the exact number of crystals for the case.
        engine::Inventory::Instance().Take(StoreAssets::CRYSTAL_CURRENCY_ID, 1000);
        engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, c.crystals);
        gui->SetStoreEffect(c.effectStoreSeen);
        gui->MenuAction();
        EXPECT_EQ(gui->equippedBar.sparkStoreLeft->isPlaying(), c.sparks) << c.crystals;
        EXPECT_EQ(gui->equippedBar.sparkStoreRight->isPlaying(), c.sparks) << c.crystals;
        gui->CreditsAction();
        EXPECT_FALSE(gui->equippedBar.sparkStoreLeft->isPlaying()) << "leaving the menu stops them";
    }
}

TEST_F(GUIManagerTest, ThePrivacyPolicyOpensTheConfiguredAddressAndTheHighscoresDoNothing) {
    // Opens the help afresh for each look, so the answer reflects the settings of that moment, and
    // then returns to the main menu for the steps that follow.
    const auto linkShown = [&] {
        gui->HelpAction();
        const bool shown = Present(gui->help.helpPrivacyPolicyButton);
        gui->MenuAction();
        return shown;
    };
    EXPECT_FALSE(linkShown()) << "no address set, no link";
    gui->PrivacyPolicyAction();
    EXPECT_EQ(opened, "") << "no address set, nothing opened";
    SetPrivacyAddress();
    EXPECT_TRUE(linkShown());
    gui->PrivacyPolicyAction();
    EXPECT_EQ(opened, "https://example.org/privacy");
    // The main menu was showing before this call, and finding it still there shows that the action
    // opens no panel of its own.
    gui->LeaderboardAction();
    EXPECT_EQ(Panel(), "MainMenuPanel");
}

}  // namespace

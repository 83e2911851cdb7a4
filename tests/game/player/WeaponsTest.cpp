// SPDX-License-Identifier: MIT
// The pilot's shot, shields and equipped power-ups, in the pilot's scene with the shaft (and,
// for the shots that must meet a cannon, the cannons) and a fresh inventory.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/inventory/Inventory.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/pickups/Star.h"
#include "game/player/EletrifyingDrawable.h"
#include "game/player/ForceFieldDrawable.h"
#include "game/player/ShotBeamDrawable.h"
#include "game/store/StoreAssets.h"
#include "scenes/WeaponsScene.h"
#include "support/ArmedPilotFixture.h"

namespace {

using engine::Inventory;

// Charges, fires and equips the pilot and checks the effects, the interface, the inventory and the
// trace. A run goes through PrepareStart, which loads the equipped items, so EquipItem has to come
// before Play. Blue crystals fill a charge, Shoot runs as a sequence whose beams come half a
// second later, and the last shot of a charge empties it. GameOver then uses up one unit of each
// equipped item and banks the yellow crystals. The derived fixtures add the cannons' scene, for
// the head starts and for shots that hit.
class WeaponsTest : public ArmedPilotFixture {
protected:
    void SetUp() override {
        ArmedPilotFixture::SetUp();
        {
            engine::SceneManager::Batch batch;
            gui->hud.shotButtonLeft = &engine::GameObject::Create("ShotButtonLeft").AddComponent<engine::Button>();
            gui->hud.shotButtonRight = &engine::GameObject::Create("ShotButtonRight").AddComponent<engine::Button>();
        }
        // Both buttons start switched off, so finding one on later can only come from a full
        // charge.
        gui->hud.shotButtonLeft->interactable = false;
        gui->hud.shotButtonRight->interactable = false;
        Frame();
    }

    // Stock is looked up by item id and the equipped state below by a separate equip id, so the
    // two can differ: an item may be owned without being equipped.
    static int Units(Powerup p) { return Inventory::Instance().Balance(std::string(PowerupItemId(p))); }
    static bool Equipped(Powerup p) { return Inventory::Instance().IsEquipped(std::string(PowerupEquipId(p))); }

    // A run under way without the intro: the pilot held mid-screen.
    void Play() {
        // The order matters: PrepareStart reads the equipment and begins the intro, stopping the
        // sequences cuts the intro off, and only then does play start.
        Enter(GameState::PrepareStart);
        Pilot().StopAllSequences();
        Enter(GameState::Start);
        HoldPilotAt({0, 0, kPilotDepth});
    }
    void Charge() {
        // Asks the pilot how many crystals a charge takes: three as a rule, one with the crystal
        // shot.
        for (int i = 0; i < Pilot().CrystalsToShot(); ++i) Pilot().AddCrystal();
    }
    // Shoot gives back a sequence that has to be started to take effect. The input manager runs it
    // here, while the button cases go through the interface instead.
    void Fire() { InputManager::Instance()->StartSequence(Pilot().Shoot()); }
};

TEST_F(WeaponsTest, WithTheDoubleShotOneChargeFiresTwiceKeepingTheChargeShownBetweenThem) {
    EquipItem(Powerup::PowerShot, 1);
    Play();
    PlayerManager& p = Pilot();
    ASSERT_EQ(p.NumberOfShots(), 2);

    p.AddCrystal();
    p.AddCrystal();
    EXPECT_FALSE(p.CanShoot());
    // Two of the three crystals: the bar shows the share of a charge.
    EXPECT_FLOAT_EQ(gui->hud.energyFlow->fillAmount, 2.0f / 3.0f);
    EXPECT_FALSE(p.weapons.eletrifyingEffect->isPlaying());
    p.AddCrystal();
    ASSERT_TRUE(p.CanShoot());
    EXPECT_TRUE(p.weapons.eletrifyingEffect->isPlaying());
    EXPECT_TRUE(Env().energyBarEffect->isPlaying());
    EXPECT_TRUE(p.weapons.sfxEletrifyingPulse->isPlaying());
    EXPECT_TRUE(gui->hud.energyBarAnimator->GetBool("Shake"));
    EXPECT_EQ(Events("shot_ready").size(), 1u);

    Fire();
    EXPECT_TRUE(p.weapons.shooting);
    EXPECT_FALSE(p.weapons.eletrifyingEffect->isPlaying());
    EXPECT_TRUE(p.animator->IsTriggerSet("Shooting"));
    Fire();  // one is under way: nothing
    Seconds(0.45);
    EXPECT_FALSE(p.weapons.rightLaser->isPlaying()) << "the beams come 0.5 s after the trigger";
    Seconds(0.1);
    EXPECT_TRUE(p.weapons.rightLaser->isPlaying());
    // TotalOfShots counts within the present charge, so it is 1 now and 0 again after the second
    // shot. NumberOfShotsReleased keeps counting over the run.
    EXPECT_EQ(p.TotalOfShots(), 1);
    EXPECT_TRUE(p.weapons.eletrifyingEffect->isPlaying()) << "a shot of the charge is left";
    // The crystals are not spent shot by shot. The bar stays full until the last shot of the
    // charge has gone.
    EXPECT_FLOAT_EQ(gui->hud.energyFlow->fillAmount, 1);
    EXPECT_TRUE(gui->hud.energyBarAnimator->GetBool("Shake"));
    EXPECT_TRUE(p.CanShoot());

    Fire();
    // The waits of 0.45 s and 0.55 s in this fixture sit on either side of the half-second delay.
    // This one lands just after the beams.
    Seconds(0.55);
    EXPECT_EQ(p.NumberOfShotsReleased(), 2);
    EXPECT_EQ(p.BlueCrystals(), 0);
    EXPECT_EQ(p.TotalOfShots(), 0);
    EXPECT_EQ(gui->hud.energyFlow->fillAmount, 0);
    EXPECT_FALSE(gui->hud.energyBarAnimator->GetBool("Shake"));
    EXPECT_FALSE(p.weapons.eletrifyingEffect->isPlaying());
    EXPECT_FALSE(p.weapons.sfxEletrifyingPulse->isPlaying());
    EXPECT_FALSE(p.CanShoot());

    Fire();
    Seconds(0.6);
    EXPECT_EQ(p.NumberOfShotsReleased(), 2) << "an empty charge fires nothing";
    EXPECT_EQ(Events("shot").size(), 2u);
}

// A blue crystal taken between the two shots of a charge (the spawner offers one while a shot
// is under way) adds nothing: the second shot still fires and the next charge works.
TEST_F(WeaponsTest, ACrystalTakenBetweenTheShotsOfAChargeNeitherOverfillsNorJamsIt) {
    EquipItem(Powerup::PowerShot, 1);
    Play();
    PlayerManager& p = Pilot();
    Charge();
    Fire();
    // The first shot is still waiting for its beams and the charge is already full, so the count
    // must stay at three.
    p.AddCrystal();
    EXPECT_EQ(p.BlueCrystals(), p.CrystalsToShot());
    EXPECT_FLOAT_EQ(gui->hud.energyFlow->fillAmount, 1) << "never past full";
    Seconds(0.55);
    ASSERT_TRUE(p.CanShoot()) << "the second shot of the charge";
    // The same again between the shots. A count pushed past three could keep the second shot from
    // firing or leave crystals over after it.
    p.AddCrystal();
    Fire();
    Seconds(0.55);
    EXPECT_EQ(p.NumberOfShotsReleased(), 2);
    EXPECT_EQ(p.BlueCrystals(), 0);
    // Starts from zero crystals, so it proves that neither extra crystal upset the next charge.
    Charge();
    EXPECT_TRUE(p.CanShoot()) << "the next charge is ready";
}

TEST_F(WeaponsTest, AMissedShotShowsBothBeamsRingsForOneAndAHalfSecondsAndStillUsesItsPlace) {
    Play();
    PlayerManager& p = Pilot();
    Charge();
    Fire();
    Seconds(0.55);
    EXPECT_EQ(p.weapons.leftLaser->playCount(), 1);
    EXPECT_EQ(p.weapons.rightLaser->playCount(), 1);
    EXPECT_TRUE(p.weapons.sfxShot->isPlaying());
    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["hit"], false);
    EXPECT_EQ(p.NumberOfShotsReleased(), 1);
    EXPECT_EQ(p.NumberOfCannonsHit(), 0);
    EXPECT_EQ(p.BlueCrystals(), 0) << "the single shot of the charge is gone";
    // The beams came at 0.5 s, so at 1.95 s the sound is 1.45 s old and still playing. By 2.1 s it
    // is 1.6 s old and has ended.
    Seconds(1.4);
    EXPECT_TRUE(p.weapons.sfxShot->isPlaying());
    Seconds(0.15);
    EXPECT_FALSE(p.weapons.sfxShot->isPlaying());
    EXPECT_EQ(p.weapons.sfxVoice->playCount(), 0);
}

TEST_F(WeaponsTest, TheTapControlsButtonWorksOnlyWhileAShotIsCharged) {
    struct Case {
        InputType control;
        bool left, right;
    };
    // Each row names the one button that a charge may switch on. With swipe control neither comes
    // on.
    const Case cases[] = {
        {InputType::TapRight, false, true}, {InputType::TapLeft, true, false}, {InputType::Slide, false, false}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InputTypeName(c.control)));
        gui->hud.currentInputType = c.control;
        Charge();
        EXPECT_EQ(gui->hud.shotButtonLeft->interactable, c.left);
        EXPECT_EQ(gui->hud.shotButtonRight->interactable, c.right);
        // Calls the tap handler directly, so a shot goes off even in the swipe row. That is why
        // three shots are counted at the end.
        gui->ShootButtonTap();
        Seconds(0.55);
        EXPECT_FALSE(gui->hud.shotButtonLeft->interactable);
        EXPECT_FALSE(gui->hud.shotButtonRight->interactable);
    }
    EXPECT_EQ(Pilot().NumberOfShotsReleased(), 3);
}

TEST_F(WeaponsTest, APauseThatCutsATappedShotShortHandsTheChargeBack) {
    Play();
    PlayerManager& p = Pilot();
    Charge();
    gui->ShootButtonTap();
    // Well inside the half second between trigger and beams, so the shot has begun but nothing has
    // been spent yet.
    Seconds(0.2);
    gui->PauseAction();  // stops the interface's sequences, the shot among them
    EXPECT_FALSE(p.weapons.shooting);
    EXPECT_TRUE(p.CanShoot());
    EXPECT_TRUE(p.weapons.eletrifyingEffect->isPlaying());
    EXPECT_EQ(p.NumberOfShotsReleased(), 0);

    Enter(GameState::Resume);
    // A second tap only works if the broken-off shot has cleared its shooting flag and kept the
    // charge.
    gui->ShootButtonTap();
    Seconds(0.55);
    EXPECT_EQ(p.NumberOfShotsReleased(), 1);
}

TEST_F(WeaponsTest, EachEquippedItemShapesTheRunAndIsReported) {
    struct Case {
        std::optional<Powerup> item;
        int shots, shields, crystalsToShot;
        const char* category;  // of the trace's "powerups" event
    };
    const Case cases[] = {
        {std::nullopt, 1, 0, 3, "attack"},         {Powerup::PowerShot, 2, 0, 3, "attack"},
        {Powerup::SuperShot, 3, 0, 3, "attack"},   {Powerup::PowerShield, 1, 1, 3, "defense"},
        {Powerup::MegaShield, 1, 2, 3, "defense"}, {Powerup::UltraShield, 1, 3, 3, "defense"},
        {Powerup::CrystalShot, 1, 0, 1, "misc"},
    };
    PlayerManager& p = Pilot();
    // Ordered by strength, so a run with n shields uses entry n - 1: one shield takes the first
    // texture and three take the last.
    const std::string textures[] = {p.weapons.forceField20, p.weapons.forceField50, p.weapons.forceField100};
    const auto* shieldDrawing = p.weapons.forceField->gameObject().GetComponent<ForceFieldDrawable>();
    ASSERT_NE(shieldDrawing, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item ? std::string(PowerupName(*c.item)) : "nothing");
        // Five units of an item outlast one game over, so it would still be equipped in the next
        // row. Each row therefore gets an empty inventory, which must be initialized before
        // anything is equipped.
        Inventory::ResetForTesting();
        ASSERT_TRUE(Inventory::Instance().Initialize(StoreAssets(), ":memory:", inventoryLog));
        if (c.item) EquipItem(*c.item, 5);
        Enter(GameState::PrepareStart);
        EXPECT_EQ(State(), GameState::Intro);
        // Stops the intro that PrepareStart started, so that it does not run on into later rows.
        p.StopAllSequences();
        EXPECT_EQ(p.NumberOfShots(), c.shots);
        EXPECT_EQ(p.NumberOfForceField(), c.shields);
        EXPECT_EQ(p.CrystalsToShot(), c.crystalsToShot);
        // Every row adds a "powerups" event, so the newest one belongs to this row.
        const auto loaded = Events("powerups").back();
        EXPECT_EQ(loaded[c.category], c.item ? std::string(PowerupEquipId(*c.item)) : "no_powerup");
        if (c.shields > 0) {
            EXPECT_EQ(p.weapons.forceField->texture, textures[c.shields - 1]);
            EXPECT_TRUE(p.weapons.forceField->isEmitting());
            EXPECT_TRUE(p.weapons.sfxShieldGlow->isPlaying());
            EXPECT_EQ(shieldDrawing->Strength(), c.shields);
        } else {
            EXPECT_FALSE(p.weapons.forceField->isEmitting()) << "no shield";
        }

        Enter(GameState::GameOver);
        EXPECT_FALSE(p.weapons.forceField->isEmitting()) << "the shield is lowered at game over";
        EXPECT_FALSE(p.weapons.sfxShieldGlow->isPlaying());
    }
}

TEST_F(WeaponsTest, GameOverUsesUpOneUnitOfEachEquippedItemAndUnequipsTheLastOne) {
    struct Item {
        Powerup powerup;
        int before, after;
        bool equippedAfter;
    };
    const std::vector<std::vector<Item>> rounds = {
        {{Powerup::PowerShot, 1, 0, false}, {Powerup::MegaShield, 2, 1, true}, {Powerup::CrystalShot, 1, 0, false}},
        {{Powerup::SuperShot, 3, 2, true}, {Powerup::UltraShield, 1, 0, false}, {Powerup::TurboStart, 1, 0, false}},
    };
    Own(Powerup::FastStart, 4);  // owned, never equipped: left alone
    for (const auto& round : rounds) {
        for (const Item& item : round) {
            // Gives only the difference to the wanted stock, so the count is right even if units
            // are left from an earlier round.
            EquipItem(item.powerup, item.before - Units(item.powerup));
            ASSERT_EQ(Units(item.powerup), item.before);
        }
        Enter(GameState::GameOver);
        for (const Item& item : round) {
            SCOPED_TRACE(std::string(PowerupName(item.powerup)));
            EXPECT_EQ(Units(item.powerup), item.after);
            EXPECT_EQ(Equipped(item.powerup), item.equippedAfter);
        }
    }
    EXPECT_EQ(Units(Powerup::FastStart), 4);
    EXPECT_FALSE(Equipped(Powerup::MegaShield)) << "the ultra shield took its place";
    // The one unit left from the first round is still owned. Only equipped items are used up, and
    // the ultra shield had taken its place by the second game over.
    EXPECT_EQ(Units(Powerup::MegaShield), 1);
    // Three equipped items in each of two rounds. The fast start, owned but not equipped, adds no
    // event.
    EXPECT_EQ(Events("powerup_used").size(), 6u);
}

TEST_F(WeaponsTest, TheRunsYellowCrystalsAreAddedToTheCurrencyAtGameOver) {
    Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 7);
    Play();
    Pilot().AddYellowCrystals();
    Pilot().AddYellowCrystals();
    // During the run the balance stays at 7, and the two crystals are added only at game over,
    // giving 9.
    EXPECT_EQ(Pilot().GetNumberYellowCrystals(), 7);
    Enter(GameState::GameOver);
    EXPECT_EQ(Pilot().GetNumberYellowCrystals(), 9);
    EXPECT_EQ(Events("crystals_saved").back()["balance"], 9);
}

// The beams, the shield and the sparks as the camera of the game scene draws them.
TEST_F(WeaponsTest, BeamsShieldAndSparksAreDrawnOnlyWhileTheirEffectsRun) {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 16;
    PlayerManager& p = Pilot();
    Play();
    // Draws into a fresh list each time, so the commands returned belong to that one drawable at
    // that moment.
    auto draw = [&camera](const engine::Drawable& d) {
        engine::DrawList list;
        d.Draw(list, camera);
        return list.Commands();
    };
    auto count = [](const std::vector<engine::DrawCommand>& commands, engine::DrawCommand::Kind kind) {
        // Each comparison adds 1 or 0, which gives the number of commands of the wanted kind.
        int n = 0;
        for (const auto& c : commands) n += c.kind == kind;
        return n;
    };
    const auto& right = *p.weapons.rightLaser->gameObject().GetComponent<ShotBeamDrawable>();
    const auto& left = *p.weapons.leftLaser->gameObject().GetComponent<ShotBeamDrawable>();
    const auto& shield = *p.weapons.forceField->gameObject().GetComponent<ForceFieldDrawable>();
    const auto& sparks = *p.weapons.eletrifyingEffect->gameObject().GetComponent<EletrifyingDrawable>();
    EXPECT_TRUE(draw(right).empty());
    EXPECT_TRUE(draw(shield).empty());
    EXPECT_TRUE(draw(sparks).empty());

    Charge();
    EXPECT_GT(count(draw(sparks), engine::DrawCommand::Kind::Line), 0);
    Fire();
    Seconds(0.55);
    const auto beam = draw(right);
    ASSERT_FALSE(beam.empty());
    // Beam length is set in world units but drawn in pixels, so the expected length has to be
    // scaled by the camera.
    const float pixelsPerUnit = camera.WorldToScreenScale();
    EXPECT_NEAR(beam[0].to.x - beam[0].from.x, right.length * pixelsPerUnit, 1);
    EXPECT_NEAR(beam[0].to.y, beam[0].from.y, 1e-3);
    const auto leftBeam = draw(left);
    ASSERT_FALSE(leftBeam.empty());
    // Only the direction is checked: the left beam ends at a smaller x than it starts.
    EXPECT_LT(leftBeam[0].to.x, leftBeam[0].from.x) << "the other way";
    // Now 0.95 s after the trigger, so the beams are 0.45 s old and already gone, although their
    // sound lasts longer.
    Seconds(0.4);
    EXPECT_TRUE(draw(right).empty()) << "gone with the effect";

    // The texture sets the strength that is drawn: the weakest gives one ring and the strongest
    // three, with a thicker last line.
    p.ActivateShield(p.weapons.forceField20);
    const auto weak = draw(shield);
    p.ActivateShield(p.weapons.forceField100);
    const auto strong = draw(shield);
    EXPECT_EQ(count(weak, engine::DrawCommand::Kind::Ellipse), 1);
    EXPECT_EQ(count(strong, engine::DrawCommand::Kind::Ellipse), 3);
    EXPECT_GT(strong.back().thickness, weak.back().thickness);
    p.DeactivateShield();
    EXPECT_TRUE(draw(shield).empty());
}

// Head starts, with their two timings.
struct HeadStart {
    Powerup item;
    // Points given before play begins. The first marker then brings the score to this value plus
    // one.
    int bonus;
    double seconds;  // from PrepareStart to Start
};

// Runs its case once for each HeadStart value on top of the full WeaponsTest set-up. It does not
// use Play, because the head start itself has to lead from PrepareStart to Start.
class HeadStartTest : public WeaponsTest, public ::testing::WithParamInterface<HeadStart> {
protected:
    HeadStartTest() { withCannons = true; }  // the scene's laser glow comes with the hazards
};

TEST_P(HeadStartTest, SkipsTheIntroLaunchesWithTheScoreBonusAndDrivesTheShaftSpeeds) {
    const HeadStart c = GetParam();
    PlayerManager& p = Pilot();
    std::vector<GameState> states;
    // Records each state from here on, so a passing visit to the intro would be seen even if it
    // were over before the next check.
    game->OnChangeState.Subscribe([&](GameState s) { states.push_back(s); });
    std::vector<int> scores;
    p.scoring.OnChangeScore.Subscribe([&](int s) { scores.push_back(s); });
    EquipItem(c.item, 1);
    // Copied before the launch, as the measure for both the raised speed and the later return to
    // normal.
    const float front = Env().frontStructureSpeed;
    const float startY = p.PlayerPosition().y;

    Enter(GameState::PrepareStart);
    EXPECT_EQ(State(), GameState::PrepareStart);
    EXPECT_EQ(p.Score(), c.bonus);
    EXPECT_EQ(gui->hud.currentScore->text, std::to_string(c.bonus));
    // The only announcement so far is the 0 of the new run. The bonus changes the score and the
    // label without an event, so the next entry must come from a marker.
    EXPECT_EQ(scores, std::vector<int>{0}) << "the bonus is written past the score event";
    Seconds(0.3);
    EXPECT_EQ(Env().scoreSpeed, 0) << "the markers stop";
    EXPECT_TRUE(Body().isKinematic);

    // Now 1.3 s after PrepareStart, with the launch under way and the pilot already climbing.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Env().frontStructureSpeed, front * Env().multiplyerSpeed) << "launched";
    EXPECT_TRUE(p.launch.headStartEffect->isPlaying());
    EXPECT_TRUE(p.flight.jetpackActive);
    EXPECT_EQ(p.launch.sfxFastStart->playCount(), c.item == Powerup::FastStart ? 1 : 0);
    EXPECT_EQ(p.launch.sfxTurboStart->playCount(), c.item == Powerup::TurboStart ? 1 : 0);
    EXPECT_EQ(p.launch.sfxExplosion->playCount(), 1);
    EXPECT_GT(p.PlayerPosition().y, startY + 5) << "shooting up";

    // Stops 0.2 s short of the expected end, less the 1.3 s already run. For the fast start that
    // is 3.95 s, reaching 5.25 of 5.45 s. The 0.45 s after it lands 0.25 s past the end.
    Seconds(c.seconds - 1.3 - 0.2);
    EXPECT_EQ(State(), GameState::PrepareStart);
    EXPECT_EQ(Env().scoreSpeed, 0);
    Seconds(0.45);
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::PrepareStart, GameState::Start})) << "no intro";
    EXPECT_EQ(Env().scoreSpeed, Env().scoreSpeedDefault);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_TRUE(Body().useGravity);
    EXPECT_FALSE(p.flight.jetpackActive);
    EXPECT_FALSE(p.launch.headStartEffect->isPlaying());
    EXPECT_EQ(audio->PlayingMusic(), Music::Gameplay);
    EXPECT_FALSE(Env().basePlatform->activeSelf()) << "the platform slid away";
    ASSERT_NE(Env().laserGlow, nullptr);
    EXPECT_TRUE(Env().laserGlow->activeSelf()) << "falling off the bottom still ends the run";

    // Mid-screen, where the next marker comes by within 6 s.
    HoldPilotAt({0, 0, kPilotDepth});
    Seconds(6);
    EXPECT_NEAR(Env().frontStructureSpeed, front, 0.5) << "eased back";
    ASSERT_GE(scores.size(), 2u) << "a marker was passed";
    // The first marker counts on from the bonus: 5 + 1 = 6 for the fast start and 10 + 1 = 11 for
    // the turbo start.
    EXPECT_EQ(scores[1], c.bonus + 1);
}

// The last argument names each run after its power-up, so a failure shows which head start broke.
INSTANTIATE_TEST_SUITE_P(FastAndTurbo, HeadStartTest,
                         ::testing::Values(HeadStart{Powerup::FastStart, 5, 5.45},
                                           HeadStart{Powerup::TurboStart, 10, 6.95}),
                         [](const auto& info) { return std::string(PowerupName(info.param.item)); });

// Shots that meet the cannons of a wave.
class CannonShotTest : public WeaponsTest {
protected:
    // Set before SetUp runs, so the scene is built with the cannons that these shots must hit.
    CannonShotTest() { withCannons = true; }
    static std::vector<Star*> YellowCrystalsOut() {
        std::vector<Star*> out;
        engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& o) {
            // Inactive objects are passed over, so only crystals that are really out in the scene
            // are returned.
            if (auto* star = o.GetComponent<Star>(); star && o.activeInHierarchy()) out.push_back(star);
            return false;
        });
        return out;
    }
};

TEST_F(CannonShotTest, AHitEndsTheWaveMovesOnOneLevelAndThrowsTwoYellowCrystalsFromTheCannon) {
    Play();
    PlayerManager& p = Pilot();
    p.SetNumberOfForceField(1000);  // the cannons' own lasers cost shields only
    EnemyManager& enemies = *EnemyManager::Instance();
    ASSERT_EQ(enemies.CurrentLevel(), 1);
    ASSERT_FALSE(enemies.enemiesLive.empty());
    auto* cannon = enemies.enemiesLive[0]->GetComponent<BaseAIPattern>();
    engine::SphereCollider* volume = cannon->HitVolume();
    ASSERT_NE(volume, nullptr);
    // It can be hit once it has slid in.
    for (int i = 0; i < 300 && cannon->currentAIState == AIState::Appearing; ++i) Frame();
    // Guards against the loop above merely running out of frames. Firing at a cannon that is still
    // sliding in would not count as a hit.
    ASSERT_NE(cannon->currentAIState, AIState::Appearing);

    Charge();
    Fire();
    engine::Vec3 at;
    // The beams come half a second after the trigger and the cannon keeps moving, so the pilot is
    // put level with it before each frame. The loop ends on the frame that reports the shot, which
    // leaves the cannon's height at the hit in "at" for the checks below.
    for (int i = 0; i < 60 && Events("shot").empty(); ++i) {
        // Level with the cannon's hit volume, wherever it slides.
        at = volume->transform().position();
        HoldPilotAt({0, at.y, kPilotDepth});
        Frame();
    }
    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["hit"], true);
    EXPECT_EQ(enemies.CurrentLevel(), 2);
    EXPECT_EQ(cannon->currentAIState, AIState::Disappearing);
    EXPECT_EQ(p.NumberOfCannonsHit(), 1);
    EXPECT_EQ(p.weapons.sfxCannonExplosion->playCount(), 1);
    EXPECT_GT(CameraManager::Instance()->shake, 1.9f);
    for (auto* blast : engine::SceneManager::FindGameObjectsWithTag("ExplosionCannon"))
        EXPECT_TRUE(blast->GetComponent<engine::ParticleSystem>()->isPlaying());

    // Looked up with no frame in between, while the crystals are still close to the cannon. The
    // pointers are kept to follow the same two to the end of their flight.
    const auto crystals = YellowCrystalsOut();
    ASSERT_EQ(crystals.size(), 2u);
    for (Star* star : crystals) {
        const engine::Vec3 pos = star->transform().position();
        EXPECT_NEAR(pos.x, at.x, 0.3) << "thrown out from the cannon";
        EXPECT_NEAR(pos.y, at.y, 1);
    }
    // The voice follows the hit with a delay and has been played once by 0.85 s. A missed shot
    // does not play it at all.
    Seconds(0.85);
    EXPECT_EQ(p.weapons.sfxVoice->playCount(), 1);
    // Brings the time since the hit to 1.15 s, past the one-second flight, so the crystals have
    // reached their final heights.
    Seconds(0.3);
    for (Star* star : crystals) {
        const engine::Vec3 pos = star->transform().position();
        EXPECT_GT(std::abs(pos.y - p.PlayerPosition().y), 4) << "thrown clear of the pilot";
        EXPECT_EQ(pos.z, kPilotDepth);
    }
    // Both are still out: more than four units from the pilot, neither has been picked up.
    EXPECT_EQ(YellowCrystalsOut().size(), 2u);
}

}  // namespace

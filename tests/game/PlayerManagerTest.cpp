// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/inventory/Inventory.h"
#include "game/store/StoreAssets.h"
#include "support/PilotFixture.h"
#include "support/TempFolder.h"

namespace {

// Tests the pilot's rules piece by piece: forces of flight, gravity, shields and death, scoring,
// the intro and re-launch sequences, and the thruster's sound. PilotFixture supplies the pilot,
// its body and the surrounding game, and a test moves time itself with Frame and Seconds, so timed
// sequences are checked just before and just after their deadline. Fly puts the game in the Start
// state and releases the pilot without the intro; tests of hits and death need that first.
// MoveForce isolates what one call of Move adds to the body.
class PlayerManagerTest : public PilotFixture {
protected:
    // Forces of one call of Move, without a physics step eating them.
    engine::Vec3 MoveForce() {
        // Pending forces add up until a physics step, so the result is a difference: with -35
        // already pending, a total of -40 means that this call added -5.
        const engine::Vec3 before = Body().pendingForce();
        Pilot().Move();
        return Body().pendingForce() - before;
    }
    void Fly() {
        Enter(GameState::Start);
        Pilot().ReleasePlayer();
    }
};

TEST_F(PlayerManagerTest, ReleasingBrakesARiseWith35ThenPullsAFallWith5AndMirrorsWhenReversed) {
    struct Case {
        bool reversed, thrusting;
        float vy, force;
    };
    // Rows are reversed, thrusting, vertical speed, expected force. Without thrust, a pilot moving
    // against gravity is braked with 35 and one moving along it is pulled with 5; a speed of
    // exactly 0 takes the 35. With thrust the force is 20 whatever the speed. Reversed gravity
    // flips the signs: falling upwards at 3 gives 5, not -5.
    const Case cases[] = {
        {false, false, 3, -35}, {false, false, 0, -35}, {false, false, -3, -5},
        {true, false, -3, 35},  {true, false, 0, 35},   {true, false, 3, 5},
        {false, true, 3, 20},   {false, true, -3, 20},  {true, true, -3, -20},
    };
    Fly();
    for (const Case& c : cases) {
        Pilot().flight.gravityReversed = c.reversed;
        Pilot().flight.jetpackActive = c.thrusting;
        Body().SetVelocity({0, c.vy, 0});
        const engine::Vec3 f = MoveForce();
        EXPECT_FLOAT_EQ(f.y, c.force) << "reversed " << c.reversed << " thrusting " << c.thrusting << " vy " << c.vy;
        EXPECT_EQ(f.x, 0);
    }
}

TEST_F(PlayerManagerTest, TheFirstThrustingStepAddsFortyTimesTheVerticalSpeedOnce) {
    Fly();
    Body().SetVelocity({0, -10, 0});
    // Only arms the boost. Move uses it up on the first call that finds the jetpack active, so the
    // call without thrust below leaves it armed.
    Pilot().EnableInitialForce();
    Pilot().flight.jetpackActive = false;
    EXPECT_FLOAT_EQ(MoveForce().y, -5);
    EXPECT_TRUE(Pilot().flight.applyInitialForce) << "the boost waits for the first thrusting step";

    Pilot().flight.jetpackActive = true;
    // The speed of -10 gives 20 + 10 * 40 = 420, once. The flag is then cleared, so the next call
    // gives the plain 20.
    EXPECT_FLOAT_EQ(MoveForce().y, 20 + 10 * 40);
    EXPECT_FALSE(Pilot().flight.applyInitialForce);
    EXPECT_FLOAT_EQ(MoveForce().y, 20);

    Pilot().flight.gravityReversed = true;
    Body().SetVelocity({0, 6, 0});
    Pilot().EnableInitialForce();
    // With gravity reversed, a speed of 6 gives -(20 + 240) = -260: the boost again works against
    // the motion.
    EXPECT_FLOAT_EQ(MoveForce().y, -(20 + 6 * 40));
}

TEST_F(PlayerManagerTest, ThePhysicsStepTurnsTheForcesIntoSpeedWithGravity) {
    // Attaches the world to the loop so that Frame runs a physics step, which turns pending forces
    // into velocity.
    loop.SetPhysics(&world);
    Fly();
    Pilot().EnableThruster();
    Frame(0.02f);  // one step: (20 / mass 1 - 9.81) x 0.02
    EXPECT_NEAR(Body().velocity().y, (20 - 9.81) * 0.02, 1e-3);
}

TEST_F(PlayerManagerTest, TogglingGravityFlipsTheWorldAndFixingItPointsItDown) {
    const float g = world.gravity().y;
    ASSERT_LT(g, 0);
    context.time.timeScale = 0.4f;  // the red crystal's slow motion
    Pilot().ToggleGravity();
    EXPECT_FLOAT_EQ(world.gravity().y, -g);
    EXPECT_TRUE(Pilot().GravityReversed());
    // The toggle also ends the slow motion, so time runs at full speed while gravity is turned.
    EXPECT_EQ(context.time.timeScale, 1);
    EXPECT_NEAR(gui->hud.gravityInversedFlow->fillAmount, 1, 1e-3) << "the draining bar starts full";
    EXPECT_TRUE(Traced(R"("event":"gravity","reversed":true)"));

    // A continue while poisoned turns gravity back and tells the crystal's own end to skip it.
    Pilot().BePoisoned();
    Pilot().ResetCrystals();
    EXPECT_FALSE(Pilot().Poisoned());
    EXPECT_FALSE(Pilot().GravityReversed());
    EXPECT_FLOAT_EQ(world.gravity().y, g);
    EXPECT_EQ(gui->hud.gravityInversedFlow->fillAmount, 0);
    EXPECT_TRUE(Pilot().ContinueUsed());

    // Turned on the world directly, without ToggleGravity, so FixGravity must go by the world's
    // gravity. The second call shows that it sets a direction rather than flipping it.
    world.SetGravity({0, -g, 0});
    Pilot().FixGravity();
    EXPECT_FLOAT_EQ(world.gravity().y, g);
    Pilot().FixGravity();
    EXPECT_FLOAT_EQ(world.gravity().y, g) << "down stays down";
}

TEST_F(PlayerManagerTest, ThreeShieldChargesAbsorbThreeHitsAndTheFourthKills) {
    Fly();
    PlayerManager& p = Pilot();
    p.SetNumberOfForceField(3);
    engine::GameObject& shield = p.weapons.forceField->gameObject();

    p.Hit();
    // The texture follows the charges left: 2 left shows forceField50, 1 left shows forceField20,
    // and 0 switches the shield's object off.
    EXPECT_EQ(p.weapons.forceField->texture, p.weapons.forceField50);
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_TRUE(p.weapons.forceField->isPlaying());
    EXPECT_TRUE(p.weapons.sfxShieldGlow->isPlaying());
    p.Hit();
    EXPECT_EQ(p.weapons.forceField->texture, p.weapons.forceField20);
    EXPECT_EQ(p.weapons.sfxShieldHit->playCount(), 2);
    p.Hit();
    EXPECT_FALSE(shield.activeSelf()) << "the shield is gone";
    EXPECT_FALSE(p.weapons.sfxShieldGlow->isPlaying());
    // The hit that uses up the last charge is still absorbed and still sounds, so the count is 3
    // and not 2.
    EXPECT_EQ(p.weapons.sfxShieldHit->playCount(), 3);
    // Two seconds is well past the 0.8 s that dying takes, so a death begun by the third hit would
    // show here.
    Seconds(2);
    EXPECT_EQ(State(), GameState::Start) << "three hits are absorbed";

    p.Hit();
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_TRUE(p.animator->IsTriggerSet("Dying"));
    Seconds(1);
    EXPECT_EQ(State(), GameState::GameOver);
    const std::string t = trace.str();
    EXPECT_LT(t.find(R"("shields":2)"), t.find(R"("shields":1)"));
    EXPECT_LT(t.find(R"("shields":1)"), t.find(R"("shields":0)"));
    EXPECT_TRUE(Traced(R"("event":"death","cause":"Laser")"));
}

// More lasers, and the glow, meeting a pilot in the 0.8 s of dying: still one death.
TEST_F(PlayerManagerTest, ADyingPilotDoesNotDieAgain) {
    Fly();
    PlayerManager& p = Pilot();
    int gameOvers = 0;
    game->OnChangeState.Subscribe([&](GameState s) { gameOvers += s == GameState::GameOver; });
    p.Hit();
    // Still inside the 0.8 s of dying, so the next hits meet a pilot whose death has begun but
    // whose game is not over.
    Seconds(0.3);
    p.Hit();
    p.Hit();
    // This sequence runs on another object, so the pilot's own state has to stop a second death,
    // not the object that runs it.
    game->StartSequence(p.Dying());  // as the laser glow starts it, on its own object
    Seconds(1);
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(p.runEnd.sfxDying->playCount(), 1);
    const std::string t = trace.str();
    size_t deaths = 0;
    // Searching again from one character past each find counts the death events in the trace.
    for (size_t at = t.find(R"("event":"death")"); at != std::string::npos; at = t.find(R"("event":"death")", at + 1))
        ++deaths;
    EXPECT_EQ(deaths, 1u);
}

TEST_F(PlayerManagerTest, AnInvinciblePilotCountsAndTracesEveryHitButNeitherLosesAShieldNorDies) {
    Fly();
    PlayerManager& p = Pilot();
    p.weapons.invincible = true;
    p.SetNumberOfForceField(1);
    for (int i = 0; i < 3; ++i) p.Hit();
    Seconds(2);
    EXPECT_EQ(State(), GameState::Start);
    // Hits are counted even when they do no harm: three hits, and the one shield charge is still
    // there.
    EXPECT_EQ(p.weapons.hitsTaken, 3);
    EXPECT_EQ(p.NumberOfForceField(), 1);
    EXPECT_TRUE(Traced(R"("event":"hit","hits":3,"invincible":true)"));
    EXPECT_FALSE(Traced(R"("event":"death")"));
}

TEST_F(PlayerManagerTest, GameOverComesPointEightSecondsOfGameTimeAfterAnUnshieldedHit) {
    Fly();
    Pilot().Hit();
    EXPECT_TRUE(Pilot().runEnd.dyingEffect->isPlaying());
    // Game time so far is 0.4 s. The frozen second adds nothing, and 0.35 more makes 0.75, still
    // short of 0.8. The last 0.1 makes 0.85 and ends the game.
    Seconds(0.4);
    context.time.timeScale = 0;  // frozen frames do not count
    Seconds(1);
    context.time.timeScale = 1;
    Seconds(0.35);
    EXPECT_EQ(State(), GameState::Start);
    Seconds(0.1);
    EXPECT_EQ(State(), GameState::GameOver);
    // Game over freezes the game clock, so whatever has to happen after it cannot wait on game
    // time.
    EXPECT_EQ(context.time.timeScale, 0);
    EXPECT_FALSE(Body().isKinematic) << "released again after the game over";
    EXPECT_FALSE(Pilot().runEnd.dyingEffect->isPlaying());
    EXPECT_FALSE(Pilot().HasSequences()) << "game over stops every sequence of the player";
}

TEST_F(PlayerManagerTest, OnlyAScoreAboveTheStoredBestIsANewBest) {
    struct Case {
        bool stored;
        int best, score;
        bool isNew;
    };
    // Without a stored value the best counts as 0, so a score of 0 is no record and 1 is. With 5
    // stored, another 5 is not new: the score must be strictly higher.
    const Case cases[] = {
        {false, 0, 0, false}, {false, 0, 1, true}, {true, 3, 5, true}, {true, 5, 5, false}, {true, 7, 5, false}};
    const std::string key = "HighScore";
    for (const Case& c : cases) {
        // Clears what the previous case saved, so that a case with stored false really starts
        // without the key.
        store->DeleteKey(key);
        if (c.stored) store->SetInt(key, c.best);
        Pilot().scoring.score = c.score;
        // Preset to the opposite of the expected result, so SaveBestScore has to both show and
        // hide the label itself.
        gui->flow.newBestScore->alpha = c.isNew ? 0 : 1;
        EXPECT_EQ(Pilot().IsNewBestScore(), c.isNew) << c.best << " vs " << c.score;
        // The play count runs on across the cases, so the check below compares the difference.
        const int stings = Pilot().scoring.sfxNewBest->playCount();
        Pilot().SaveBestScore();
        EXPECT_EQ(gui->flow.newBestScore->alpha, c.isNew ? 1 : 0);
        EXPECT_EQ(Pilot().scoring.sfxNewBest->playCount() - stings, c.isNew ? 1 : 0) << "the sting of a new best";
        EXPECT_EQ(store->GetInt(key), c.isNew ? c.score : c.best);
        EXPECT_EQ(store->HasKey(key), c.stored || c.isNew) << "an equal score writes nothing";
    }
}

TEST_F(PlayerManagerTest, ScoreAndCrystalEventsCarryTheNewCount) {
    std::vector<int> scores, crystals;
    Pilot().scoring.OnChangeScore.Subscribe([&](int s) { scores.push_back(s); });
    Pilot().scoring.OnChangeYellowCrystals.Subscribe([&](int c) { crystals.push_back(c); });
    Pilot().AddScore();
    Pilot().AddScore(5);
    Pilot().AddYellowCrystals();
    Pilot().AddYellowCrystals();
    // Preparing a new run resets the score and reports it, hence the 0 after 1 and 1 + 5 = 6. The
    // crystal event stays silent, so that list ends at 2.
    Enter(GameState::PrepareStart);
    EXPECT_EQ(scores, (std::vector<int>{1, 6, 0}));
    EXPECT_EQ(crystals, (std::vector<int>{1, 2}));
    EXPECT_EQ(Pilot().scoring.numberOfYellowCrystalsSection, 0) << "reset with the run";
    EXPECT_EQ(Pilot().YellowCrystals(), 2) << "kept until the scene reloads";
    EXPECT_TRUE(Traced(R"("event":"score","score":6)"));
}

TEST_F(PlayerManagerTest, TheRunsYellowCrystalsReachTheStoreCurrencyOnlyAtGameOver) {
    namespace fs = std::filesystem;
    const TempFolder dir("voltrix-pilot");
    std::ostringstream log;
    // The inventory is a singleton, so it is emptied before it is opened on this test's own
    // folder.
    engine::Inventory::ResetForTesting();
    ASSERT_TRUE(engine::Inventory::Instance().Initialize(StoreAssets(), dir / "v.db", log));

    const int before = Pilot().GetNumberYellowCrystals();
    Fly();
    for (int i = 0; i < 3; ++i) Pilot().AddYellowCrystals();
    // Crystals collected in flight stay in the run's own counter; the stored balance moves only
    // when the game over is reached.
    EXPECT_EQ(Pilot().GetNumberYellowCrystals(), before);
    Pilot().Hit();
    Seconds(1);
    ASSERT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(Pilot().GetNumberYellowCrystals(), before + 3);

    // Resets the singleton before dir goes out of scope and takes the database file with it.
    engine::Inventory::ResetForTesting();
}

TEST_F(PlayerManagerTest, TheLaserGlowsMarkStaysAndItsReLaunchLeavesTheMusicAlone) {
    struct Glow : engine::Component {};
    Fly();
    auto& glow = engine::GameObject::Create("LaserGlow").AddComponent<Glow>();
    Pilot().SetKilledBy(EnemyType::LaserGlow);
    Pilot().DisableColliders();
    // There is no Hit here: the glow runs Dying on its own object, so the cause in the trace has
    // to come from SetKilledBy, which must come first.
    glow.StartSequence(Pilot().Dying());
    Seconds(1);
    ASSERT_EQ(State(), GameState::GameOver);
    EXPECT_TRUE(Traced(R"("cause":"LaserGlow")"));

    Pilot().InitializeAttributes();
    EXPECT_EQ(Pilot().KilledBy(), EnemyType::LaserGlow) << "resetting the run does not clear it";

    Enter(GameState::Resume);
    // Silenced by hand so that music heard after the re-launch can only have been started by it.
    audio->Stop();
    gui->StartSequence(Pilot().StartIntroResume());
    Seconds(1);
    EXPECT_FALSE(audio->PlayingMusic());

    // The control case: the same sequence with another killer does start the gameplay music, so
    // the silence above came from the glow's mark.
    Pilot().SetKilledBy(EnemyType::Static);
    gui->StartSequence(Pilot().StartIntroResume());
    Seconds(1);
    EXPECT_EQ(audio->PlayingMusic(), Music::Gameplay);
}

TEST_F(PlayerManagerTest, TheIntroWaitsThenGlidesThePilotUpAndStartsTheRun) {
    const float startY = Pilot().PlayerPosition().y;
    Enter(GameState::PrepareStart);
    EXPECT_EQ(State(), GameState::Intro) << "no head start: the intro";
    EXPECT_EQ(context.time.timeScale, 1);
    // The body is kinematic and without gravity during the intro, so the sequence moves the pilot
    // by position and physics cannot pull it down.
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(Body().useGravity);

    // The two waits end at 0.7 + 1.5 = 2.2 s. At 2.15 the pilot has not moved; at 2.25 the
    // thruster is on.
    Seconds(2.15);  // 0.7 s, then 1.5 s while the platform breaks
    EXPECT_FALSE(Pilot().flight.jetpackActive);
    EXPECT_EQ(Pilot().PlayerPosition().y, startY);
    Seconds(0.1);
    EXPECT_TRUE(Pilot().flight.jetpackActive);
    EXPECT_TRUE(Pilot().flight.sfxThruster->isPlaying());

    // The glide runs from 2.2 to 3.0 s. This check falls at 2.9, still in the intro, and the next
    // at 3.1, when the run has started.
    Seconds(0.65);  // the glide: 0.8 s
    EXPECT_EQ(State(), GameState::Intro);
    EXPECT_GT(Pilot().PlayerPosition().y, startY + 5);
    Seconds(0.2);
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_NEAR(Pilot().PlayerPosition().y, 3, 0.2);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_TRUE(Body().useGravity);
    EXPECT_FALSE(Pilot().flight.jetpackActive);
    EXPECT_EQ(Pilot().flight.sfxThruster->volume, 0) << "the thruster's loop let go";
    EXPECT_EQ(audio->PlayingMusic(), Music::Gameplay);
}

TEST_F(PlayerManagerTest, TheReLaunchGlidesWithCollisionsOffThenReleasesThePilot) {
    Fly();
    // Starts well below the glide's end near y = 3, so the final position shows that the sequence
    // carried the pilot there.
    Pilot().player->transform().SetPosition({0, -12, kPilotDepth});
    gui->StartSequence(Pilot().StartIntroResume());
    // Checked before a frame has run: starting the sequence must itself take the pilot out of
    // physics and collisions, or something could hit it first.
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(Body().detectCollisions);
    EXPECT_TRUE(Pilot().flight.jetpackActive);
    // The glide lasts 0.8 s: at 0.75 the pilot is still held, and at 0.85 it is released.
    Seconds(0.75);
    EXPECT_TRUE(Body().isKinematic);
    Seconds(0.1);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_TRUE(Body().detectCollisions);
    EXPECT_TRUE(Body().useGravity);
    EXPECT_FALSE(Pilot().flight.jetpackActive);
    EXPECT_NEAR(Pilot().PlayerPosition().y, 3, 0.2);
}

TEST_F(PlayerManagerTest, TheThrusterIsOneLoopFadedWithTheThrustAndEveryFlameSwitchesWithIt) {
    PlayerManager& p = Pilot();
    const auto flames = p.flight.thruster->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_GE(flames.size(), 2u) << "the flame and its sparks";
    for (auto* f : flames) EXPECT_FALSE(f->emission.enabled);
    // EnableThruster may be called every frame while the thumb is down, so ten calls must start
    // the loop once.
    for (int i = 0; i < 10; ++i) {
        p.EnableThruster();
        Frame();
    }
    EXPECT_EQ(p.flight.sfxThruster->playCount(), 1);
    EXPECT_EQ(p.flight.sfxThruster->volume, p.flight.thrusterVolume);
    for (auto* f : flames) EXPECT_TRUE(f->emission.enabled);
    EXPECT_GT(p.flight.thruster->particleCount(), 0);

    for (bool withEnd : {false, true}) {
        p.DisableThruster(withEnd);
        // Letting go mutes the loop instead of stopping it, with either value of withEnd. The next
        // thrust restores the volume, so the play count stays at 1.
        EXPECT_TRUE(p.flight.sfxThruster->isPlaying()) << "the loop runs on, silent";
        EXPECT_EQ(p.flight.sfxThruster->volume, 0);
        p.EnableThruster();
        EXPECT_EQ(p.flight.sfxThruster->volume, p.flight.thrusterVolume);
    }
    EXPECT_EQ(p.flight.sfxThruster->playCount(), 1) << "taps start nothing";
    // The loop above leaves the thruster on, so this call is what switches the flames off.
    p.DisableThruster(true);
    for (auto* f : flames) EXPECT_FALSE(f->emission.enabled);
}

TEST_F(PlayerManagerTest, ADyingPilotsThrusterIsNotHeard) {
    PlayerManager& p = Pilot();
    Fly();
    p.EnableThruster();
    p.Hit();
    ASSERT_TRUE(p.runEnd.dying);
    EXPECT_EQ(p.flight.sfxThruster->volume, 0);
    // Thrust asked for after the hit still sets jetpackActive, but the volume stays 0 because the
    // pilot is already dying.
    p.EnableThruster();
    EXPECT_TRUE(p.flight.jetpackActive) << "the thrust itself is as before";
    EXPECT_EQ(p.flight.sfxThruster->volume, 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// The tests drive an EnvironmentManager one fixed frame at a time over bare objects that stand for
// the shaft's pieces. SetUp wires the objects into the manager, Enter puts the game in a state,
// and Frames or Seconds lets time pass; each test then compares positions, speeds or play counts
// with what it read before. The manager needs one frame to set its speeds, so a test runs that
// frame before it enters a state. The head start's easing and the platform's fall are sequences,
// which the tests start on the manager or on a separate Host to show on whose object they depend.
constexpr float kFrame = 1.0f / 60.0f;

// Another object that starts the manager's sequences, as the player's do.
struct Host : engine::Component {};

// The manager with one object per scrolled piece, the platform with its sounds, smoke and
// animation, the glow, and the managers it calls.
class EnvironmentManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The batch stays open until SetUp returns, so it spans the creation of every object and
        // the filling of the manager's fields.
        engine::SceneManager::Batch batch;
        game = &GameObject::Create("GameManager").AddComponent<GameManager>();
        GameObject::Create("AudioManager").AddComponent<AudioManager>();
        camera = &GameObject::Create("CameraManager").AddComponent<CameraManager>();
        env = &GameObject::Create("EnvironmentManager").AddComponent<EnvironmentManager>();
        for (int i = 0; i < 6; ++i) images[i] = &Piece("Background" + std::to_string(i));
        env->backgroundImage1 = images[0];
        env->backgroundImage2 = images[1];
        env->backgroundImage3 = images[2];
        env->backgroundImage4 = images[3];
        env->backgroundImage5 = images[4];
        env->backgroundImage6 = images[5];
        env->frontStructure1 = &Piece("Front1");
        env->frontStructure2 = &Piece("Front2");
        env->middleStructure1 = &Piece("Middle1");
        env->middleStructure2 = &Piece("Middle2");
        env->backStructure1 = &Piece("Back");
        env->score = &Piece("Score");

        auto& platform = Piece("Platform");
        // The platform starts below the origin; the fall is later measured from a height read
        // during the test, not from this number.
        platform.transform().SetPosition({0, -10.5f, -40});
        env->basePlatform = &platform;
        env->animator = &platform.AddComponent<engine::Animator>();
        env->animator->AddState("Idle");
        env->animator->AddState("Breaking");
        // Without this transition the animator has no way out of Idle, and the platform test could
        // not find it in Breaking once the rumble starts.
        env->animator->AddTransition("Idle", "Breaking", "Breaking");
        env->sfxRumble = &GameObject::Create("Rumble", platform).AddComponent<engine::AudioSource>();
        env->sfxExplosion = &GameObject::Create("Explosion", platform).AddComponent<engine::AudioSource>();
        for (auto*& s : smoke) s = &GameObject::Create("Smoke", platform).AddComponent<engine::ParticleSystem>();
        env->smokeEffect1 = smoke[0];
        env->smokeEffect2 = smoke[1];
        env->smokeEffect3 = smoke[2];
        env->smokeEffect4 = smoke[3];
        env->laserGlow = &Piece("LaserGlow");
        // The glow starts switched off, so finding it on later proves that the fall did it.
        env->laserGlow->SetActive(false);
    }
    GameObject& Piece(const std::string& name) { return GameObject::Create(name); }
    float Y(const GameObject* o) const { return o->transform().position().y; }
    void Enter(GameState s) { game->SetCurrentGameState(s); }
    // Half a frame is added before the cut to a whole number, so a product that lands just under
    // an integer does not lose a frame: 0.45 s gives 27.5 and runs 27 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    GameManager* game = nullptr;
    CameraManager* camera = nullptr;
    EnvironmentManager* env = nullptr;
    std::array<GameObject*, 6> images{};
    std::array<engine::ParticleSystem*, 4> smoke{};
};

TEST_F(EnvironmentManagerTest, EverythingScrollsDownOnlyWhileStartingOrPlaying) {
    Frames(1);  // Start: the speeds are set, the game is in the main menu
    struct Case {
        GameState state;
        bool scrolls;
    };
    const Case cases[] = {
        {GameState::MainMenu, false}, {GameState::Tutorial, false}, {GameState::PrepareStart, true},
        {GameState::Intro, false},    {GameState::Start, true},     {GameState::Ready, false},
        {GameState::Resume, true},
    };
    for (const Case& c : cases) {
        // The cases share one scene and follow one another, so each also checks that scrolling
        // stops or resumes after the state before it. Positions are read after the state is set,
        // which leaves exactly one frame to measure.
        Enter(c.state);
        const float image = Y(images[5]), front = Y(env->frontStructure2), middle = Y(env->middleStructure1);
        const float back = Y(env->backStructure1), score = Y(env->score);
        Frames(1);
        // The distance expected is speed times this factor: in a scrolling state the front moves
        // -3 / 60 = -0.05 and the markers -8 / 60, about -0.133; in any other state the factor is
        // 0 and nothing may move.
        const float k = c.scrolls ? kFrame : 0;
        SCOPED_TRACE(std::string(GameStateName(c.state)));
        // The images move by minus their (positive) speed, everything else by its own.
        EXPECT_NEAR(Y(images[5]) - image, -0.09f * k, 1e-6);
        EXPECT_NEAR(Y(env->frontStructure2) - front, -3 * k, 1e-5);
        EXPECT_NEAR(Y(env->middleStructure1) - middle, -2 * k, 1e-5);
        EXPECT_NEAR(Y(env->backStructure1) - back, -1 * k, 1e-5);
        EXPECT_NEAR(Y(env->score) - score, -8 * k, 1e-5);
    }
}

TEST_F(EnvironmentManagerTest, APieceTurnedOnItsSideScrollsAlongItsOwnAxis) {
    // A quarter turn about z separates the piece's own axes from the world's: a speed of -3 along
    // its up becomes +0.05 on the world's x in one frame.
    env->frontStructure1->transform().SetRotation(engine::Quat::Euler(0, 0, 90));
    Frames(1);
    Enter(GameState::Start);
    Frames(1);
    // Its own up is the world's -x.
    EXPECT_NEAR(env->frontStructure1->transform().position().x, 3 * kFrame, 1e-5);
    EXPECT_NEAR(Y(env->frontStructure1), 0, 1e-5);
}

TEST_F(EnvironmentManagerTest, TheHeadStartStopsTheMarkersAndSpeedsTheStructuresUpThenEasesThemBack) {
    Frames(1);
    Enter(GameState::PrepareStart);
    // PrepareStart is a scrolling state, so the markers stand still below only because their own
    // speed was stopped.
    env->ScoreSpeedStopped();
    const float score = Y(env->score);
    env->AcelerateBackground();
    // Each structure speed is 40 times its default: -3, -2 and -1 become -120, -80 and -40. The
    // background images keep their speed.
    EXPECT_FLOAT_EQ(env->frontStructureSpeed, -120);
    EXPECT_FLOAT_EQ(env->middleStructureSpeed, -80);
    EXPECT_FLOAT_EQ(env->backStructureSpeed, -40);
    EXPECT_FLOAT_EQ(env->backgroundSpeed, 0.09f);
    const float front = Y(env->frontStructure1);
    Frames(1);
    EXPECT_NEAR(Y(env->frontStructure1) - front, -120 * kFrame, 1e-3);
    EXPECT_FLOAT_EQ(Y(env->score), score);

    // The head start's last step, on another object, as the player's sequence does it.
    auto& caller = GameObject::Create("Caller").AddComponent<Host>();
    // The sequence belongs to the caller's object though it changes the manager's speeds; the
    // handle tells when the easing has ended.
    auto handle = caller.StartSequence(env->NormalizeBackground());
    // The markers return to -8 at once, while the structures are still easing.
    env->ScoreSpeedDefault();
    Enter(GameState::Start);
    EXPECT_FLOAT_EQ(env->scoreSpeed, -8);
    Seconds(2);
    EXPECT_NEAR(env->frontStructureSpeed, -3, 0.05) << "all but there after two seconds";
    EXPECT_TRUE(handle.Running());
    // Together with the two seconds before, this reaches 5.4 s, and the next wait 5.6 s, so the
    // end of the easing is held between the two.
    Seconds(3.4);
    EXPECT_TRUE(handle.Running()) << "the easing lasts about 5.5 s";
    Seconds(0.2);
    EXPECT_FALSE(handle.Running());
    // The easing closes in on the default speeds, so they are compared within a small tolerance
    // and not for equality.
    EXPECT_NEAR(env->frontStructureSpeed, -3, 1e-3);
    EXPECT_NEAR(env->middleStructureSpeed, -2, 1e-3);
    EXPECT_NEAR(env->backStructureSpeed, -1, 1e-3);
}

TEST_F(EnvironmentManagerTest, ThePlatformSmokesRumblesCracksExplodesSlidesAwayAndSwitchesTheGlowOn) {
    Frames(1);
    Enter(GameState::Intro);
    auto& player = GameObject::Create("Player").AddComponent<Host>();
    player.StartSequence(env->BasePlatformFall(0.2f));
    // No frame has run since the sequence was started, so the smoke has to begin in its first
    // step, before any wait.
    for (auto* s : smoke) EXPECT_TRUE(s->isPlaying());

    // Each stage is checked on both sides of its moment: the rumble is silent at 0.45 s and has
    // played once by 0.55 s. A changed delay in the fall shows up as a failure in one of these
    // pairs.
    Seconds(0.45);
    EXPECT_EQ(env->sfxRumble->playCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(env->sfxRumble->playCount(), 1);
    EXPECT_FLOAT_EQ(camera->shakeAmount, 0.3f);
    // The shake runs down as frames pass, so only a lower bound is checked here, while its
    // strength is exact.
    EXPECT_GT(camera->shake, 0.9f);
    EXPECT_EQ(env->animator->CurrentStateName(), "Breaking");

    Seconds(1.0);
    EXPECT_EQ(env->sfxExplosion->playCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(env->sfxExplosion->playCount(), 1);
    EXPECT_FLOAT_EQ(camera->shakeAmount, 1.5f);
    // Read just after the explosion, so the drop measured below is the slide alone.
    const float before = Y(env->basePlatform);

    Seconds(0.6);
    EXPECT_FALSE(env->laserGlow->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(env->laserGlow->activeSelf());
    // The slide runs on the manager: ending the caller's sequences does not hold it up.
    player.StopAllSequences();
    Seconds(0.5);
    EXPECT_LT(Y(env->basePlatform), before - 1);
    EXPECT_TRUE(env->basePlatform->activeSelf());
    Seconds(0.45);  // 3.25 s
    EXPECT_TRUE(env->basePlatform->activeSelf());
    // Six more frames take the platform from active to switched off, which pins the end of the
    // slide to a tenth of a second.
    Seconds(0.1);
    EXPECT_FALSE(env->basePlatform->activeSelf());
    // Nothing scrolled meanwhile: the intro holds the world still.
    EXPECT_FLOAT_EQ(Y(env->score), 0);
}

TEST_F(EnvironmentManagerTest, AGameOverFreezesTheFallWhereItIs) {
    Frames(1);
    Enter(GameState::Intro);
    env->StartSequence(env->BasePlatformFall(0.2f));
    // At one second the rumble is past, but the explosion, due about 1.6 s in, and the glow, due
    // about 2.3 s in, are still to come.
    Seconds(1);
    Enter(GameState::GameOver);  // time scale 0
    // Five seconds of frames would carry the fall well past both moments if its waits did not
    // follow the scaled time.
    Seconds(5);
    EXPECT_FALSE(env->laserGlow->activeSelf());
    EXPECT_EQ(env->sfxExplosion->playCount(), 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/PersistenceHelper.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/GUIManager.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

using engine::GameObject;

namespace {

// Checks the time scale of each game state, the order of nested state broadcasts, the way into the
// main menu, the first-run defaults and the pause sent by the application. The state tests keep
// preferences in memory, while the tests of interrupted or unreadable defaults use a database file
// on a disk that can be made to fail. PersistenceHelper works on one store set from outside, so a
// fixture sets it before anything is saved and clears it before the store is freed.
class GameManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = engine::Preferences::OpenInMemory();
        PersistenceHelper::UseStore(store.get());
    }
    void TearDown() override {
        // The store stays set while the engine is torn down and is detached afterwards; the
        // fixture frees it later still, so the helper is not left with a dangling pointer.
        EngineFixture::TearDown();
        PersistenceHelper::UseStore(nullptr);
    }
    // The first-run defaults are in the store when this returns, but MainMenu is entered only in
    // the next frame, so a test can subscribe to the state change in between.
    GameManager& MakeGame() {
        engine::SceneManager::Batch batch;
        auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
        GameObject::Create("GUIManager").AddComponent<GUIManager>();
        GameObject::Create("AudioManager").AddComponent<AudioManager>();
        return gm;
    }
    std::unique_ptr<engine::Preferences> store;
};

TEST_F(GameManagerTest, EachStateSetsTheTimeScaleItOwns) {
    struct Case {
        GameState state;
        float before, after;
    };
    // Tutorial and Intro start from 0.5 and 0.4, values that no state sets, which shows they leave
    // the scale alone. The rows that change it start from the opposite value, such as 1 before
    // Paused.
    const Case cases[] = {
        {GameState::MainMenu, 0, 1},    {GameState::Tutorial, 0.5f, 0.5f}, {GameState::PrepareStart, 0, 0},
        {GameState::Intro, 0.4f, 0.4f}, {GameState::Start, 0, 1},          {GameState::Paused, 1, 0},
        {GameState::Resume, 0, 1},      {GameState::Continue, 1, 0},       {GameState::Ready, 0, 0},
        {GameState::GameOver, 1, 0},
    };
    GameManager& gm = MakeGame();
    for (const Case& c : cases) {
        // Set anew for each row, so a result cannot be left over from the state before.
        context.time.timeScale = c.before;
        gm.SetCurrentGameState(c.state);
        EXPECT_EQ(context.time.timeScale, c.after) << GameStateName(c.state);
    }
}

TEST_F(GameManagerTest, ReadyAfterPausedStaysFrozenUntilResume) {
    GameManager& gm = MakeGame();
    gm.SetCurrentGameState(GameState::Start);
    gm.SetCurrentGameState(GameState::Paused);
    gm.SetCurrentGameState(GameState::Ready);
    EXPECT_EQ(context.time.timeScale, 0);
    gm.SetCurrentGameState(GameState::Resume);
    EXPECT_EQ(context.time.timeScale, 1);
}

TEST_F(GameManagerTest, AChangeInsideTheBroadcastCompletesBeforeTheOuterOneGoesOn) {
    GameManager& gm = MakeGame();
    std::vector<std::string> seen;
    gm.OnChangeState.Subscribe([&](GameState s) { seen.push_back("first:" + std::string(GameStateName(s))); });
    gm.OnChangeState.Subscribe([&](GameState s) {
        seen.push_back("player:" + std::string(GameStateName(s)));
        // The second of three listeners changes the state while the outer broadcast is still under
        // way.
        if (s == GameState::PrepareStart) gm.SetCurrentGameState(GameState::Intro);
    });
    gm.OnChangeState.Subscribe([&](GameState s) {
        seen.push_back("last:" + std::string(GameStateName(s)) + "/" +
                       std::string(GameStateName(gm.CurrentGameState())));
    });
    gm.SetCurrentGameState(GameState::PrepareStart);
    // Intro reaches all three listeners before the third hears of PrepareStart. By then the
    // current state is already Intro, so a listener must not assume that its argument equals
    // CurrentGameState().
    EXPECT_EQ(seen, (std::vector<std::string>{"first:PrepareStart", "player:PrepareStart", "first:Intro",
                                              "player:Intro", "last:Intro/Intro", "last:PrepareStart/Intro"}));
}

TEST_F(GameManagerTest, EntersMainMenuBeforeTheFirstFrameAndMovesToUnpaused) {
    GameManager& gm = MakeGame();
    AudioManager::Instance()->TransitionTo(AudioSnapshot::Paused);
    std::vector<GameState> seen;
    gm.OnChangeState.Subscribe([&](GameState s) { seen.push_back(s); });
    // A frozen clock must not keep the manager from starting, and MainMenu has to set the scale
    // back to 1.
    context.time.timeScale = 0;
    Frames(1);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::MainMenu}));
    EXPECT_EQ(context.time.timeScale, 1);
    EXPECT_EQ(AudioManager::Instance()->CurrentSnapshot(), AudioSnapshot::Unpaused);
}

TEST_F(GameManagerTest, FirstRunDefaultsAreWrittenOnceAndAgainWhenTheirMarkerIsDeleted) {
    MakeGame();
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::FirstGameExecution));
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));
    EXPECT_TRUE(PersistenceHelper::Exists(DataKey::EquippedBarTutorial));

    // The marker is stored as false, not removed: its existence is what blocks the defaults, not
    // its value.
    PersistenceHelper::Save(DataKey::FirstGameExecution, false);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, false);
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    GameManager::InitializeOnFirstExecution();
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::GameplayTutorial));

    PersistenceHelper::Remove(DataKey::FirstGameExecution);
    GameManager::InitializeOnFirstExecution();
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    // With the marker gone, the defaults overwrite what the player had saved, so true becomes
    // false again.
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::GameplayTutorial));
}

// The first-run defaults on a real file, on a disk that fails on demand.
class FirstRunDefaultsTest : public ::testing::Test {
protected:
    void TearDown() override { PersistenceHelper::UseStore(nullptr); }
    // The caller owns the store and the helper gets only a raw pointer, so the result must be kept
    // for as long as preferences are used.
    std::unique_ptr<engine::Preferences> Open() {
        auto store = engine::Preferences::Open(dir / "voltrix.db", log);
        PersistenceHelper::UseStore(store.get());
        return store;
    }
    // The keys that must appear together, the marker first. A new first-run default has to be
    // added here to be covered.
    static constexpr DataKey kDefaults[] = {
        DataKey::FirstGameExecution,  DataKey::MusicConfigEnabled,
        DataKey::SFXConfigEnabled,    DataKey::GameplayTutorial,
        DataKey::SpaceStoreTutorial,  DataKey::HowToBuyTutorial,
        DataKey::HowToEquipTutorial,  DataKey::HowToGetYellowCrystalTutorial,
        DataKey::EffectStore,         DataKey::FirstEquippedItem,
        DataKey::EquippedBarTutorial,
    };
    TempFolder dir{"voltrix-first-run"};
    std::ostringstream log;
};

TEST_F(FirstRunDefaultsTest, AnUnreadableMarkerResetsNothing) {
    // Declared before the store, so it is destroyed after it and is in place for all of the
    // store's disk access.
    FaultyDisk disk;
    auto store = Open();
    GameManager::InitializeOnFirstExecution();
    // Both values differ from their defaults, so a reset would show.
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, false);
    // Another connection's write makes the store read from the disk again.
    {
        sqlite3* other = nullptr;
        sqlite3_open((dir / "voltrix.db").c_str(), &other);
        sqlite3_exec(other, "INSERT INTO preferences VALUES('other', 1, 1)", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    // Reads fail during this one call. A marker that cannot be read must not be taken for a
    // missing one, or the player's settings would be overwritten.
    disk.failReads = true;
    GameManager::InitializeOnFirstExecution();
    disk.failReads = false;
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::GameplayTutorial));
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
}

// A kill after any number of writes: the next start finds all eleven defaults or none (and then
// writes them), never the marker without the audio flags, which would read as off for good.
TEST_F(FirstRunDefaultsTest, AKillPartWayLeavesAllOrNone) {
    // Allows 0 writes, then 1, then 2, and so on, until a run gets far enough to leave the marker
    // behind.
    for (long allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            FaultyDisk disk;
            auto store = Open();
            // Set after opening, so writes made while opening the database do not use up the
            // allowance.
            disk.writesLeft = allowed;
            GameManager::InitializeOnFirstExecution();
            // Detached before the block ends and frees the store. The second Open then reads the
            // file as a new start would.
            PersistenceHelper::UseStore(nullptr);
        }
        auto store = Open();
        const bool marked = PersistenceHelper::Exists(DataKey::FirstGameExecution);
        for (DataKey key : kDefaults) EXPECT_EQ(PersistenceHelper::Exists(key), marked) << DataKeyName(key);
        if (marked) break;
        // Ends the test with a failure if the defaults are never completed, instead of looping for
        // ever.
        ASSERT_LT(allowed, 400);
    }
}

TEST_F(GameManagerTest, ApplicationPausePausesOnlyWhilePlaying) {
    GameManager& gm = MakeGame();
    // Lets the manager enter MainMenu first; otherwise that change would come later and replace
    // the states set below.
    Frames(1);
    for (GameState s : {GameState::MainMenu, GameState::Paused, GameState::GameOver}) {
        gm.SetCurrentGameState(s);
        loop.ApplicationPause(true);
        EXPECT_EQ(gm.CurrentGameState(), s);
    }
    gm.SetCurrentGameState(GameState::Resume);
    loop.ApplicationPause(true);
    EXPECT_EQ(gm.CurrentGameState(), GameState::Paused);
    EXPECT_EQ(context.time.timeScale, 0);
    // Coming back to the application does not resume the run; the player has to.
    loop.ApplicationPause(false);
    EXPECT_EQ(gm.CurrentGameState(), GameState::Paused);
}

TEST_F(GameManagerTest, InstanceIsEmptyWithoutAManagerAndFindsTheNewOneAfterAReload) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // Asked twice to show that a failed lookup is repeatable; the check after the scene load shows
    // that it is not remembered either.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    engine::SceneManager::RegisterScene(
        1, "game", [](engine::Scene&) { GameObject::Create("GameManager").AddComponent<GameManager>(); });
    engine::SceneManager::LoadScene(1);
    Frames(1);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene(1);
    Frames(1);
    GameManager* second = GameManager::Instance();
    ASSERT_NE(second, nullptr);
    // Compared with the scene's own object, not with the first pointer: a new manager may be
    // allocated at the old address, so inequality would prove nothing.
    EXPECT_EQ(second, engine::SceneManager::FindObjectOfType<GameManager>());
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Game.h"
#include "app/ReplayWatch.h"
#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/inventory/Inventory.h"
#include "game/player/PlayerManager.h"
#include "game/replay/ReplayShelf.h"
#include "game/store/StoreAssets.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace {

// Plays whole games, loads the replay each leaves on the shelf in the data folder, and plays that
// again to see that it ends the same way. Each RunCase drives one such run: Play makes it and
// stores its score, Kept loads the file, and WatchHeadless replays it so that score, game-over
// frame and traced events can be compared. Two further tests cover a second run in the same
// process and the --watch command line. Play must come before Kept, as the shelf is read from what
// the finished game wrote.
struct RunCase {
    const char* name;
    double minutes;  // of play, after which the player leaves through the pause menu
    bool powerups;   // a double shot, a mega shield and a fast start equipped
    bool invincible;
};

// GoogleTest finds this overload by its name and signature and prints the case's name instead of
// the struct's bytes.
void PrintTo(const RunCase& run, std::ostream* out) { *out << run.name; }

class ReplayTest : public HeadlessRunFixture, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;
        options.autopilot = true;
        options.seed = 29;
        options.tracePath = (dir / "played.jsonl").string();
    }

    // Fills the data folder's database before a Game is built on that folder. The inventory is one
    // shared instance, so it is closed again at the end rather than left open on this set-up.
    static void EquipPowerups(const std::filesystem::path& dataDir) {
        engine::Inventory& inventory = engine::Inventory::Instance();
        std::ostringstream quiet;
        inventory.Initialize(StoreAssets(), dataDir / "voltrix.db", quiet);
        for (const std::string& item :
             {StoreAssets::DOUBLE_SHOT_ID, StoreAssets::MEGA_SHIELD_ID, StoreAssets::FAST_START_ID})
            inventory.Give(item, 2);
        for (const std::string& equip :
             {StoreAssets::DOUBLE_SHOT_EQUIP_ID, StoreAssets::MEGA_SHIELD_EQUIP_ID, StoreAssets::FAST_START_EQUIP_ID}) {
            inventory.Give(equip, 1);
            inventory.Equip(equip);
        }
        engine::Inventory::Close();
    }

    // Plays the run with irregular frame lengths drawn from a seeded source, as a machine of
    // uneven speed would; the player leaves after `minutes` of play unless the run ended.
    void Play(const RunCase& run) {
        options.invincible = run.invincible;
        if (run.powerups) EquipPowerups(dir);
        voltrix::Game game(options, log);
        // The lengths have their own fixed seed, apart from the game's, so the uneven frames are
        // the same on each test run. They lie between about 4.2 ms and 50 ms.
        engine::Random lengths(7);
        auto frame = [&] {
            const float dt = lengths.Range(1.0f / 240, 1.0f / 20);
            game.Frame(dt, dt);
        };
        // The condition is asked before each frame and once more after the last, so one met by the
        // final allowed frame still counts.
        auto until = [&](auto done, int maxFrames) {
            for (int i = 0; i < maxFrames && !done(); ++i) frame();
            return done();
        };
        ASSERT_TRUE(until([] { return IsPlaying(State()); }, 2000));
        const double start = game.context().time.time;
        const auto over = [] { return State() == GameState::GameOver; };
        // The result is dropped on purpose, since a run may end by itself or by the clock. Frames
        // average about 27 ms, so ten minutes take some 22,000 of them, well inside the limit.
        until([&] { return over() || game.context().time.time - start >= run.minutes * 60; }, 200'000);
        if (!over()) {
            // The driver gets the same frame function, so the frames it steps while leaving
            // through the menu are uneven too.
            UiDriver ui(frame);
            ui.Press(engine::Key::Back);
            ASSERT_TRUE(ui.Tap("PauseMenuButton"));
        }
        ASSERT_TRUE(until(over, 2000));
        // Read while the game still exists; it is destroyed when this method returns.
        playedScore = PlayerManager::Instance()->Score();
    }

    // The one kept run.
    Replay Kept() {
        // A missing or unreadable run fails the test without stopping it: the caller then gets a
        // default Replay, so front() is never called on an empty list.
        std::vector<ReplayShelf::Entry> kept = ReplayShelf(ReplayShelf::FolderIn(dir)).Best();
        EXPECT_EQ(kept.size(), 1u);
        std::string problem;
        std::optional<Replay> replay = kept.empty() ? std::nullopt : replayfile::Load(kept.front().file, problem);
        EXPECT_TRUE(replay) << problem;
        return replay.value_or(Replay{});
    }

    // The game's events from the opening of the run's scene on; what the machine, the network
    // or the data folder's history decide is left out.
    static std::vector<std::string> GameEvents(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> events;
        bool opened = false;
        for (std::string line; std::getline(in, line);) {
            // Once the first MainMenu line is seen this stays true, so later lines count whatever
            // their state.
            opened = opened || line.find(R"("event":"state","state":"MainMenu")") != std::string::npos;
            bool outside = false;
            for (const char* kind : {"frame_phases", "resources", "online", "configuration", "store_prices",
                                     "analytics_write", "analytics_send", "login", "memory"})
                outside = outside || line.find(std::string(R"("event":")") + kind + '"') != std::string::npos;
            if (opened && !outside) events.push_back(line);
        }
        return events;
    }

    int playedScore = 0;
};

TEST_P(ReplayTest, AKeptRunPlaysAgainToTheSameScoreGameOverFrameAndEvents) {
    const RunCase run = GetParam();
    Play(run);
    // A failed ASSERT inside Play leaves only Play, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    const Replay replay = Kept();
    EXPECT_EQ(replay.summary.score, playedScore);
    // The recording ends with the game-over frame: one frame more or fewer would break this
    // equality.
    EXPECT_EQ(replay.summary.gameOverFrame, replay.frames.size());
    EXPECT_EQ(replay.summary.powerups.empty(), !run.powerups);
    EXPECT_LT(replayfile::Encode(replay).size(), 200u * 1024);

    // Fresh options, with only the trace path set: the fixture's seed, autopilot and invincibility
    // are not passed on, so whatever the run needs of them has to come from the replay.
    voltrix::GameOptions watching;
    watching.tracePath = (dir / "watched.jsonl").string();
    const voltrix::WatchResult watched = voltrix::WatchHeadless(replay, watching, log);
    EXPECT_EQ(watched.score, playedScore);
    EXPECT_EQ(watched.gameOverFrame, replay.summary.gameOverFrame);
    const std::vector<std::string> played = GameEvents(options.tracePath);
    // Guards the next comparison, which two empty or nearly empty lists would also pass.
    EXPECT_GT(played.size(), 100u);
    EXPECT_EQ(GameEvents(watching.tracePath), played);
}

INSTANTIATE_TEST_SUITE_P(Runs, ReplayTest,
                         ::testing::Values(RunCase{"OneMinute", 1, false, false},
                                           RunCase{"OneMinuteWithPowerups", 1, true, false},
                                           RunCase{"UntilTheLasersWin", 10, false, false},
                                           RunCase{"TenMinutes", 10, false, true},
                                           RunCase{"TenMinutesWithPowerups", 10, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's demo plays game after game in one process, each scene opened over the last.
TEST_F(ReplayTest, TheSecondRunOfAProcessPlaysAgainToo) {
    options.tracePath.clear();
    int second = 0;
    {
        voltrix::Game game(options, log);
        const auto over = [] { return State() == GameState::GameOver; };
        ASSERT_TRUE(game.RunUntil(over, 60 * 600));
        // The first game over has to be left before waiting for the next; otherwise the second
        // wait would end at once, with the first run's score.
        ASSERT_TRUE(game.RunUntil([&] { return !over(); }, 60 * 20));
        ASSERT_TRUE(game.RunUntil(over, 60 * 600));
        second = PlayerManager::Instance()->Score();
    }
    std::vector<ReplayShelf::Entry> kept = ReplayShelf(ReplayShelf::FolderIn(dir)).Best();
    ASSERT_EQ(kept.size(), 2u);
    // Best does not list runs by when they were played, so the second is picked out by its score.
    // Should both runs score the same, either one meets the check below.
    const auto run = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.summary.score == second; });
    ASSERT_NE(run, kept.end());
    std::string problem;
    const std::optional<Replay> replay = replayfile::Load(run->file, problem);
    ASSERT_TRUE(replay) << problem;
    EXPECT_EQ(voltrix::WatchHeadless(*replay, {}, log).score, second);
}

TEST_F(ReplayTest, WatchOnTheCommandLinePrintsTheScoreAndRefusesWhatItCannotPlay) {
    // A plain TEST_F has no parameter, so the run is spelled out here instead of taken from
    // GetParam.
    Play({"OneMinute", 1, false, false});
    if (HasFatalFailure()) return;
    const Replay replay = Kept();
    // Each file is saved from a changed copy, so one case's change cannot leak into the next.
    const auto file = [&](const std::string& name, auto change) {
        Replay changed = replay;
        change(changed);
        std::string problem;
        EXPECT_TRUE(replayfile::Save(changed, dir / name, problem)) << problem;
        return (dir / name).string();
    };
    std::ofstream(dir / "not-a-replay.vxr") << "{\"frame\":1}\n";
    struct WatchCase {
        std::string file;
        int exitCode;
        std::string says;
    };
    // Only the untouched copy succeeds. Raising the stored score by one leaves a replay that still
    // loads but whose playing no longer agrees with its summary.
    const std::vector<WatchCase> cases = {
        {file("same.vxr", [](Replay&) {}), 0, "score " + std::to_string(playedScore) + "\n"},
        {file("other-score.vxr", [](Replay& r) { ++r.summary.score; }), 1, "when played"},
        {file("other-version.vxr", [](Replay& r) { r.summary.version = "voltrix 0.0.1~other"; }), 1,
         "played by voltrix 0.0.1~other"},
        {(dir / "not-a-replay.vxr").string(), 1, "is not a replay"},
        {(dir / "missing.vxr").string(), 1, "cannot be found"},
    };
    for (const WatchCase& c : cases) {
        std::vector<std::string> args{"voltrix", "--watch", c.file};
        // These pointers lead into the strings of args, which must not grow or go away until
        // RunApp returns.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = voltrix::RunApp(static_cast<int>(argv.size()), argv.data());
        // Both streams are joined, so a case need not say which of them carries its text. Taking
        // them also ends the capture before the next case starts one.
        const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.exitCode) << c.file << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.file << ": " << said;
    }
}

}  // namespace

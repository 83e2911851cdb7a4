// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/games/LocalGamesService.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/services/OnlineServices.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/ConfigurationManager.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the games service and answers at once: each callback runs before the call returns,
// so tests can check the outcome on the next line without running frames.
class FakeGamesService : public engine::GamesService {
public:
    bool signInSucceeds = true;
    bool authenticated = false;
    std::vector<std::pair<long, std::string>> reports;
    std::vector<std::string> boardsShown;

    void Authenticate(std::function<void(bool)> done) override {
        // The state is set before the callback, which may ask IsAuthenticated. A failed sign-in
        // also clears an earlier success, so a test can sign the player out again by logging in
        // with signInSucceeds off.
        authenticated = signInSucceeds;
        done(signInSucceeds);
    }
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(long score, const std::string& id, std::function<void(bool)> done) override {
        reports.emplace_back(score, id);
        done(true);
    }
    void ShowLeaderboard(const std::string& id) override { boardsShown.push_back(id); }
};

// Routes the trace and the saved values into memory, so tests can read both back without touching
// the disk.
class GamesServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base goes first, because the trace takes its time from the context the base class
        // prepares.
        EngineFixture::SetUp();
        GameTrace::UseStream(&trace, context.time);
        PersistenceHelper::UseStore(store.get());
        online.games = games;
        context.Attach(online);
    }
    void TearDown() override {
        // The trace and the persistence helper were given pointers to members of this fixture.
        // Both are released here, before those members are destroyed, or a later test could write
        // through a dangling pointer.
        GameTrace::Close();
        PersistenceHelper::UseStore(nullptr);
        EngineFixture::TearDown();
    }
    bool Traced(const std::string& event) const {
        // The closing quote is part of the search text, so an event whose name merely begins with
        // the wanted one does not match.
        return trace.str().find("\"event\":\"" + event + "\"") != std::string::npos;
    }
    // Shared with the services, so a test can change signInSucceeds after attaching and the
    // manager meets the new value at its next login.
    std::shared_ptr<FakeGamesService> games = std::make_shared<FakeGamesService>();
    std::unique_ptr<engine::Preferences> store = engine::Preferences::OpenInMemory();
    std::ostringstream trace;
    OnlineServices online;
};

TEST_F(GamesServiceTest, SignsInBeforeTheFirstFrameAndShowsTheBoardOnlyAfterASuccessfulLoginThatAskedForIt) {
    auto& manager = engine::GameObject::Create("Games").AddComponent<PlayGameServicesManager>();
    Frames(1);
    EXPECT_TRUE(games->authenticated);
    EXPECT_FALSE(Traced("leaderboard")) << "Login(false) at the start";

    // Login(true) asks for the board in both calls below and only the sign-in result differs,
    // which ties the board to success.
    games->signInSucceeds = false;
    manager.Login(true);
    EXPECT_FALSE(Traced("leaderboard"));
    games->signInSucceeds = true;
    manager.Login(true);
    EXPECT_TRUE(Traced("leaderboard"));
    // Exactly one entry: neither the login at the start nor the failed one opened the board.
    EXPECT_EQ(games->boardsShown, std::vector<std::string>{"highscore"}) << "the service shows it";
}

TEST_F(GamesServiceTest, ScoresAreReportedToTheHighScoreBoardOnlyWhileSignedIn) {
    games->signInSucceeds = false;
    auto& manager = engine::GameObject::Create("Games").AddComponent<PlayGameServicesManager>();
    Frames(1);
    manager.SaveScore(12);
    EXPECT_TRUE(games->reports.empty());
    games->signInSucceeds = true;
    manager.Login(false);
    manager.SaveScore(12);
    // The same score was saved twice but appears once. The one saved while signed out is dropped,
    // not queued for the next login.
    EXPECT_EQ(games->reports, (std::vector<std::pair<long, std::string>>{{12, "highscore"}}));
}

TEST_F(GamesServiceTest, TheDeathCounterWrapsAtTheConfiguredNumberOfGames) {
    struct Case {
        int deathsToDisplayAd;
        std::vector<int> stored;
    };
    // With a limit of 6 the sixth call stores 0 instead of 6 and the seventh begins again at 1.
    // With a limit of 1 each call reaches the limit at once, so the stored value stays 0.
    const Case cases[] = {{6, {1, 2, 3, 4, 5, 0, 1}}, {1, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Removes the managers of the previous round, and the next line removes its counter.
        // Otherwise the second case would start from the 1 that the first one left in the store.
        engine::SceneManager::Shutdown();
        store->DeleteAll();
        auto& configuration = engine::GameObject::Create("Configuration").AddComponent<ConfigurationManager>();
        Configuration record;
        record.deathsToDisplayAd = c.deathsToDisplayAd;
        configuration.SetConfiguration(record);
        auto& player = engine::GameObject::Create("Player").AddComponent<PlayerManager>();
        std::vector<int> stored;
        for (size_t i = 0; i < c.stored.size(); ++i) {
            player.ShowStaticalAd();
            // Read from the store rather than from the player, because the count has to outlast
            // the game session.
            stored.push_back(store->GetInt("DeathsToDisplayAd"));
        }
        EXPECT_EQ(stored, c.stored) << c.deathsToDisplayAd;
    }
    store->SetInt("DeathsToDisplayAd", 2147483647);  // nonsense in the store starts it over
    // The largest int has no successor, so adding one without a check would overflow. The player
    // found here is the one from the last round, whose limit is 1.
    engine::SceneManager::FindObjectOfType<PlayerManager>()->ShowStaticalAd();
    EXPECT_EQ(store->GetInt("DeathsToDisplayAd"), 0);
}

TEST(LocalGamesService, KeepsEveryScoreInTheGamesFileBesideThePreferences) {
    const TempFolder dir("voltrix-games");
    std::ostringstream log;
    {
        // Preferences and scores are opened on the same path at the same time, so this also shows
        // that neither gets in the way of the other. The enclosing scope closes both, and what is
        // read afterwards comes from disk.
        auto preferences = engine::Preferences::Open(dir / "voltrix.db", log);
        preferences->SetInt("HighScore", 40);
        engine::LocalGamesService games(dir / "voltrix.db", log);
        bool answered = false;
        games.Authenticate([&](bool ok) { answered = ok; });
        EXPECT_TRUE(answered && games.IsAuthenticated());
        for (long score : {7, 40, 12}) games.ReportScore(score, "highscore", [](bool ok) { EXPECT_TRUE(ok); });
    }
    engine::LocalGamesService reopened(dir / "voltrix.db", log);
    // Scores come back highest first, not in the order 7, 40, 12 in which they were reported.
    EXPECT_EQ(reopened.Scores("highscore"), (std::vector<long>{40, 12, 7}));
    EXPECT_TRUE(reopened.Scores("other").empty());
    EXPECT_EQ(engine::Preferences::Open(dir / "voltrix.db", log)->GetInt("HighScore"), 40);
    EXPECT_EQ(log.str(), "");

    // The folder does not exist, so the file cannot be created. The callback has to say so, while
    // the score still shows for the rest of the session and the log gets a message.
    engine::LocalGamesService nowhere(dir / "missing" / "voltrix.db", log);
    nowhere.ReportScore(3, "highscore", [](bool ok) { EXPECT_FALSE(ok) << "nowhere on disk"; });
    EXPECT_EQ(nowhere.Scores("highscore"), std::vector<long>{3}) << "kept in memory";
    EXPECT_NE(log.str(), "");
}

// A score reached while another program holds the file locked is not waited for: it shows at
// once, waits in the journal, and reaches the table once the file is free, in the same session
// or, when the game ends first, the next; a journal the table already took adds nothing twice.
TEST(LocalGamesService, AScoreReportedWhileTheFileIsLockedReachesTheTableOnceItIsFree) {
    const TempFolder dir("voltrix-games-locked");
    const fs::path file = dir / "voltrix.db";
    const fs::path journal = dir / "voltrix.db.pending-scores";
    std::ostringstream log;
    { engine::LocalGamesService made(file, log); }
    for (const bool freedBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(freedBeforeTheEnd ? "freed during the session" : "freed after it");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // The table is there because a service was opened on this file once before the loop.
        // Emptying it keeps the 189 of the first round from being taken for the result of the
        // second.
        ASSERT_EQ(sqlite3_exec(other, "DELETE FROM leaderboard_scores", nullptr, nullptr, nullptr), SQLITE_OK);
        // The transaction is never committed. It only holds the lock, which goes when this
        // connection is closed.
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Counts sleeps from before the service opens until after it is destroyed, so the check
        // below covers opening, reporting and closing.
        FaultyDisk disk;
        {
            engine::LocalGamesService games(file, log);
            // The callback reports success although the table cannot be written, since a score in
            // the journal counts as kept.
            games.ReportScore(189, "highscore", [](bool kept) { EXPECT_TRUE(kept); });
            EXPECT_EQ(games.Scores("highscore"), std::vector<long>{189});
            EXPECT_TRUE(fs::exists(journal));
            if (freedBeforeTheEnd) {
                sqlite3_close(other);
                // Cleared so that the close after the session does not close the same handle
                // twice.
                other = nullptr;
                // A little more than one retry interval, so the next attempt is due when
                // CommitPending is called.
                std::this_thread::sleep_for(engine::LocalGamesService::kRetryEvery + std::chrono::milliseconds(100));
                EXPECT_TRUE(games.CommitPending());
                EXPECT_FALSE(fs::exists(journal));
            }
        }
        EXPECT_EQ(disk.sleeps, 0) << "waited for the lock";
        if (other) sqlite3_close(other);
        // The next open takes in the journal and deletes it, so a copy is set aside for the
        // replay. In the first round the journal is already gone and nothing is copied.
        if (fs::exists(journal)) fs::copy_file(journal, dir / "journal-copy", fs::copy_options::overwrite_existing);
        EXPECT_EQ(engine::LocalGamesService(file, log).Scores("highscore"), std::vector<long>{189});
        EXPECT_FALSE(fs::exists(journal));
        if (!freedBeforeTheEnd) {
            // Puts back a journal whose score is already in the table, as if the process had ended
            // between the two steps. Opening must leave a single 189, not two.
            fs::copy_file(dir / "journal-copy", journal);  // killed after the table took it
            EXPECT_EQ(engine::LocalGamesService(file, log).Scores("highscore"), std::vector<long>{189});
        }
    }
}

}  // namespace

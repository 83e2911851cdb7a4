// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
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
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class FakeGamesService : public engine::GamesService {
public:
    bool signInSucceeds = true;
    bool authenticated = false;
    std::vector<std::pair<long, std::string>> reports;

    void Authenticate(std::function<void(bool)> done) override {
        authenticated = signInSucceeds;
        done(signInSucceeds);
    }
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(long score, const std::string& id, std::function<void(bool)> done) override {
        reports.emplace_back(score, id);
        done(true);
    }
};

class GamesServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTrace::UseStream(&trace, context.time);
        PersistenceHelper::UseStore(store.get());
        online.games = games;
        context.Attach(online);
    }
    void TearDown() override {
        GameTrace::Close();
        PersistenceHelper::UseStore(nullptr);
        EngineFixture::TearDown();
    }
    bool Traced(const std::string& event) const {
        return trace.str().find("\"event\":\"" + event + "\"") != std::string::npos;
    }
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

    games->signInSucceeds = false;
    manager.Login(true);
    EXPECT_FALSE(Traced("leaderboard"));
    games->signInSucceeds = true;
    manager.Login(true);
    EXPECT_TRUE(Traced("leaderboard"));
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
    EXPECT_EQ(games->reports, (std::vector<std::pair<long, std::string>>{{12, "highscore"}}));
}

TEST_F(GamesServiceTest, TheDeathCounterWrapsAtTheConfiguredNumberOfGames) {
    struct Case {
        int deathsToDisplayAd;
        std::vector<int> stored;
    };
    const Case cases[] = {{6, {1, 2, 3, 4, 5, 0, 1}}, {1, {0, 0, 0}}};
    for (const Case& c : cases) {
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
            stored.push_back(store->GetInt("DeathsToDisplayAd"));
        }
        EXPECT_EQ(stored, c.stored) << c.deathsToDisplayAd;
    }
    store->SetInt("DeathsToDisplayAd", 2147483647);  // nonsense in the store starts it over
    engine::SceneManager::FindObjectOfType<PlayerManager>()->ShowStaticalAd();
    EXPECT_EQ(store->GetInt("DeathsToDisplayAd"), 0);
}

TEST(LocalGamesService, KeepsEveryScoreInTheGamesFileBesideThePreferences) {
    const TempFolder dir("voltrix-games");
    std::ostringstream log;
    {
        auto preferences = engine::Preferences::Open(dir / "voltrix.db", log);
        preferences->SetInt("HighScore", 40);
        engine::LocalGamesService games(dir / "voltrix.db", log);
        bool answered = false;
        games.Authenticate([&](bool ok) { answered = ok; });
        EXPECT_TRUE(answered && games.IsAuthenticated());
        for (long score : {7, 40, 12}) games.ReportScore(score, "highscore", [](bool ok) { EXPECT_TRUE(ok); });
    }
    engine::LocalGamesService reopened(dir / "voltrix.db", log);
    EXPECT_EQ(reopened.Scores("highscore"), (std::vector<long>{40, 12, 7}));
    EXPECT_TRUE(reopened.Scores("other").empty());
    EXPECT_EQ(engine::Preferences::Open(dir / "voltrix.db", log)->GetInt("HighScore"), 40);
    EXPECT_EQ(log.str(), "");

    engine::LocalGamesService nowhere(dir / "missing" / "voltrix.db", log);
    nowhere.ReportScore(3, "highscore", [](bool ok) { EXPECT_TRUE(ok); });
    EXPECT_EQ(nowhere.Scores("highscore"), std::vector<long>{3}) << "kept in memory";
    EXPECT_NE(log.str(), "");
}

}  // namespace

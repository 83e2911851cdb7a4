// SPDX-License-Identifier: MIT
// Whole headless games against a real HTTP server on the loopback address that serves the
// configuration, answers the ping (a TCP connect to its port) and takes the analytics POSTs.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/games/LocalGamesService.h"
#include "engine/inventory/Inventory.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/services/OnlineServices.h"
#include "game/services/OnlineStartup.h"
#include "game/ui/GUIManager.h"
#include "support/FakeNetwork.h"
#include "support/HeadlessRunFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

class OnlineRunTest : public HeadlessRunFixture {
protected:
    // The base comes first, since the options and the folder used below belong to it. The
    // inventory is shared by the whole process, so it is reset here and again in TearDown.
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 11;
        options.tracePath = (dir / "trace.jsonl").string();
        engine::Inventory::ResetForTesting();
        server.server.Get("/game/file.txt", [this](const httplib::Request&, httplib::Response& r) {
            // The member is read at each request, not when the handler is registered, so a test
            // can choose the record any time before its game asks for it.
            r.set_content(configuration, "text/plain");
        });
        server.server.Post("/events", [this](const httplib::Request& request, httplib::Response& r) {
            // Handlers run on the server's own threads, hence the lock. Parsing without exceptions
            // keeps a malformed body as a discarded value, so it shows up in the comparison
            // instead of being lost in the handler.
            std::lock_guard lock(mutex);
            posts.push_back(json::parse(request.body, nullptr, false));
            r.status = postStatus;
        });
        server.Start();
    }
    void TearDown() override {
        engine::Inventory::ResetForTesting();
        HeadlessRunFixture::TearDown();
    }
    // Settings that reach the loopback server for everything.
    voltrix::GameOptions Online(bool autostart = false) const {
        // Works on a copy, so the fixture's options stay offline and a test can run offline and
        // online games one after the other in the same folder.
        voltrix::GameOptions online = options;
        online.autostart = autostart;
        online.online.pingAddress = "127.0.0.1";
        online.online.pingPort = server.port();
        online.online.configServer = server.Url();
        online.online.analyticsUrl = server.Url("/events");
        return online;
    }
    // The machine may have no network but loopback; the game is told it has one.
    static void UseNetwork(voltrix::Game& game, std::shared_ptr<engine::Network> network) {
        // Has to be called before the first frame, because that frame starts the check and would
        // otherwise ask the network the game was built with.
        game.online().network = std::move(network);
    }
    // The loading screen's first frame starts the network work; frames here do not wait for
    // the clock, so the test waits for the work before running on into the game scene.
    static bool ReachGameScene(voltrix::Game& game) {
        game.Frame();
        game.onlineStartup().Wait();
        return game.RunUntil(InGameScene, 60 * 10);
    }
    // The game scene is the one that creates a GameManager, so its instance serves as the sign
    // that the loading screen is over.
    static bool InGameScene() { return GameManager::Instance() != nullptr; }

    // Reads the file anew at each call, so the result holds what has been written up to that
    // moment, in the order it was written.
    std::vector<json> Trace(const std::string& event) const {
        std::vector<json> found;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            json j = json::parse(line, nullptr, false);
            if (j.value("event", "") == event) found.push_back(j);
        }
        return found;
    }
    std::vector<json> AnalyticsFile() const {
        std::vector<json> lines;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
        return lines;
    }
    // An event without the field gives an empty string, so it still takes its place in the list
    // and a comparison notices it.
    static Strings Names(const std::vector<json>& events, const char* field = "name") {
        Strings names;
        for (const json& e : events) names.push_back(e.value(field, ""));
        return names;
    }

    LoopbackHttpServer server;
    // An empty object is a valid record that names no member, so the built-in values stay in force
    // unless a test sets something else.
    std::string configuration = "{}";
    std::mutex mutex;
    std::vector<json> posts;
    int postStatus = 200;
};

// A ping held unanswered until the test lets it through.
class GatedNetwork : public engine::Network {
public:
    void Open() {
        // The flag changes under the same mutex the waiter holds while testing it. Without that,
        // the notification could fall between its test and its sleep and be missed.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->changed.notify_all();
    }
    bool IsReachable() override { return true; }
    // Address, port and time limit are ignored, as the gate alone decides when the ping is
    // answered.
    std::unique_ptr<engine::PingRequest> StartPing(const std::string&, int, std::chrono::duration<double>) override {
        return std::make_unique<Ping>(gate);
    }
    // The clock stands still, so no time limit measured on it can run out while the gate is
    // closed.
    double Now() override { return 0; }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
    };
    struct Ping : engine::PingRequest {
        explicit Ping(std::shared_ptr<Gate> g) : gate(std::move(g)) {}
        bool IsDone() const override { return gate->open; }
        // Blocks past the given limit until Open is called. A test that closes the gate must
        // therefore open it before it waits for the network work, or that wait never ends.
        bool WaitFor(std::chrono::duration<double>) override {
            std::unique_lock lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->open; });
            return true;
        }
        // Shared with the network, so a ping still waiting on another thread keeps the mutex and
        // the condition alive even if the network is replaced.
        std::shared_ptr<Gate> gate;
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

TEST_F(OnlineRunTest, TheLoadingScreenKeepsDrawingWhileTheCheckWaitsAndTheGameComesOnlyAfterIt) {
    voltrix::Game game(Online(), log);
    auto network = std::make_shared<GatedNetwork>();
    UseNetwork(game, network);
    game.RunFrames(60 * 10);  // ten seconds of frames: far past the screen's own two
    EXPECT_FALSE(InGameScene());
    // All 600 frames were run while the ping was still held, so the wait cannot be taking place on
    // the thread that draws.
    EXPECT_EQ(game.context().time.frameCount, 600u);

    network->Open();
    game.onlineStartup().Wait();
    // The screen's own two seconds passed long ago, so once the answer is in, two frames must be
    // enough to change the scene.
    ASSERT_TRUE(game.RunUntil(InGameScene, 2));
    ASSERT_EQ(Trace("online").size(), 1u);
    EXPECT_EQ(Trace("online")[0]["answer"], true);
}

// Play again takes the answer the first loading screen found, without waiting for a ping that
// is now unanswered, and refreshes it in the background for the scene after.
TEST_F(OnlineRunTest, PlayAgainDoesNotWaitForTheNetworkAndUsesTheAnswerItHas) {
    configuration = R"({"fastStartPrice": 1})";
    voltrix::Game game(Online(), log);
    UseNetwork(game, std::make_shared<LoopbackNetwork>());
    ASSERT_TRUE(ReachGameScene(game));
    // Swapped in only after the first answer is known. From here on, anything that waits for a
    // ping stands still.
    auto silent = std::make_shared<GatedNetwork>();
    UseNetwork(game, silent);
    // Play again builds a new game scene, so its arrival shows as a different instance. The old
    // pointer is only compared and never followed, since its object may be gone by then.
    const GameManager* first = GameManager::Instance();
    GUIManager::Instance()->PlayAgainAction();
    EXPECT_TRUE(game.RunUntil([first] { return GameManager::Instance() && GameManager::Instance() != first; }, 60 * 5))
        << "the loading screen takes no longer than its own two seconds";
    const auto online = Trace("online");
    ASSERT_EQ(online.size(), 2u);
    EXPECT_EQ(online[1]["answer"], true);
    EXPECT_EQ(online[1]["earlier"], true);
    const auto installed = Trace("configuration");
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_EQ(installed[1]["source"], "server");
    EXPECT_EQ(installed[1]["fastStartPrice"], 1);
    silent->Open();  // the refresh under way ends
    game.onlineStartup().Wait();
}

// The prices are the configuration's when the game's store opens, also after a game on other
// prices earlier in the process.
TEST_F(OnlineRunTest, TheServersPricesAreTheStoresAndTheInventoryCharges) {
    // Refreshes the store first, so the text read is built from the prices in force now and not
    // from an earlier opening.
    const auto shownFastStartPrice = [] {
        GUIManager::Instance()->RefreshStoreData();
        return GUIManager::Instance()->store.RowOf(Powerup::FastStart).price->text;
    };
    {
        voltrix::GameOptions offline = options;
        // A separate trace file for this game, because the counts below expect one configuration
        // event and must not find this run's among them.
        offline.tracePath = (dir / "offline.jsonl").string();
        voltrix::Game game(offline, log);
        ASSERT_TRUE(game.RunUntil(InGameScene, 60 * 10));
        game.Frame();
        EXPECT_EQ(shownFastStartPrice(), "6") << "the built-in price";
    }
    configuration = R"({"fastStartPrice": 1, "powerShieldPrice": 2, "deathsToDisplayAd": 3, "turboStartPrice": -5})";
    voltrix::Game game(Online(), log);
    UseNetwork(game, std::make_shared<LoopbackNetwork>());
    ASSERT_TRUE(ReachGameScene(game));
    game.Frame();
    EXPECT_EQ(shownFastStartPrice(), "1");

    const auto installed = Trace("configuration");
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0]["source"], "server");
    EXPECT_EQ(installed[0]["deathsToDisplayAd"], 3);
    // The record asks for -5, which is refused for this member alone. The other three values from
    // the same record are still taken.
    EXPECT_EQ(installed[0]["turboStartPrice"], 10) << "a negative price keeps its default";
    // The access through at throws if no such event was traced, which fails the test with a clear
    // reason.
    const json prices = Trace("store_prices").at(0)["prices"];
    EXPECT_EQ(prices["fast_start"], 1);
    EXPECT_EQ(prices["power_shield"], 2);
    EXPECT_EQ(prices["turbo_start"], 10);

    engine::Inventory& inventory = engine::Inventory::Instance();
    // One crystal separates the two server prices: it covers fast_start at 1 but not power_shield
    // at 2. At the built-in price of 6 the first check would fail.
    inventory.Give("crystal_currency", 1);
    EXPECT_TRUE(inventory.CanAfford("fast_start"));
    EXPECT_FALSE(inventory.CanAfford("power_shield"));
}

TEST_F(OnlineRunTest, AGamePlayedOfflineIsLoggedAndSentOnceInOrderAtTheNextOnlineStart) {
    {  // A first start: the shield bought and equipped, the tap-right control chosen.
        voltrix::GameOptions menu = options;
        menu.autostart = false;
        voltrix::Game game(menu, log);
        ASSERT_TRUE(game.RunUntil(InGameScene, 60 * 10));
        EXPECT_EQ(game.preferences().GetInt("CountIndexAnalytics"), 0);
        engine::Inventory& inventory = engine::Inventory::Instance();
        inventory.Give("power_shield", 1);
        inventory.Give("power_shield_equip", 1);
        inventory.Equip("power_shield_equip");
        game.preferences().SetString("InputType", "TapRight");
        PersistenceHelper::Save(DataKey::GameplayTutorial, true);  // the help pages seen: play starts the game
    }
    // Clears the inventory held in memory, so the next game has to get the equipped shield from
    // what the first one saved.
    engine::Inventory::ResetForTesting();
    int score = 0;
    float played = 0;
    {  // Offline, started from the menu; the shield takes the first hit, the second kills.
        voltrix::GameOptions menu = options;
        menu.autostart = false;
        voltrix::Game game(menu, log);
        ASSERT_TRUE(game.RunUntil(InGameScene, 60 * 10));
        game.Frame();
        GUIManager::Instance()->PlayAction();
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
        PlayerManager& pilot = *PlayerManager::Instance();
        const double start = game.context().time.time;
        // Bounded by 180 seconds of game time, so a pilot that never gets hit twice fails the
        // assertion below instead of looping for good.
        while (game.context().time.time - start < 180 && State() != GameState::GameOver) {
            Steer(pilot);
            game.Frame();
        }
        ASSERT_EQ(State(), GameState::GameOver);
        // Score and time are copied now, because the pilot goes away with the game at the end of
        // this scope and both are compared with the posts much later.
        score = pilot.Score();
        played = pilot.TimePlayingSection();
        // A cast to a reference throws when the game uses another service, so no null check is
        // needed.
        auto& games = dynamic_cast<engine::LocalGamesService&>(*game.online().games);
        EXPECT_EQ(games.Scores("highscore"), std::vector<long>{score});
        EXPECT_EQ(game.preferences().GetInt("DeathsToDisplayAd"), 1);
        // Five records wait under the indexes 0 to 4: the equipped items, the control, two cannon
        // hits and the end of the game.
        EXPECT_EQ(game.preferences().GetInt("CountIndexAnalytics"), 5);
    }
    const Strings hits = Names(Trace("cannon_hit"));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(Names(Trace("analytics_write"), "kind"),
              (Strings{"ItemsEquipped", "Control", "Cannon", "Cannon", "GameOver"}));
    EXPECT_TRUE(posts.empty());

    engine::Inventory::ResetForTesting();
    {
        voltrix::Game game(Online(), log);
        UseNetwork(game, std::make_shared<LoopbackNetwork>());
        ASSERT_TRUE(ReachGameScene(game));
        // Flush comes before the checks, so they see the state after the stored records have been
        // sent.
        game.analytics().Flush();
        EXPECT_EQ(game.preferences().GetInt("CountIndexAnalytics"), 0);
        // The digit at the end of each key is the index of its record. One record can span several
        // keys: the equipped items use three with index 0, the end of the game two with index 4.
        // All must go, or a later start could send parts of them again.
        for (const char* key :
             {"Attack0", "Defense0", "Misc0", "Control1", "Cannon2", "Cannon3", "Score4", "TimePlaySection4"})
            EXPECT_FALSE(game.preferences().HasKey(key)) << key;
    }
    ASSERT_EQ(Names(posts), (Strings{"ItemsEquipped", "Control", "Cannon", "Cannon", "GameOver"}));
    // Only the shield was equipped, so the two empty slots are sent with a placeholder name
    // instead of being left out.
    EXPECT_EQ(posts[0]["parameters"],
              (json{{"Attack", "no_powerup"}, {"Defense", "power_shield_equip"}, {"Misc", "no_powerup"}}));
    EXPECT_EQ(posts[1]["parameters"], (json{{"Control", "TapRight"}}));
    EXPECT_EQ(posts[2]["parameters"]["Cannon"], hits[0]);
    EXPECT_EQ(posts[3]["parameters"]["Cannon"], hits[1]);
    EXPECT_EQ(posts[4]["parameters"]["Score"], score);
    // The time is sent in whole seconds with the fraction cut off, so 42.9 would arrive as 42. The
    // check that follows makes sure the value is not a trivial zero.
    EXPECT_EQ(posts[4]["parameters"]["TimePlaySection"], static_cast<int>(played));
    EXPECT_GT(played, 1.0f);
    // The local file must hold the same records in the same order as the server received them.
    EXPECT_EQ(AnalyticsFile(), posts);
    // The trace names each send as one, with the record sent nested in it.
    std::vector<json> sends = Trace("analytics_send");
    ASSERT_EQ(sends.size(), posts.size());
    for (size_t i = 0; i < sends.size(); ++i) {
        EXPECT_EQ(sends[i]["record"]["event"], posts[i]["name"]) << i;
        EXPECT_EQ(sends[i]["record"]["parameters"], posts[i]["parameters"]) << i;
    }
}

TEST_F(OnlineRunTest, ARefusedPostStillDeletesTheRecordAndTheEventStaysInTheFile) {
    {
        std::ostringstream ignored;
        auto store = engine::Preferences::Open(dir / "voltrix.db", ignored);
        // Two records are announced. The first is complete with its single key, while the second
        // has only one of the three keys that an equipped-items record needs. The scope closes the
        // store before the game opens the same file.
        store->SetInt("CountIndexAnalytics", 2);
        store->SetString("Ads0", "AdsContinue");
        store->SetString("Attack1", "double_shot_equip");  // incomplete: stays
    }
    // The server still notes the body before it answers 500, so the post is seen even though it is
    // refused.
    postStatus = 500;
    voltrix::Game game(Online(), log);
    UseNetwork(game, std::make_shared<LoopbackNetwork>());
    ASSERT_TRUE(ReachGameScene(game));
    game.analytics().Flush();
    // One post in all: the refused record is not tried again and the incomplete one is not sent.
    EXPECT_EQ(Names(posts), Strings{"Ads"});
    EXPECT_FALSE(game.preferences().HasKey("Ads0"));
    EXPECT_TRUE(game.preferences().HasKey("Attack1"));
    // The count returns to zero although Attack1 is still stored, so new records are numbered from
    // 0 again.
    EXPECT_EQ(game.preferences().GetInt("CountIndexAnalytics"), 0);
    ASSERT_EQ(AnalyticsFile().size(), 1u);
    EXPECT_EQ(AnalyticsFile()[0]["parameters"], (json{{"Ads", "AdsContinue"}}));
}

}  // namespace

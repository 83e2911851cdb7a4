// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/net/JsonAnalyticsService.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConnectionManager.h"
#include "game/services/OnlineServices.h"
#include "support/EngineFixture.h"
#include "support/FakeNetwork.h"
#include "support/RecordingAnalytics.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using K = AnalyticsKeys;
using Strings = std::vector<std::string>;

// Game events are logged as numbered records in a preferences store, and these tests check how
// they are kept offline and sent once the network is there. The store belongs to the fixture and
// outlives the scenes, so each call of CreateScene acts as another start of the game over the same
// log. The upload begins when the AnalyticsManager is created, so a test first writes records in
// an offline scene and then opens an online one. The recording service shows what was sent, and
// the store shows what was deleted, what was left and where the counter stands.
class AnalyticsManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PersistenceHelper::UseStore(store.get());
    }
    void TearDown() override {
        // The helper is let go of the store here, before the fixture's members are destroyed.
        PersistenceHelper::UseStore(nullptr);
        EngineFixture::TearDown();
    }
    void Use(OnlineServices services) {
        // The services are moved into a member before they are attached, so what the context is
        // given lives as long as the fixture and not only as long as the caller's local.
        online = std::move(services);
        context.Attach(online);
    }
    // A fresh game scene's two managers, online or not; the upload runs at creation.
    AnalyticsManager& CreateScene(bool online) {
        // The order matters: the scene is opened, the services are attached, and the connection
        // manager is added before the analytics manager, whose creation already tries to upload.
        engine::SceneManager::Open(context);
        OnlineServices services;
        services.settings.pingAddress = "192.0.2.1";
        auto network = std::make_shared<FakeNetwork>();
        // Here the name means the parameter, which hides the fixture's member; the member is
        // filled through Use.
        network->reachable = online;
        services.network = network;
        services.analytics = analytics;
        Use(services);
        engine::GameObject::Create("ConnectionManager").AddComponent<ConnectionManager>();
        return engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }
    // The records of one offline game: power shield only, tap-right, two hits, game over.
    void LogOneGame(AnalyticsManager& manager) {
        // NewRecord hands out an index, and each entry is stored under its key's name followed by
        // that index, such as Defense0.
        int n = manager.NewRecord(AnalyticsEvents::ItemsEquipped);
        AnalyticsManager::WriteEntry(K::Attack, n, "no_powerup");
        AnalyticsManager::WriteEntry(K::Defense, n, "power_shield_equip");
        AnalyticsManager::WriteEntry(K::Misc, n, "no_powerup");
        // SaveLog makes a record of a single entry under the next index. The whole game thus takes
        // index 0 for the items, 1 for the control, 2 and 3 for the cannons and 4 for the game
        // over.
        manager.SaveLog(K::Control, "TapRight");
        manager.SaveLog(K::Cannon, "Static");
        manager.SaveLog(K::Cannon, "StaticDouble");
        n = manager.NewRecord(AnalyticsEvents::GameOver);
        // The eight values count up in the order of the keys, from 37 for Score to 44 for
        // TimePlaySection, so two swapped entries would show.
        int value = 37;
        for (K key : {K::Score, K::YellowCrystals, K::ShootsReleased, K::CannonsHit, K::YellowCrystalsSection,
                      K::BlueCrystalsSection, K::RedCrystalsSection, K::TimePlaySection})
            AnalyticsManager::WriteEntry(key, n, value++);
    }
    std::unique_ptr<engine::Preferences> store = engine::Preferences::OpenInMemory();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    OnlineServices online;
};

TEST_F(AnalyticsManagerTest, AFirstStartCreatesTheCounterAtZeroAndSendsNothing) {
    // The scene is online, so the empty list below means there was nothing to send, not that
    // sending was impossible.
    AnalyticsManager& manager = CreateScene(true);
    EXPECT_TRUE(store->HasKey("CountIndexAnalytics"));
    EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 0);
    EXPECT_EQ(manager.CountIndex(), 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AnalyticsManagerTest, RecordsMadeOfflineWaitAndAreSentOnceInOrderOnline) {
    LogOneGame(CreateScene(false));
    EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 5);
    EXPECT_EQ(store->GetString("Defense0"), "power_shield_equip");
    EXPECT_EQ(store->GetString("Control1"), "TapRight");
    EXPECT_EQ(store->GetInt("Score4"), 37);

    // A second start without the network must neither drop the records nor begin numbering again
    // at 0.
    EXPECT_EQ(CreateScene(false).CountIndex(), 5) << "offline again: nothing sent, nothing lost";
    EXPECT_TRUE(analytics->events.empty());

    AnalyticsManager& online = CreateScene(true);
    EXPECT_EQ(analytics->Names(), (Strings{"ItemsEquipped", "Control", "Cannon", "Cannon", "GameOver"}));
    EXPECT_EQ(analytics->events[0].second,
              (nlohmann::json{{"Attack", "no_powerup"}, {"Defense", "power_shield_equip"}, {"Misc", "no_powerup"}}));
    EXPECT_EQ(analytics->events[3].second, (nlohmann::json{{"Cannon", "StaticDouble"}}));
    EXPECT_EQ(analytics->events[4].second["Score"], 37);
    EXPECT_EQ(analytics->events[4].second["TimePlaySection"], 44);
    // With every record sent, numbering starts again at 0.
    EXPECT_EQ(online.CountIndex(), 0);
    EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 0);
    for (const char* key :
         {"Attack0", "Defense0", "Misc0", "Control1", "Cannon2", "Cannon3", "Score4", "TimePlaySection4"})
        EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(AnalyticsManagerTest, AnIncompleteRecordIsLeftAndTheOthersGoByTheFirstRuleThatFits) {
    AnalyticsManager& manager = CreateScene(false);
    // This record gets no Misc entry, so it does not meet the rule for equipped items and must not
    // be sent as something else.
    int n = manager.NewRecord(AnalyticsEvents::ItemsEquipped);
    AnalyticsManager::WriteEntry(K::Attack, n, "double_shot_equip");
    AnalyticsManager::WriteEntry(K::Defense, n, "no_powerup");
    manager.SaveLog(K::Item, "power_shield");
    manager.SaveLog(K::Ads, "AdsFreeCrystal");
    n = manager.NewRecord(AnalyticsEvents::Cannon);  // two entries under one index
    AnalyticsManager::WriteEntry(K::Cannon, n, "Red");
    AnalyticsManager::WriteEntry(K::Item, n, "fast_start");

    CreateScene(true);
    // The list also fixes the order: record 0 gives nothing, then records 1, 2 and 3 give one
    // event each.
    EXPECT_EQ(analytics->Names(), (Strings{"ItemBought", "Ads", "Cannon"}));
    EXPECT_EQ(analytics->events[0].second, (nlohmann::json{{"Item", "power_shield"}}));
    EXPECT_TRUE(store->HasKey("Attack0") && store->HasKey("Defense0"));
    // Record 3 holds both a Cannon and an Item entry. The cannon rule fits first, and the item
    // stays in the store unsent.
    EXPECT_TRUE(store->HasKey("Item3")) << "one record gives at most one event";
    // The counter goes back to 0 even though entries of records 0 and 3 are still there.
    EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 0);
}

TEST_F(AnalyticsManagerTest, ADamagedCounterStillSendsEveryRecordOnceAndNoMore) {
    const Strings oneGame{"ItemsEquipped", "Control", "Cannon", "Cannon", "GameOver"};
    // A huge counter is not a walk of two billion indexes; a negative one hides nothing.
    for (int counter : {INT_MAX, -3}) {
        SCOPED_TRACE(counter);
        store->DeleteAll();
        // Both counters are tried from an empty log and an empty list of events, so the second
        // cannot pass on what the first one sent.
        analytics->events.clear();
        LogOneGame(CreateScene(false));
        store->SetString("Attack9", "double_shot_equip");  // an incomplete record stays
        // The damage is done after the records are written, so the counter no longer says where
        // they are: it lies far past them or below the first.
        store->SetInt("CountIndexAnalytics", counter);
        EXPECT_EQ(CreateScene(true).CountIndex(), 0);
        EXPECT_EQ(analytics->Names(), oneGame);
        EXPECT_FALSE(store->HasKey("Score4"));
        EXPECT_TRUE(store->HasKey("Attack9"));
    }

    // Offline, new records go on after the last one rather than below 0 or past the last number.
    for (int counter : {INT_MAX, -3}) {
        SCOPED_TRACE(counter);
        store->DeleteAll();
        LogOneGame(CreateScene(false));
        store->SetInt("CountIndexAnalytics", counter);
        // The five records of the game end at index 4, so the next goes to 5 and the counter is
        // put right at 6, whatever it said before.
        CreateScene(false).SaveLog(K::Ads, "AdsContinue");
        EXPECT_EQ(store->GetString("Ads5"), "AdsContinue");
        EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 6);
    }
}

// A long log left from offline play goes a few records a frame, in order; what the player
// logs meanwhile keeps its index and waits for the next upload, and nothing is sent twice.
TEST_F(AnalyticsManagerTest, ALongLogIsSentAFewRecordsAFrameAndWhatIsLoggedMeanwhileWaits) {
    AnalyticsManager& offline = CreateScene(false);
    for (int i = 0; i < 900; ++i) offline.SaveLog(K::Cannon, "Static" + std::to_string(i));

    AnalyticsManager& online = CreateScene(true);
    // The first slice goes out while the manager is being created, before any frame has run.
    EXPECT_EQ(analytics->events.size(), AnalyticsManager::kRecordsPerFrame) << "the scene's creation sends a slice";
    EXPECT_TRUE(online.Uploading());
    Frames(1);
    // The counter stands at 900 after the offline records, so this one takes index 900 although
    // the upload has not reached the end.
    online.SaveLog(K::Ads, "AdsContinue");  // a record written while the upload goes on
    EXPECT_EQ(store->GetString("Ads900"), "AdsContinue");
    // The limit of 200 frames turns an upload that never finishes into a failed check instead of
    // an endless loop.
    for (int frame = 0; frame < 200 && online.Uploading(); ++frame) Frames(1);
    EXPECT_FALSE(online.Uploading());
    ASSERT_EQ(analytics->events.size(), 900u);
    for (int i = 0; i < 900; ++i)
        ASSERT_EQ(analytics->events[static_cast<std::size_t>(i)].second["Cannon"], "Static" + std::to_string(i));
    // The counter cannot return to 0 here, because record 900 is still waiting and a new record
    // must not take an index below it.
    EXPECT_EQ(online.CountIndex(), 901) << "the counter goes on after the record written meanwhile";
    EXPECT_TRUE(store->HasKey("Ads900"));

    // The next start finds that single record, so the total grows by one, and only then does the
    // counter return to 0.
    CreateScene(true);
    EXPECT_EQ(analytics->Names().back(), "Ads");
    EXPECT_EQ(analytics->events.size(), 901u);
    EXPECT_FALSE(store->HasKey("Ads900"));
    EXPECT_EQ(store->GetInt("CountIndexAnalytics"), 0);
}

// A stored text the file has mangled (bytes that are not UTF-8) goes out with U+FFFD in their
// place, in the event file and the trace alike, and is deleted like any sent record: it must
// not stop every start that finds the network.
TEST_F(AnalyticsManagerTest, ARecordOfBytesThatAreNotUtf8IsSentReplacedAndDeleted) {
    const TempFolder dir("voltrix-analytics-utf8");
    std::ostringstream log;
    std::ostringstream trace;
    auto file = std::make_shared<engine::JsonAnalyticsService>(dir, "", nullptr, log);
    analytics = nullptr;
    // With a counter of 2 and only record 1 stored, index 0 is a gap the upload has to step over.
    store->SetInt("CountIndexAnalytics", 2);
    // The byte 0xFF cannot occur anywhere in UTF-8 text.
    store->SetString("Cannon1", "Sta\xff");
    GameTrace::UseStream(&trace, context.time);
    {
        engine::SceneManager::Open(context);
        OnlineServices services;
        services.settings.pingAddress = "192.0.2.1";
        services.network = std::make_shared<FakeNetwork>();
        services.analytics = file;
        Use(services);
        engine::GameObject::Create("ConnectionManager").AddComponent<ConnectionManager>();
        // The JSON library throws by default when it writes out a string that is not UTF-8, so the
        // text has to be repaired before it is written.
        EXPECT_NO_THROW(engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>());
    }
    GameTrace::Close();
    EXPECT_FALSE(store->HasKey("Cannon1"));
    std::ifstream in(dir / engine::JsonAnalyticsService::kLogFile);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // The three bytes EF BF BD are U+FFFD in UTF-8: one bad byte became one replacement character,
    // and the text before it is intact.
    EXPECT_EQ(nlohmann::json::parse(line)["parameters"]["Cannon"], "Sta\xef\xbf\xbd");
    // The trace is searched as raw text, so the character must stand there as its bytes and not as
    // an escape.
    EXPECT_NE(trace.str().find("\"Cannon\":\"Sta\xef\xbf\xbd\""), std::string::npos) << trace.str();
}

}  // namespace

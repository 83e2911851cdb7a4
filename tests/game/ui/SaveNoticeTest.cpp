// SPDX-License-Identifier: MIT
#include "game/ui/SaveNotice.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "game/core/PersistenceHelper.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The line shows while a change waits for the file (here a full disk) and goes once the file
// has taken it; nothing shows while all is written.
TEST_F(EngineFixture, TheSaveNoticeShowsWhileAChangeWaitsForTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("voltrix-save-notice-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ostringstream log;
    {
        FaultyDisk disk;
        auto store = engine::Preferences::Open(dir / "voltrix.db", log);
        PersistenceHelper::UseStore(store.get());
        auto& object = engine::GameObject::Create("Notice");
        auto& waiting = object.AddComponent<engine::Text>();
        auto& unreadable = object.AddComponent<engine::Text>();
        auto& notice = object.AddComponent<SaveNotice>();
        notice.waiting = &waiting;
        notice.unreadable = &unreadable;
        notice.readOnly = &object.AddComponent<engine::Text>();
        Frames(1);
        EXPECT_FALSE(waiting.enabled());

        disk.writesLeft = 0;
        store->SetInt("HighScore", 189);
        Frames(1);
        EXPECT_TRUE(waiting.enabled());
        EXPECT_FALSE(unreadable.enabled());

        disk.writesLeft = -1;
        store->CommitPending();
        Frames(1);
        EXPECT_FALSE(waiting.enabled());
        PersistenceHelper::UseStore(nullptr);
    }
    fs::remove_all(dir);
}

// One line at a time, the gravest: a file that takes no writes says so rather than that the
// changes will be saved soon, and changes nothing keeps say that they cannot be saved.
TEST_F(EngineFixture, TheSaveNoticeShowsTheGravestLineAlone) {
    const TempFolder dir("voltrix-save-notice");
    std::ostringstream log;
    engine::Preferences::Open(dir / "voltrix.db", log)->SetInt("HighScore", 189);
    for (const bool journalRefused : {false, true}) {
        SCOPED_TRACE(journalRefused ? "the journal cannot be made" : "the journal takes the changes");
        const fs::path journal = dir / ("voltrix.db" + std::string(engine::Preferences::kJournalSuffix));
        if (journalRefused) {
            fs::remove(journal);
            fs::create_directory(journal);
        }
        FaultyDisk disk;
        disk.readOnly = true;
        auto store = engine::Preferences::Open(dir / "voltrix.db", log);
        PersistenceHelper::UseStore(store.get());
        auto& object = engine::GameObject::Create("Notice");
        engine::Text* lines[4];
        for (engine::Text*& line : lines) line = &object.AddComponent<engine::Text>();
        auto& notice = object.AddComponent<SaveNotice>();
        notice.unsaved = lines[0];
        notice.unreadable = lines[1];
        notice.readOnly = lines[2];
        notice.waiting = lines[3];
        store->SetInt("HighScore", 200);
        Frames(1);
        const bool expected[2][4] = {{false, false, true, false}, {true, false, false, false}};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i]->enabled(), expected[journalRefused][i]) << "line " << i;
        PersistenceHelper::UseStore(nullptr);
        engine::GameObject::Destroy(object);
    }
}

// A damaged file kept aside that is newer than the file in use may hold the latest progress:
// the line says so for the session.
TEST_F(EngineFixture, TheSaveNoticeSaysWhenAFileKeptAsideMayHoldTheLatestProgress) {
    const TempFolder dir("voltrix-save-notice-aside");
    std::ostringstream log;
    engine::Preferences::Open(dir / "voltrix.db", log)->SetInt("HighScore", 189);
    const fs::path aside = dir / "voltrix.db.corrupt-20270101T000000Z";
    std::ofstream(aside) << "damaged";
    fs::last_write_time(aside, fs::last_write_time(dir / "voltrix.db") + std::chrono::seconds(60));
    auto store = engine::Preferences::Open(dir / "voltrix.db", log);
    PersistenceHelper::UseStore(store.get());
    auto& object = engine::GameObject::Create("Notice");
    auto& setAside = object.AddComponent<engine::Text>();
    auto& notice = object.AddComponent<SaveNotice>();
    notice.setAside = &setAside;
    Frames(1);
    EXPECT_TRUE(setAside.enabled());
    PersistenceHelper::UseStore(nullptr);
}

}  // namespace

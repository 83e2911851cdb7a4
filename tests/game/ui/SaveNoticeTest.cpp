#include "game/ui/SaveNotice.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "game/core/PersistenceHelper.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"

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

}  // namespace

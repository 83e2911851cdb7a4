// SPDX-License-Identifier: MIT
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { file = dir / "voltrix.db"; }

    // Each call makes a separate store on the same file. A test about persistence must destroy the
    // earlier one first, or it doesn't show what a new start would find.
    std::unique_ptr<Preferences> Open() { return Preferences::Open(file, log); }

    // Matches by name prefix, so journal files moved along with a database are found as well. The
    // order is whatever the directory iteration gives; callers rely on the count or on there being
    // a single entry.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("voltrix.db.corrupt-")) found.push_back(entry.path());
        return found;
    }

    // Counts newline characters, so a message counts once it is ended by one, and a message with a
    // line break inside would count twice.
    int LogLines() const {
        const std::string text = log.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    // Binary mode keeps the bytes as they are for an exact comparison. A file that can't be opened
    // reads as an empty string.
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A second connection to the same file, as the inventory library keeps.
    struct RawDb {
        explicit RawDb(const fs::path& p) {
            sqlite3_open(p.c_str(), &db);
            // Waits up to two seconds for a lock held by the store before a statement gives up
            // with SQLITE_BUSY.
            sqlite3_busy_timeout(db, 2000);
        }
        // Closing matters beyond freeing memory: in WAL mode the last connection to close moves
        // the log's content into the database file.
        ~RawDb() { sqlite3_close(db); }
        int Exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
        // Returns the first column of the first row as text. An SQL error, an empty result and a
        // NULL all come back as an empty string, and text with a NUL inside is cut there.
        std::string Text(const std::string& sql) {
            sqlite3_stmt* s = nullptr;
            std::string out;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
                if (auto t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
            sqlite3_finalize(s);
            return out;
        }
        sqlite3* db = nullptr;
    };

    TempFolder dir{"voltrix-prefs"};
    fs::path file;
    std::ostringstream log;
};

// The inner block destroys the first store, so the second one can only know the values from the
// file. The overwritten key must come back as 43, and an empty string must still count as a stored
// value. The empty log at the end shows that a normal open and close report nothing.
TEST_F(PreferencesTest, ValuesSurviveReopening) {
    {
        auto prefs = Open();
        EXPECT_TRUE(prefs->IsPersistent());
        prefs->SetString("InputType", "TapLeft");
        prefs->SetInt("HighScore", 42);
        prefs->SetInt("Negative", -7);
        prefs->SetString("Empty", "");
        prefs->SetInt("HighScore", 43);  // overwrite
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("InputType"), "TapLeft");
    EXPECT_EQ(prefs->GetInt("HighScore"), 43);
    EXPECT_EQ(prefs->GetInt("Negative"), -7);
    EXPECT_TRUE(prefs->HasKey("Empty"));
    EXPECT_EQ(prefs->GetString("Empty"), "");
    EXPECT_EQ(log.str(), "");
}

// A value read as the other kind gives that kind's default and is not converted: the text "12"
// reads as 0, not 12. HasKey ignores the kind, so it is the way to tell a missing key from one of
// the other kind.
TEST_F(PreferencesTest, MissingKeysAndOtherKindReadAsDefaults) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("Nothing"));
    EXPECT_EQ(prefs->GetString("Nothing"), "");
    EXPECT_EQ(prefs->GetInt("Nothing"), 0);

    prefs->SetInt("Number", 5);
    prefs->SetString("Text", "12");
    EXPECT_EQ(prefs->GetString("Number"), "");
    EXPECT_EQ(prefs->GetInt("Text"), 0);
    EXPECT_TRUE(prefs->HasKey("Number"));
    EXPECT_TRUE(prefs->HasKey("Text"));

    // Writing the other kind replaces the value and its kind.
    prefs->SetString("Number", "five");
    EXPECT_EQ(prefs->GetString("Number"), "five");
    EXPECT_EQ(prefs->GetInt("Number"), 0);
}

TEST_F(PreferencesTest, KeysAreCaseSensitive) {
    auto prefs = Open();
    prefs->SetInt("HighScore", 1);
    prefs->SetInt("highscore", 2);
    EXPECT_EQ(prefs->GetInt("HighScore"), 1);
    EXPECT_EQ(prefs->GetInt("highscore"), 2);
    EXPECT_FALSE(prefs->HasKey("HIGHSCORE"));
    // Deleting must match case exactly too, or it would take HighScore with it.
    prefs->DeleteKey("highscore");
    EXPECT_EQ(prefs->GetInt("HighScore"), 1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllPersist) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        prefs->SetString("c", "3");
        prefs->DeleteKey("a");
        // Deleting a key that isn't there has no effect on the others.
        prefs->DeleteKey("never-there");
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"b", "c"}));
    }
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_EQ(prefs->GetInt("b"), 2);
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("b"));
        // Written after DeleteAll in the same session: the reopened store must have this key and
        // none of the old ones, so clearing must reach the file before this write and not undo it.
        prefs->SetInt("after", 9);
        EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"after"});
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_FALSE(prefs->HasKey("c"));
    EXPECT_EQ(prefs->GetInt("after"), 9);
}

TEST_F(PreferencesTest, KeysAndValuesAreStoredVerbatim) {
    // Each text serves as key and as value. They hold quotes, SQL, parameter markers, non-ASCII
    // letters, a NUL byte and nothing at all. The NUL text is given its length of 10 because
    // construction from a plain C string would stop after "nul".
    const std::vector<std::string> texts = {
        "'; DROP TABLE preferences; --",
        "\" OR 1=1 --",
        "key?1 :name @x $y",
        "Ação 中文",
        std::string("nul\0inside", 10),
        "",
    };
    {
        auto prefs = Open();
        // Would be lost if one of the texts were run as SQL and dropped or emptied the table.
        prefs->SetString("canary", "alive");
        for (size_t i = 0; i < texts.size(); ++i) {
            prefs->SetString(texts[i], texts[i]);
            // The suffix gives each text a second key of its own, so the integer doesn't replace
            // the string just written. For the empty text the key is just "#n".
            prefs->SetInt(texts[i] + "#n", static_cast<int>(i));
        }
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("canary"), "alive");
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prefs->GetString(texts[i]), texts[i]);
        EXPECT_EQ(prefs->GetInt(texts[i] + "#n"), static_cast<int>(i));
    }
}

// A write is on disk once the setter returns: a child that writes and then dies without any
// clean-up must leave the value for the next start.
TEST_F(PreferencesTest, WriteSurvivesAbruptDeathOfTheProcess) {
    struct Death {
        const char* name;
        void (*die)();
    };
    const Death deaths[] = {
        {"exit", [] { _exit(0); }},
        {"abort",
         [] {
             std::signal(SIGABRT, SIG_DFL);
             std::abort();
         }},
        {"kill", [] { raise(SIGKILL); }},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.name);
        const std::string key = std::string("written-before-") + death.name;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ostringstream childLog;
            auto prefs = Preferences::Open(file, childLog);
            prefs->SetInt(key, 7);
            prefs->SetString(key + "-text", "kept");
            death.die();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt(key), 7);
        EXPECT_EQ(prefs->GetString(key + "-text"), "kept");
    }
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // The first content has no SQLite header. The second begins with the correct 16-byte header,
    // its closing NUL included, and goes on with filler to 4096 bytes, so looking at the header
    // alone would not reveal it as unreadable.
    const std::vector<std::string> contents = {
        "this is a text file, not a database\n",
        std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'),
    };
    for (const std::string& garbage : contents) {
        // Removes the file set aside in the round before, so that the count of one below speaks
        // for this round alone.
        for (const auto& old : SetAside()) fs::remove(old);
        log.str("");
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << garbage;
        }
        auto prefs = Open();
        EXPECT_TRUE(prefs->IsPersistent());
        EXPECT_EQ(LogLines(), 1) << log.str();
        EXPECT_FALSE(prefs->HasKey("anything"));
        prefs->SetInt("fresh", 1);
        EXPECT_EQ(prefs->GetInt("fresh"), 1);

        const auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), garbage);  // kept for whoever wants to look at it
        // Closes the store so the next line reads the value from the file.
        prefs.reset();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
    }
}

// One damaged page must not cost the player everything: before the fresh store starts, every
// row that still reads comes along, table by table, and the log names what could not.
TEST_F(PreferencesTest, ADamagedFileIsCarriedOverTableByTable) {
    struct Case {
        const char* damaged;   // the object whose page is overwritten
        const char* crystals;  // what the fresh file holds
        const char* lost;      // named on the log line, or nullptr
    };
    const Case cases[] = {
        {"sqlite_autoindex_inventory_balance_1", "1000", nullptr},
        {"inventory_balance", "", "inventory_balance after 0 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        fs::remove_all(dir);
        fs::create_directories(dir);
        long offset = 0;
        long pageSize = 0;
        {
            auto prefs = Open();
            prefs->SetInt("HighScore", 42);
            RawDb raw(file);
            raw.Exec("CREATE TABLE inventory_balance(item_id TEXT PRIMARY KEY, balance INTEGER NOT NULL)");
            raw.Exec("INSERT INTO inventory_balance VALUES('crystal_currency', 1000), ('power_shield', 7)");
            pageSize = std::stol(raw.Text("PRAGMA page_size"));
            offset = (std::stol(raw.Text(std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + c.damaged +
                                         "'")) -
                      1) *
                     pageSize;
        }  // the last connection to close writes the log into the file
        {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(offset);
            out << std::string(static_cast<size_t>(pageSize), '\xa5');
        }
        log.str("");
        auto prefs = Open();
        EXPECT_EQ(LogLines(), 1) << log.str();
        if (c.lost) {
            EXPECT_NE(log.str().find(c.lost), std::string::npos) << log.str();
        }
        EXPECT_EQ(prefs->GetInt("HighScore"), 42);
        RawDb raw(file);
        EXPECT_EQ(raw.Text("SELECT balance FROM inventory_balance WHERE item_id = 'crystal_currency'"), c.crystals);
        EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        const auto aside = SetAside();  // the damaged file is kept, with its journal files
        EXPECT_EQ(
            std::count_if(aside.begin(), aside.end(), [](const fs::path& p) { return p.string().ends_with("Z"); }), 1);
    }
}

// The table has the right name but other columns. It must be renamed inside the file and the file
// left in place, because the inventory table beside it is still good. The fresh preferences table
// then takes the freed name, and its value survives the next open.
TEST_F(PreferencesTest, ForeignPreferencesTableIsSetAsideKeepingOtherTables) {
    {
        RawDb raw(file);
        raw.Exec("CREATE TABLE preferences(name TEXT, data BLOB)");
        raw.Exec("INSERT INTO preferences VALUES('old', x'00')");
        raw.Exec("CREATE TABLE inventory(item TEXT, balance INTEGER)");
        raw.Exec("INSERT INTO inventory VALUES('yellow_crystal', 250)");
    }
    {
        auto prefs = Open();
        EXPECT_TRUE(prefs->IsPersistent());
        EXPECT_EQ(LogLines(), 1) << log.str();
        prefs->SetInt("HighScore", 12);
    }
    RawDb raw(file);
    EXPECT_EQ(raw.Text("SELECT balance FROM inventory WHERE item = 'yellow_crystal'"), "250");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM sqlite_master WHERE name LIKE 'preferences_unusable_%'"), "1");
    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(Open()->GetInt("HighScore"), 12);
}

// A view in the table's place holds nothing: it goes, and the store works from the file again
// rather than from memory on every start.
// A preferences table missing a column keeps the player's best score and settings: what reads
// as a key and a value goes into the fresh table, and nothing is left aside when all of it does.
TEST_F(PreferencesTest, APreferencesTableOfAnotherLayoutGivesItsKeysToTheFreshOne) {
    {
        RawDb raw(file);
        raw.Exec("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        raw.Exec("INSERT INTO preferences VALUES('HighScore', 189), ('InputType', 'Slide')");
    }
    auto prefs = Open();
    EXPECT_EQ(LogLines(), 1) << log.str();
    EXPECT_EQ(prefs->GetInt("HighScore"), 189);
    EXPECT_EQ(prefs->GetString("InputType"), "Slide");
    EXPECT_EQ(RawDb(file).Text("SELECT count(*) FROM sqlite_master WHERE name LIKE 'preferences_unusable_%'"), "0");
}

// A view in the table's place holds nothing: it goes, and the store works from the file again
// rather than from memory on every start.
TEST_F(PreferencesTest, AViewInThePreferencesPlaceIsDroppedForAFreshTable) {
    {
        RawDb raw(file);
        raw.Exec("CREATE TABLE kept(key TEXT, kind INTEGER, value)");
        // A row the view would show as HighScore 9. The check for 9 at the end proves that the
        // later write of 12 went into a new table and left the view's source alone.
        raw.Exec("INSERT INTO kept VALUES('HighScore', 1, 9)");
        raw.Exec("CREATE VIEW preferences AS SELECT * FROM kept");
    }
    {
        auto prefs = Open();
        EXPECT_TRUE(prefs->IsPersistent());
        EXPECT_EQ(LogLines(), 1) << log.str();
        prefs->SetInt("HighScore", 12);
    }
    EXPECT_EQ(Open()->GetInt("HighScore"), 12);
    EXPECT_EQ(RawDb(file).Text("SELECT value FROM kept"), "9");
}

TEST_F(PreferencesTest, SharesTheFileWithAnotherConnection) {
    auto prefs = Open();
    RawDb inventory(file);
    ASSERT_EQ(inventory.Exec("CREATE TABLE IF NOT EXISTS goods(id TEXT PRIMARY KEY, balance INTEGER)"), SQLITE_OK);
    for (int i = 0; i < 20; ++i) {
        prefs->SetInt("turn", i);
        ASSERT_EQ(inventory.Exec("INSERT OR REPLACE INTO goods VALUES('crystal', " + std::to_string(i) + ")"),
                  SQLITE_OK);
    }
    EXPECT_EQ(inventory.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(inventory.Text("SELECT balance FROM goods"), "19");
    EXPECT_EQ(prefs->GetInt("turn"), 19);
}

// While another connection holds the write lock a write cannot land; the value must still be
// seen by this session and reach the file as soon as the lock is gone, with no other write
// to carry it.
TEST_F(PreferencesTest, WriteBlockedByALockIsKeptAndCommittedOnceTheLockGoes) {
    auto prefs = Preferences::Open(file, log, std::chrono::milliseconds(20));
    prefs->SetInt("before", 1);
    {
        RawDb other(file);
        // Takes the write lock at once without changing anything, and readers can go on under WAL.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        prefs->SetInt("blocked", 2);
        prefs->DeleteKey("before");
        EXPECT_EQ(prefs->GetInt("blocked"), 2);
        EXPECT_FALSE(prefs->HasKey("before"));
        EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"blocked"}) << "as this session sees them";
        // False means changes are still waiting. The write, the deletion and this attempt together
        // leave just one line in the log.
        EXPECT_FALSE(prefs->CommitPending());
        EXPECT_EQ(LogLines(), 1) << log.str();
        other.Exec("ROLLBACK");
        EXPECT_TRUE(prefs->CommitPending());
        // Read through the other connection while the store is still open, so the values were
        // committed and not merely visible to the store itself.
        EXPECT_EQ(other.Text("SELECT value FROM preferences WHERE key = 'blocked'"), "2");
        EXPECT_EQ(other.Text("SELECT count(*) FROM preferences WHERE key = 'before'"), "0");
        // The second line comes when the waiting changes have landed.
        EXPECT_EQ(LogLines(), 2) << log.str();
    }
    prefs->SetInt("later", 3);
    prefs.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("blocked"), 2);
    EXPECT_FALSE(reopened->HasKey("before"));
    EXPECT_EQ(reopened->GetInt("later"), 3);
}

// A key the disk cannot give back now is not a missing key: whoever fills in missing keys with
// defaults must not overwrite it.
TEST_F(PreferencesTest, AKeyThatCannotBeReadIsNotMissing) {
    // Declared before the store so that it is destroyed after it, and the store's closing still
    // runs while this object exists.
    FaultyDisk disk;
    auto prefs = Open();
    prefs->SetString("FirstGameExecution", "true");
    prefs->SetInt("HighScore", 42);
    // Another connection's write makes the store drop its cached pages, so its next read goes
    // to the disk.
    RawDb(file).Exec("INSERT INTO preferences VALUES('other', 1, 1)");
    disk.failReads = true;
    // HasKey errs on the side of true when the read fails, while the getters fall back to their
    // defaults. A caller can therefore not take a default value as proof that a key is absent.
    EXPECT_TRUE(prefs->HasKey("FirstGameExecution"));
    EXPECT_EQ(prefs->GetInt("HighScore"), 0);
    EXPECT_EQ(prefs->GetString("FirstGameExecution"), "");
    // Three failed reads, one line.
    EXPECT_EQ(LogLines(), 1) << log.str();

    disk.failReads = false;
    EXPECT_EQ(prefs->GetInt("HighScore"), 42);
    EXPECT_FALSE(prefs->HasKey("never-written"));
}

// Writes made inside a batch reach the file together, at its end: cut the disk off after any
// number of writes and the file holds all of the batch or none of it.
TEST_F(PreferencesTest, ABatchReachesTheFileWhole) {
    const std::vector<std::string> keys = {"a", "b", "c", "d", "e", "f"};
    // Each round starts with an empty directory and lets one more disk write through than the
    // round before. The loop ends with the first round in which the batch arrives, so it passes
    // through the cut-off points from no write at all up to a full commit.
    for (long allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            FaultyDisk disk;
            auto prefs = Open();
            // Set after opening, so the writes that create the database don't use up the
            // allowance.
            disk.writesLeft = allowed;
            {
                Preferences::Batch batch(*prefs);
                for (const std::string& key : keys) prefs->SetInt(key, 1);
                EXPECT_EQ(prefs->GetInt("f"), 1);  // seen at once
            }
            // Closed while the disk still refuses writes; closing must not leave half a batch
            // behind either.
            prefs.reset();
        }
        auto reopened = Open();
        // The first key stands for the batch: the others must be present or absent together with
        // it.
        const bool first = reopened->HasKey(keys.front());
        for (const std::string& key : keys) EXPECT_EQ(reopened->HasKey(key), first) << key;
        if (first) break;
        // Ends the search with a failure if the batch still hasn't arrived with 200 writes
        // allowed.
        ASSERT_LT(allowed, 200);
    }
}

// What a full disk or a lock keeps from the file at the end of a session waits in the
// journal beside it and is in the file after the next start; a deleted key stays deleted.
TEST_F(PreferencesTest, ChangesTheFileNeverTookWaitInTheJournalForTheNextStart) {
    const fs::path journal = file.string() + Preferences::kJournalSuffix;
    Open()->SetString("Gone", "soon");
    {
        FaultyDisk disk;
        auto prefs = Open();
        disk.writesLeft = 0;
        prefs->SetInt("HighScore", 189);
        prefs->SetString("InputType", "Slide");
        prefs->DeleteKey("Gone");
        prefs->SetInt("HighScore", 190);
        EXPECT_TRUE(prefs->HasPendingChanges());
        log.str("");
    }
    EXPECT_NE(log.str().find("3 changes wait in " + journal.string()), std::string::npos) << log.str();
    ASSERT_TRUE(fs::exists(journal));
    auto next = Open();
    EXPECT_FALSE(next->HasPendingChanges());
    EXPECT_FALSE(fs::exists(journal));
    next.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("HighScore"), 190);
    EXPECT_EQ(reopened->GetString("InputType"), "Slide");
    EXPECT_FALSE(reopened->HasKey("Gone"));
}

TEST_F(PreferencesTest, UnopenablePathFallsBackToMemory) {
    // SQLite creates a missing file but not a missing directory, so this open has to fail.
    auto prefs = Preferences::Open(dir / "missing" / "voltrix.db", log);
    EXPECT_FALSE(prefs->IsPersistent());
    EXPECT_EQ(LogLines(), 1) << log.str();
    prefs->SetInt("a", 1);
    prefs->SetString("b", "two");
    EXPECT_EQ(prefs->GetInt("a"), 1);
    EXPECT_EQ(prefs->GetString("b"), "two");
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("a"));
    prefs->SetInt("c", 3);
    EXPECT_EQ(prefs->GetInt("c"), 3);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(LogLines(), 1);  // the failing file is reported once, not on every write
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means the variable was not set, which is different from set to an empty string and is
    // restored differently.
    std::optional<std::string> old_;
};

TEST(PreferencesDataDir, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/pilot", "/data/xdg/voltrix"},
        {"", "/home/pilot", "/home/pilot/.local/share/voltrix"},
        {nullptr, "/home/pilot", "/home/pilot/.local/share/voltrix"},
        {"relative/dir", "/home/pilot", "/home/pilot/.local/share/voltrix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Preferences::DefaultDataDir("voltrix"), fs::path(c.expected));
    }
}

TEST_F(PreferencesTest, EnsureDirCreatesParentsAndRefusesAFile) {
    EXPECT_TRUE(Preferences::EnsureDir(dir / "a" / "b", log));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    // A directory that already exists is a success and logs nothing.
    EXPECT_TRUE(Preferences::EnsureDir(dir / "a" / "b", log));
    EXPECT_EQ(log.str(), "");

    // The temporary stream closes at the end of the statement, so the file exists before the next
    // check.
    std::ofstream(dir / "plain") << "x";
    EXPECT_FALSE(Preferences::EnsureDir(dir / "plain", log));
    // Here the file stands where a parent directory is needed. Both refusals log one line each.
    EXPECT_FALSE(Preferences::EnsureDir(dir / "plain" / "below", log));
    EXPECT_EQ(LogLines(), 2);
}

// A damaged file kept aside that was written after the file in use (a backup put back over the
// file, a salvage an older game made) may hold the player's latest progress: the start says so
// once. One kept before the file was last written (a salvage that carried it over) is old news.
TEST_F(PreferencesTest, AStartSaysWhenAFileKeptAsideAsDamagedIsNewerThanTheOneInUse) {
    Open()->SetInt("HighScore", 189);
    const fs::path aside = dir / "voltrix.db.corrupt-20270101T000000Z";
    std::ofstream(aside) << "damaged";
    for (const bool asideIsNewer : {true, false}) {
        SCOPED_TRACE(asideIsNewer ? "kept aside after" : "kept aside before");
        const auto written = fs::last_write_time(file);
        fs::last_write_time(aside,
                            asideIsNewer ? written + std::chrono::seconds(60) : written - std::chrono::seconds(60));
        log.str("");
        auto store = Open();
        EXPECT_EQ(store->NewerSetAside(), asideIsNewer ? aside : fs::path());
        EXPECT_EQ(log.str().find(aside.string()) != std::string::npos, asideIsNewer) << log.str();
        EXPECT_EQ(store->GetInt("HighScore"), 189);
    }
}

}  // namespace

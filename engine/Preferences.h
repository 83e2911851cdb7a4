// SPDX-License-Identifier: MIT
#pragma once
// The persistent preferences store: text keys mapping to a text or an integer value, kept in
// one SQLite file that other subsystems (the inventory library) may share with their own tables.
#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Preferences {
public:
    // How long opening (and closing) waits for another program's lock on the file.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{800};
    // How long a write made during play waits for it: a frame must not stall on the file.
    static constexpr std::chrono::milliseconds kWriteWait{3};
    // How long the close waits for the last changes: what it cannot write waits in the journal.
    static constexpr std::chrono::milliseconds kCloseWait{400};
    static constexpr std::chrono::seconds kRetryEvery{1};
    // The journal of changes the file has not taken yet: "<file>" followed by this.
    static constexpr const char* kJournalSuffix = ".pending-preferences";

    // Opens or creates the store in `file`. Never throws and never returns null:
    //  - a file that is not a usable database (garbage, corrupt) is moved aside to
    //    "<file>.corrupt-<UTC time>" with one line on `log`, and a fresh store starts at `file`;
    //  - a "preferences" table of an unexpected shape is renamed aside inside the file, so the
    //    other tables sharing the file (the player's inventory) are kept;
    //  - when the file cannot be used at all (missing directory, no permission, locked) the
    //    store lives in memory, with one line on `log`; a file that is there is tried again
    //    by CommitPending every second, and until then all its keys read as present with
    //    their kind's default (nobody fills in a default over the player's value).
    // A write the file cannot take now (another program holds it locked, the disk is full) is
    // kept in memory, read back as written, written to the journal beside the file
    // ("<file>.pending-preferences", synced) and committed by CommitPending as soon as the file
    // allows; one line on `log` says so, another when writing works again. The journal an
    // earlier session left is replayed at Open, so a change made is never lost.
    // `log` must outlive the store: a later write failure is reported there too.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& file, std::ostream& log,
                                             std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    // A store that lives only as long as the object (tests, or no writable data directory).
    static std::unique_ptr<Preferences> OpenInMemory();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Each value is stored with its kind. Reading a key as the other kind gives that kind's
    // default: a key set by SetInt reads "" through GetString, a key set by SetString reads 0
    // through GetInt. HasKey is true for either kind. Keys are compared byte for byte.
    // A key the file cannot give back now (a read error, reported once on the log) is not a
    // missing key: HasKey says it is there, so nobody fills in a default over the player's
    // value, and the getters return their kind's default.
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key) const;  // "" when missing
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key) const;     // 0 when missing
    bool HoldsInt(const std::string& key) const;  // set by SetInt (false when missing)
    bool HasKey(const std::string& key) const;
    // Every key the store holds, in byte order, changes not yet in the file included. Keys
    // the file cannot give back now are left out (the read error is reported once on the log).
    std::vector<std::string> Keys() const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // While a Batch lives, writes wait and then reach the file in one transaction: a crash
    // leaves all of them or none. Reads see them at once. Batches may nest.
    class Batch {
    public:
        explicit Batch(Preferences& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& store_;
    };

    // Commits the changes a refused write kept back, without waiting for any lock: cheap
    // enough to call every frame. True when nothing is left waiting.
    bool CommitPending();
    // Changes made that the file has not taken yet (they wait in memory and in the journal).
    bool HasPendingChanges() const;
    // The file is there but cannot be read yet (it is tried again every second).
    bool IsWaitingForFile() const;
    // The file reads but takes no writes (a read-only file or folder): its values show, the
    // changes wait in the journal, and writing is tried again every second.
    bool IsReadOnly() const;
    // Changes that neither the file nor the journal beside it has taken: they are lost if the
    // game ends before one of them does (a read-only folder, a full disk).
    bool IsLosingChanges() const;

    // True while the values reach the file; false for an in-memory store.
    bool IsPersistent() const;
    // A file kept aside as damaged ("<file>.corrupt-*") that was written after the file this
    // store opened, as the start found them: the player's latest data may be in it. Empty when
    // there was none.
    const std::filesystem::path& NewerSetAside() const;

    // $XDG_DATA_HOME/`folder`, else $HOME/.local/share/`folder` (the application names its
    // own folder). Does not create it.
    static std::filesystem::path DefaultDataDir(const std::string& folder);
    // Creates `dir` and its parents if needed; false (with one line on `log`) when it cannot.
    static bool EnsureDir(const std::filesystem::path& dir, std::ostream& log);

private:
    struct Impl;
    explicit Preferences(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

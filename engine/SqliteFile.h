// SPDX-License-Identifier: MIT
#pragma once
// What the stores sharing one SQLite file (preferences, inventory) do alike with it: tell
// corruption from other errors, move an unusable file or table out of the way without losing
// it, and read the layout a table has in the file.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlitefile {

bool IsCorruption(int rc);

// The version of the layout the stores give the file, kept in its header (PRAGMA user_version).
// A file from before the version was kept carries 0 and holds this layout.
constexpr int kLayoutVersion = 1;

// Asked before a store first writes `db`: a file of version 0 (fresh, or from before versions
// were kept) is marked as this layout and may be written; so may one of this version. One of a
// newer layout than this program knows may not be written over: false, and `why` says so, as
// it does when the version cannot be read.
bool MayWriteLayout(sqlite3* db, std::string& why);

// Opens `file` for reading only, when it cannot be opened for writing (a read-only file or
// folder, a "-wal" that is not a file): as a shared reader first, then, where even that needs
// files it cannot make, as a snapshot of the file alone. Null when it does not read.
sqlite3* OpenReadOnly(const std::filesystem::path& file);

// Replaces the unusable `file` with a fresh one holding every row that still reads from it,
// so that no kill along the way leaves the player's data only where the game does not look:
// the copy is built beside it ("<file>.salvage-partial"), synced and renamed "<file>.salvaged"
// once whole; then the damaged file is kept as "<file>.corrupt-<UTC time>" with its journal
// files, and only then does the copy take its name. A start that finds "<file>.salvaged"
// finishes the swap (FinishSalvage). `aside` is where the damaged file is kept; `report` the
// rows carried over and what could not be read, in words for the log. False, with the file
// left as it was, when the copy cannot be made (`report` says why).
bool Salvage(const std::filesystem::path& file, std::filesystem::path& aside, std::string& report);
// Finishes a salvage whose copy was whole when a kill stopped it. False when there was none.
bool FinishSalvage(const std::filesystem::path& file, std::filesystem::path& aside);

// The newest file kept as damaged beside `file` ("<file>.corrupt-*") when it was written after
// `file` last was (each with its "-wal"): the player's latest data may be in it rather than in
// `file`. Empty when there is none, or no `file`.
std::filesystem::path SetAsideAfter(const std::filesystem::path& file);

// Fills the fresh file `to` with every row that still reads from the damaged `from`, table
// by table (each table, index, view and trigger made again from its own statement), so one bad
// page costs what it held rather than the whole file: the rows of a table past a bad page are
// read on by rowid, or from the table's end backwards. Returns what happened in words for the
// log: the rows carried over and what could not be read.
std::string CarryOver(const std::filesystem::path& from, const std::filesystem::path& to);

// `name` as an SQL identifier, quoted, whatever it holds.
std::string Quoted(const std::string& name);

// A whole number from 0 to 2147483647 however the column stores it (777, 777.0 or '777'), or -1.
long long WholeNumber(sqlite3_stmt* statement, int column);

struct Column {
    std::string name;
    std::string type;
    bool key = false;  // part of the primary key
};

// The columns of the table or view `name`, empty when there is none; `isView` says which.
int ReadLayout(sqlite3* db, const std::string& name, std::vector<Column>& columns, bool& isView);

// Makes room for a fresh table called `name`: a table is renamed to
// "<name>_unusable_<UTC time>" (what it holds stays in the file), a view (which holds nothing)
// is dropped. `movedTo` is the new name, empty for a view.
int SetAside(sqlite3* db, const std::string& name, std::string& movedTo);

}  // namespace engine::sqlitefile

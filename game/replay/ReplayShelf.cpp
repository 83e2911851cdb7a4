// SPDX-License-Identifier: MIT
#include "game/replay/ReplayShelf.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace {

// Dates are ISO 8601 in UTC, so their text order is their time order.
bool Better(const ReplayShelf::Entry& a, const ReplayShelf::Entry& b) {
    // A score of 900 comes before 800; of two runs with 900, the older one keeps its rank.
    if (a.summary.score != b.summary.score) return a.summary.score > b.summary.score;
    return a.summary.date < b.summary.date;
}

bool Later(const ReplayShelf::Entry& a, const ReplayShelf::Entry& b) {
    if (a.summary.date != b.summary.date) return a.summary.date > b.summary.date;
    // Runs with the same date are told apart by file name, which keeps the order the same whatever
    // order the folder lists them in.
    return a.file.filename() > b.file.filename();
}

// "2027-01-04T20:15:00Z" as a file name's "20270104T201500Z".
std::string Compact(const std::string& date) {
    std::string out;
    for (char c : date)
        if (c != '-' && c != ':') out += c;
    return out;
}

}  // namespace

std::vector<ReplayShelf::Entry> ReplayShelf::All() const {
    std::vector<Entry> entries;
    std::error_code ec;
    // A folder that does not exist yet sets `ec` and gives an empty list, not an exception.
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        // Also passes over what Save has not finished, since "x.vxr.part" has the extension
        // ".part".
        if (it->path().extension() != kExtension) continue;
        // A new string for each file: words left from a bad one would make the next fail too.
        std::string problem;
        if (auto summary = replayfile::LoadSummary(it->path(), problem)) entries.push_back({it->path(), *summary});
    }
    return entries;
}

std::vector<ReplayShelf::Entry> ReplayShelf::Best() const {
    std::vector<Entry> entries = All();
    std::sort(entries.begin(), entries.end(), Better);
    return entries;
}

std::filesystem::path ReplayShelf::NewFile(const ReplaySummary& summary) const {
    const std::string stem = "run-" + Compact(summary.date) + "-" + std::to_string(summary.score);
    std::filesystem::path file = folder_ / (stem + kExtension);
    std::error_code ec;
    // A second run with the same date and score gets "-2" before the extension, the next "-3", so
    // no kept run is overwritten.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder_ / (stem + "-" + std::to_string(n) + kExtension);
    return file;
}

bool ReplayShelf::Keep(const Replay& replay, std::ostream& log) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string problem;
    if (ec || !replayfile::Save(replay, NewFile(replay.summary), problem)) {
        log << "replays: " << (ec ? "cannot make " + folder_.string() + " (" + ec.message() + ")" : problem)
            << "; this run is not kept\n";
        return false;
    }
    // Only after a successful save, so a failed one does not cost an older run its place.
    Prune();
    return true;
}

// Keeps the union of the two lists: a run in both counts once, so with 25 runs between 10 and 20
// remain. Files that All could not read are not in the entries and so are not deleted.
void ReplayShelf::Prune() const {
    std::vector<Entry> entries = All();
    std::set<std::filesystem::path> kept;
    std::sort(entries.begin(), entries.end(), Better);
    for (std::size_t i = 0; i < entries.size() && i < kBest; ++i) kept.insert(entries[i].file);
    std::sort(entries.begin(), entries.end(), Later);
    for (std::size_t i = 0; i < entries.size() && i < kLatest; ++i) kept.insert(entries[i].file);
    std::error_code ec;
    for (const Entry& e : entries)
        if (!kept.count(e.file)) std::filesystem::remove(e.file, ec);
}

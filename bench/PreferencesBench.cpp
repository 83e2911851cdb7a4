// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary directory, removed afterwards.
struct TempStore {
    TempStore() {
        // mkdtemp replaces the six X's in place, so the path is built in a string it can write to,
        // which then holds the new directory's name.
        std::string pattern = (fs::temp_directory_path() / "voltrix-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        prefs = engine::Preferences::Open(dir / "voltrix.db", log);
    }
    ~TempStore() {
        // Closes the store before its directory goes.
        prefs.reset();
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::ostringstream log;
    std::unique_ptr<engine::Preferences> prefs;
};

// The game's hot path: a flag or score written at a state change and read back.
void BM_PreferencesSetGetInt(benchmark::State& state) {
    TempStore store;
    int i = 0;
    for (auto _ : state) {
        // Counting up makes each write differ from the value already stored.
        store.prefs->SetInt("HighScore", ++i);
        benchmark::DoNotOptimize(store.prefs->GetInt("HighScore"));
    }
    // Times taken from a store held in memory would say nothing about the file, so such a run is
    // reported as an error.
    if (!store.prefs->IsPersistent()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_PreferencesSetGetInt)->Unit(benchmark::kMicrosecond);

void BM_PreferencesSetGetBooleanText(benchmark::State& state) {
    TempStore store;
    const std::string texts[2] = {
        "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=",
        "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=",
    };
    int i = 0;
    for (auto _ : state) {
        // The low bit of the count picks the text: 1, 0, 1 and so on, so each write changes the
        // stored value.
        store.prefs->SetString("MusicConfigEnabled", texts[++i & 1]);
        benchmark::DoNotOptimize(store.prefs->GetString("MusicConfigEnabled"));
    }
    if (!store.prefs->IsPersistent()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_PreferencesSetGetBooleanText)->Unit(benchmark::kMicrosecond);

}  // namespace

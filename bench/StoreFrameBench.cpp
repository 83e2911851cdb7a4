// SPDX-License-Identifier: MIT
// A frame of play that writes the player's data (a preference and a crystal, more than the
// game ever writes in one frame), with the file free and with it held locked by another
// program the whole time. A locked file must not stall the frame: the writes are kept in
// memory and retried without waiting. Budget: a few milliseconds a frame at most.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>

#include "bench/PlayingGame.h"
#include "engine/inventory/Inventory.h"
#include "game/store/StoreAssets.h"

namespace {

void BM_FrameWritingThePlayersData(benchmark::State& state) {
    const bool locked = state.range(0) != 0;
    const char* folder = "voltrix-store-frame-bench";
    engine::Inventory::ResetForTesting();  // the inventory follows the game's folder
    PlayingGame run(folder);
    if (!run.Start()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
    PlayingGame::ShieldPilot();
    sqlite3* other = nullptr;
    sqlite3_open((std::filesystem::temp_directory_path() / folder / "voltrix.db").c_str(), &other);
    if (locked && sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError("could not take the lock");
    int i = 0;
    for (auto _ : state) {
        if (i % 60 == 0) PlayingGame::Hover();
        game.preferences().SetInt("HighScore", ++i);
        engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 1);
        game.Frame();
    }
    if (locked) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    game.Frame();  // what the lock kept back goes in now
    if (engine::Inventory::Instance().HasUnsavedChanges()) state.SkipWithError("changes were left unsaved");
}
BENCHMARK(BM_FrameWritingThePlayersData)->Arg(0)->Arg(1)->ArgName("locked")->Unit(benchmark::kMicrosecond);

}  // namespace

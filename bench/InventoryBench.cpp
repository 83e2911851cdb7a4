// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <sstream>

#include "engine/inventory/Inventory.h"

namespace {

class BenchCatalogue : public engine::StoreCatalogue {
public:
    int Version() const override { return 1; }
    std::vector<engine::VirtualCurrency> currencies() const override { return {{"Coins", "", "coin"}}; }
    std::vector<engine::VirtualGood> goods() const override {
        return {engine::SingleUseGood{"Apple", "", "apple", {"coin", 1}}};
    }
    std::vector<engine::CurrencyPack> currencyPacks() const override { return {}; }
    std::vector<engine::VirtualCategory> categories() const override { return {}; }
};

// One purchase as the store screen makes it: buy, then read the new balance.
// Each buy is a committed transaction on a real file, so this measures the sync.
void BM_InventoryBuyAndBalance(benchmark::State& state) {
    char pattern[] = "/tmp/inventory-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    std::ostringstream log;
    BenchCatalogue catalogue;
    engine::Inventory::ResetForTesting();
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.Initialize(catalogue, dir / "save.db", log);
    inventory.Give("coin", INT_MAX);  // never runs out at one coin a buy

    for (auto _ : state) {
        inventory.Buy("apple");
        benchmark::DoNotOptimize(inventory.Balance("apple"));
    }
    if (!log.str().empty()) state.SkipWithError(log.str().c_str());

    engine::Inventory::ResetForTesting();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InventoryBuyAndBalance);

}  // namespace

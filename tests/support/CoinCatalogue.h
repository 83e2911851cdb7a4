// SPDX-License-Identifier: MIT
#pragma once
// The smallest catalogue a store test needs: one currency, "coin", and nothing to buy.
#include "engine/inventory/StoreCatalogue.h"

class CoinCatalogue : public engine::StoreCatalogue {
public:
    int Version() const override { return 1; }
    std::vector<engine::VirtualCurrency> currencies() const override { return {{"Coins", "", "coin"}}; }
    std::vector<engine::VirtualGood> goods() const override { return {}; }
    std::vector<engine::CurrencyPack> currencyPacks() const override { return {}; }
    std::vector<engine::VirtualCategory> categories() const override { return {}; }
};

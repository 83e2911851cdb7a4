// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// What the player can own. Every entry is identified by its itemId, which must
// be unique across currencies, goods and packs: balances are keyed by it.

struct VirtualCurrency {
    std::string name;
    std::string description;
    std::string itemId;
};

struct Price {
    std::string currencyId;  // must name one of the catalogue's currencies
    int amount = 0;          // never negative
};

// Consumed unit by unit: its balance is the number of units owned.
struct SingleUseGood {
    std::string name;
    std::string description;
    std::string itemId;
    Price price;
};

enum class EquippingModel {
    Local,     // equipping touches nothing else
    Category,  // equipping unequips the other goods of its category
    Global,    // equipping unequips every other equippable good
};

struct EquippableGood {
    std::string name;
    std::string description;
    std::string itemId;
    Price price;
    EquippingModel equipping = EquippingModel::Local;
};

using VirtualGood = std::variant<SingleUseGood, EquippableGood>;

// A bundle of currency. There is no market behind the library, so a pack can't
// be bought; giving n packs credits n * currencyAmount of its currency.
struct CurrencyPack {
    std::string name;
    std::string description;
    std::string itemId;
    std::string currencyId;
    int currencyAmount = 0;
};

struct VirtualCategory {
    std::string name;
    std::vector<std::string> goodItemIds;
};

// Implemented by the game and handed to Inventory::Initialize, which reads it
// once. Broken entries (duplicate ids, unknown or negative prices) are logged
// and skipped rather than failing the whole store.
class StoreCatalogue {
public:
    virtual ~StoreCatalogue() = default;

    // Informational: the library keeps no catalogue metadata on disk.
    virtual int Version() const = 0;
    virtual std::vector<VirtualCurrency> currencies() const = 0;
    virtual std::vector<VirtualGood> goods() const = 0;
    virtual std::vector<CurrencyPack> currencyPacks() const = 0;
    virtual std::vector<VirtualCategory> categories() const = 0;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once
// The store: initialises the inventory library with the catalogue, passes its change
// notifications on to the interface and wraps buying and equipping. The first one created
// lives for the whole process; the copy a reloaded game scene brings along removes itself.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "game/core/BaseManager.h"

class SpaceStoreManager : public BaseManager<SpaceStoreManager> {
public:
    // Where the library keeps its tables (the game's SQLite file) and where it reports
    // trouble; set by the app before the game scene loads. The log may be cleared (nullptr)
    // while the library lives on: its later reports are then dropped. Without a file the
    // balances are kept in memory.
    static void UseInventoryFile(std::filesystem::path file, std::ostream* log);

    bool HasItem(const std::string& itemId) const;
    void Buy(const std::string& itemId);
    // Both go through the equippable twin (an equip identifier).
    void Equip(const std::string& itemId);
    void UnEquip(const std::string& itemId);

    void HandleOnStoreInitialized();
    void HandleOnCurrencyBalanceChanged(const std::string& currencyId, int balance, int amountAdded);
    void HandleOnGoodBalanceChanged(const std::string& goodId, int balance, int amountAdded);
    void HandleOnGoodEquipped(const std::string& goodId);
    void HandleOnGoodUnequipped(const std::string& goodId);

    void Awake() override;
    void OnDestroy() override;

private:
    static void UnequipPowerupsWithoutUnits();
    void Subscribe();
    void Unsubscribe();
    static void TracePrices();

    bool subscribed = false;
    int storeInitializedToken = 0;
    int currencyBalanceChangedToken = 0;
    int goodBalanceChangedToken = 0;
    int goodEquippedToken = 0;
    int goodUnequippedToken = 0;
};

// SPDX-License-Identifier: MIT
#include "game/store/SpaceStoreManager.h"

#include <ostream>
#include <streambuf>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/inventory/Inventory.h"
#include "engine/ui/UIElement.h"
#include "game/core/DataKey.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/AnalyticsManager.h"
#include "game/store/Powerup.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// The library keeps the log it was initialised with for the rest of the process, but the
// app's log may go away before that (tests run several games in one process): hand it a
// stream of our own that forwards to whatever log is set now, or drops the text.
class ForwardingBuffer : public std::streambuf {
public:
    std::ostream* target = nullptr;

protected:
    int_type overflow(int_type ch) override {
        if (target && !traits_type::eq_int_type(ch, traits_type::eof())) target->put(traits_type::to_char_type(ch));
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (target) target->write(s, n);
        return n;
    }
    int sync() override {
        if (target) target->flush();
        return 0;
    }
};

struct InventorySettings {
    std::filesystem::path file;
    ForwardingBuffer buffer;
    std::ostream log{&buffer};
};

// Never destroyed: the library may still report while the process exits.
InventorySettings& Settings() {
    static auto* settings = new InventorySettings;
    return *settings;
}

}  // namespace

void SpaceStoreManager::UseInventoryFile(std::filesystem::path file, std::ostream* log) {
    Settings().file = std::move(file);
    Settings().buffer.target = log;
}

void SpaceStoreManager::Awake() {
    // The first one stays for the whole process; a reloaded scene's copy is a duplicate.
    if (instance && instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = SelfRef<SpaceStoreManager>();
    engine::SceneManager::DontDestroyOnLoad(gameObject());

    // The inventory's notifications of balances and equipped goods.
    Subscribe();

    // The inventory, initialised once per process with the catalogue. Its prices come from the
    // configuration in force now, which is why the connection manager has to be created before
    // this one.
    engine::Inventory& inventory = engine::Inventory::Instance();
    if (!inventory.IsInitialized()) {
        const std::filesystem::path& file = Settings().file;
        // An empty path would make SQLite open a private temporary file; say what we mean.
        inventory.Initialize(StoreAssets(), file.empty() ? ":memory:" : file, Settings().log);
        UnequipPowerupsWithoutUnits();
    }
    TracePrices();
}

// The prices the inventory charges: its catalogue's, from the configuration in force when
// it was initialised.
void SpaceStoreManager::TracePrices() {
    nlohmann::json prices = nlohmann::json::object();
    for (const PowerupInfo& powerup : kPowerups) {
        const std::string itemId(powerup.itemId);
        if (const auto price = engine::Inventory::Instance().PriceOf(itemId)) prices[itemId] = price->amount;
    }
    GameTrace::Emit("store_prices", {{"prices", prices}});
}

// The twin records the choice, the item's units pay for the run: a choice left without units
// (a file edited by hand, or written by an older game) would give a free run.
void SpaceStoreManager::UnequipPowerupsWithoutUnits() {
    engine::Inventory& inventory = engine::Inventory::Instance();
    std::string dropped;
    for (const PowerupInfo& powerup : kPowerups) {
        const std::string equip(powerup.equipId);
        if (!inventory.IsEquipped(equip) || inventory.Balance(std::string(powerup.itemId)) > 0) continue;
        inventory.UnEquip(equip);
        dropped += (dropped.empty() ? "" : ", ") + equip;
    }
    if (!dropped.empty()) Settings().log << "store: unequipped power-ups with no units left: " << dropped << "\n";
}

void SpaceStoreManager::OnDestroy() { Unsubscribe(); }

void SpaceStoreManager::Subscribe() {
    if (subscribed) return;
    engine::Inventory& inventory = engine::Inventory::Instance();
    storeInitializedToken = inventory.storeInitialized.Subscribe([this] { HandleOnStoreInitialized(); });
    currencyBalanceChangedToken = inventory.currencyBalanceChanged.Subscribe(
        [this](const std::string& id, int balance, int added) { HandleOnCurrencyBalanceChanged(id, balance, added); });
    goodBalanceChangedToken = inventory.goodBalanceChanged.Subscribe(
        [this](const std::string& id, int balance, int added) { HandleOnGoodBalanceChanged(id, balance, added); });
    goodEquippedToken = inventory.goodEquipped.Subscribe([this](const std::string& id) { HandleOnGoodEquipped(id); });
    goodUnequippedToken =
        inventory.goodUnequipped.Subscribe([this](const std::string& id) { HandleOnGoodUnequipped(id); });
    subscribed = true;
}

void SpaceStoreManager::Unsubscribe() {
    if (!subscribed) return;
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.storeInitialized.Unsubscribe(storeInitializedToken);
    inventory.currencyBalanceChanged.Unsubscribe(currencyBalanceChangedToken);
    inventory.goodBalanceChanged.Unsubscribe(goodBalanceChangedToken);
    inventory.goodEquipped.Unsubscribe(goodEquippedToken);
    inventory.goodUnequipped.Unsubscribe(goodUnequippedToken);
    subscribed = false;
}

bool SpaceStoreManager::HasItem(const std::string& itemId) const {
    return engine::Inventory::Instance().Balance(itemId) > 0;
}

void SpaceStoreManager::Buy(const std::string& itemId) {
    // The store screen only offers what the player can afford, so a refusal here means
    // nothing was bought and there is nothing to record.
    engine::Inventory& inventory = engine::Inventory::Instance();
    if (!inventory.Buy(itemId)) return;
    // Bought, but the file may not have taken it yet: the trace never claims more than is saved.
    GameTrace::Emit("buy", {{"item", itemId}, {"saved", !inventory.HasUnsavedChanges()}});
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(AnalyticsKeys::Item, itemId);
}

void SpaceStoreManager::Equip(const std::string& itemId) {
    // The library only equips what is owned: the twin gets a unit first.
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.Give(itemId, 1);
    const bool saved = inventory.Equip(itemId);
    GameTrace::Emit("equip", {{"item", itemId}, {"saved", saved}});
}

void SpaceStoreManager::UnEquip(const std::string& itemId) {
    // Giving nothing changes no balance but still notifies, so the store screen refreshes.
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.Give(itemId, 0);
    const bool saved = inventory.UnEquip(itemId);
    GameTrace::Emit("unequip", {{"item", itemId}, {"saved", saved}});
}

void SpaceStoreManager::HandleOnStoreInitialized() {}

void SpaceStoreManager::HandleOnCurrencyBalanceChanged(const std::string&, int, int) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui) return;
    const std::string balance = std::to_string(engine::Inventory::Instance().CurrencyBalance());
    for (engine::Text* shown : {gui->store.crystalsSpaceStore, gui->equippedBar.currencyCrystals}) {
        if (!shown) continue;
        shown->text = balance;
        shown->Layout();  // now, not in the frame of play that next draws it
    }
    // What the player can afford changed with the balance: the buy buttons follow it.
    gui->RefreshStoreData();
}

void SpaceStoreManager::HandleOnGoodBalanceChanged(const std::string&, int, int) {
    if (GUIManager* gui = GUIManager::Instance()) gui->RefreshStoreData();
}

void SpaceStoreManager::HandleOnGoodEquipped(const std::string&) {
    if (!PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem))
        PersistenceHelper::Save(DataKey::FirstEquippedItem, true);
    if (GUIManager* gui = GUIManager::Instance()) gui->RefreshStoreData();
}

void SpaceStoreManager::HandleOnGoodUnequipped(const std::string&) {
    if (GUIManager* gui = GUIManager::Instance()) gui->RefreshStoreData();
}

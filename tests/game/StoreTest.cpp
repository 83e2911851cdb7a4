// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/inventory/Inventory.h"
#include "engine/ui/UIElement.h"
#include "game/core/DataKey.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/ConnectionManager.h"
#include "game/store/ConfigurationManager.h"
#include "game/store/Powerup.h"
#include "game/store/SpaceStoreManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"
#include "scenes/StoreScene.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Inventory;

namespace {

// The catalogue as the store sells it, written out by hand.
struct Row {
    // The constants are bound by reference and the literals beside them are typed by hand, so a
    // test can compare the two and notice a changed id.
    const std::string& itemConstant;
    const std::string& equipConstant;
    const char* itemId;
    const char* equipId;
    const char* name;
    int defaultPrice;
};
// Row order matters to the callers: row i stands for the Powerup with value i and for the goods at
// 2i and 2i + 1. The list is a local static, built at the first call, which comes from a running
// test, after the StoreAssets strings of the other source file have been constructed.
const std::vector<Row>& ExpectedRows() {
    static const std::vector<Row> rows = {
        {StoreAssets::DOUBLE_SHOT_ID, StoreAssets::DOUBLE_SHOT_EQUIP_ID, "double_shot", "double_shot_equip",
         "Double Shot", 11},
        {StoreAssets::TRIPLE_SHOT_ID, StoreAssets::TRIPLE_SHOT_EQUIP_ID, "triple_shot", "triple_shot_equip",
         "Triple Shot", 14},
        {StoreAssets::POWER_SHIELD_ID, StoreAssets::POWER_SHIELD_EQUIP_ID, "power_shield", "power_shield_equip",
         "Power Shield", 10},
        {StoreAssets::MEGA_SHIELD_ID, StoreAssets::MEGA_SHIELD_EQUIP_ID, "mega_shield", "mega_shield_equip",
         "Mega Shield", 16},
        {StoreAssets::ULTRA_SHIELD_ID, StoreAssets::ULTRA_SHIELD_EQUIP_ID, "ultra_shield", "ultra_shield_equip",
         "Ultra Shield", 20},
        {StoreAssets::FAST_START_ID, StoreAssets::FAST_START_EQUIP_ID, "fast_start", "fast_start_equip", "Fast Start",
         6},
        {StoreAssets::TURBO_START_ID, StoreAssets::TURBO_START_EQUIP_ID, "turbo_start", "turbo_start_equip",
         "Turbo Start", 10},
        {StoreAssets::EXTRA_ENERGY_ID, StoreAssets::EXTRA_ENERGY_EQUIP_ID, "extra_energy", "extra_energy_equip",
         "Extra Energy", 30},
    };
    return rows;
}

// A clean engine: no configuration manager unless a test makes one.
class StoreAssetsTest : public EngineFixture {};

// Reads the catalogue with no configuration manager present, so the prices must be the defaults in
// the rows.
TEST_F(StoreAssetsTest, SellsEachPowerupThenItsEquippableTwinForCrystalsAndNoPacks) {
    const StoreAssets assets;
    EXPECT_EQ(assets.Version(), 1);
    ASSERT_EQ(assets.currencies().size(), 1u);
    EXPECT_EQ(assets.currencies()[0].name, "Crystals");
    EXPECT_EQ(assets.currencies()[0].description, "Crystal currency");
    EXPECT_EQ(assets.currencies()[0].itemId, "crystal_currency");
    EXPECT_EQ(StoreAssets::CRYSTAL_CURRENCY_ID, "crystal_currency");
    EXPECT_TRUE(assets.currencyPacks().empty());

    const auto goods = assets.goods();
    // Eight rows give sixteen goods, each powerup directly followed by its twin. The size is
    // asserted because the loop below indexes up to 2 * 7 + 1 = 15.
    ASSERT_EQ(goods.size(), 16u);
    for (size_t i = 0; i < ExpectedRows().size(); ++i) {
        const Row& row = ExpectedRows()[i];
        EXPECT_EQ(row.itemConstant, row.itemId);
        EXPECT_EQ(row.equipConstant, row.equipId);

        // get_if gives null when the variant holds the other kind of good, and the assertion then
        // ends the test before the pointer is used. A swapped pair therefore fails with its row
        // number.
        const auto* single = std::get_if<engine::SingleUseGood>(&goods[2 * i]);
        ASSERT_NE(single, nullptr) << i;
        EXPECT_EQ(single->itemId, row.itemId);
        EXPECT_EQ(single->name, row.name);
        EXPECT_EQ(single->description, "");
        EXPECT_EQ(single->price.currencyId, "crystal_currency");
        EXPECT_EQ(single->price.amount, row.defaultPrice) << row.itemId;

        const auto* twin = std::get_if<engine::EquippableGood>(&goods[2 * i + 1]);
        ASSERT_NE(twin, nullptr) << i;
        EXPECT_EQ(twin->itemId, row.equipId);
        EXPECT_EQ(twin->name, std::string(row.name) + " Equippable");
        EXPECT_EQ(twin->price.currencyId, "crystal_currency");
        EXPECT_EQ(twin->price.amount, 0);
        // Category equipping is what makes one twin displace another of the same category, which
        // the equipping test further down relies on.
        EXPECT_EQ(twin->equipping, engine::EquippingModel::Category);
    }

    // The categories list the twins' ids, not those of the single-use goods, because only the
    // twins are equipped. Each twin appears in one category: 2 + 3 + 3 = 8.
    const auto categories = assets.categories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "Attack");
    EXPECT_EQ(categories[0].goodItemIds, (std::vector<std::string>{"double_shot_equip", "triple_shot_equip"}));
    EXPECT_EQ(categories[1].name, "Defense");
    EXPECT_EQ(categories[1].goodItemIds,
              (std::vector<std::string>{"power_shield_equip", "mega_shield_equip", "ultra_shield_equip"}));
    EXPECT_EQ(categories[2].name, "Misc");
    EXPECT_EQ(categories[2].goodItemIds,
              (std::vector<std::string>{"fast_start_equip", "turbo_start_equip", "extra_energy_equip"}));
}

// The order is the point here: the inventory is initialised while no configuration manager exists,
// the price is raised afterwards, and only a catalogue built after that shows the new price.
TEST_F(StoreAssetsTest, PricesStayAsBuiltWhenTheConfigurationChangesLater) {
    std::ostringstream inventoryLog;
    Inventory::ResetForTesting();
    ASSERT_TRUE(Inventory::Instance().Initialize(StoreAssets(), ":memory:", inventoryLog));
    auto& manager = GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
    Configuration expensive;
    expensive.fastStartPrice = 99;
    manager.SetConfiguration(expensive);
    ASSERT_EQ(ConfigurationManager::Instance()->Configuration().fastStartPrice, 99);

    EXPECT_EQ(Inventory::Instance().PriceOf("fast_start")->amount, 6);
    // Six crystals are exactly the old price, so the purchase is affordable at 6 and would not be
    // at 99.
    Inventory::Instance().Give("crystal_currency", 6);
    EXPECT_TRUE(Inventory::Instance().CanAfford("fast_start"));
    // ...while the record the store screen reads follows the configuration,
    EXPECT_EQ(PowerupPrice(Powerup::FastStart, manager.Configuration()), 99);
    // and so does the catalogue of the next game's inventory.
    Inventory::Close();
    // Fast Start is row 5 of the catalogue, so its single-use good is at 2 * 5 = 10. The
    // StoreAssets made here is a new one and takes its price from the manager, which still holds
    // 99.
    EXPECT_EQ(std::get<engine::SingleUseGood>(StoreAssets().goods()[10]).price.amount, 99);
}

// The table is indexed by the enumeration's value, so a powerup inserted in one and not at the
// same place in the other would give every later one the wrong id and price. Both ids of a row,
// the single-use one and the twin's, must lead back to the same powerup.
TEST(PowerupTest, TableFollowsTheEnumeration) {
    for (size_t i = 0; i < kPowerups.size(); ++i) {
        const auto powerup = static_cast<Powerup>(i);
        EXPECT_EQ(kPowerups[i].powerup, powerup);
        EXPECT_EQ(PowerupItemId(powerup), ExpectedRows()[i].itemId);
        EXPECT_EQ(PowerupFromId(ExpectedRows()[i].itemId), powerup);
        EXPECT_EQ(PowerupFromId(ExpectedRows()[i].equipId), powerup);
        EXPECT_EQ(PowerupPrice(powerup, Configuration{}), ExpectedRows()[i].defaultPrice);
    }
    EXPECT_EQ(PowerupName(Powerup::CrystalShot), "CrystalShot");
    EXPECT_EQ(PowerupCategoryOf(Powerup::MegaShield), PowerupCategory::Defense);
    // An id that belongs to no powerup gives an empty result, not a default powerup.
    EXPECT_EQ(PowerupFromId("crystal_currency"), std::nullopt);
    // A value outside the enumeration falls back to the first row.
    EXPECT_EQ(PowerupItemId(static_cast<Powerup>(42)), "double_shot");  // no read past the table
}

using ConnectionManagerTest = StoreAssetsTest;

TEST_F(ConnectionManagerTest, InstallsTheDefaultConfigurationAtCreation) {
    auto& manager = GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
    // Two fields are moved off their defaults first. Without that, the comparison with a default
    // Configuration would hold even if creating the connection manager changed nothing.
    Configuration changed;
    changed.deathsToDisplayAd = 3;
    changed.powerShotPrice = 1;
    manager.SetConfiguration(changed);
    GameObject::Create("ConnectionManager").AddComponent<ConnectionManager>();
    EXPECT_EQ(manager.Configuration(), Configuration{});
    EXPECT_EQ(manager.Configuration().deathsToDisplayAd, 6);
}

// The game scene reduced to what the store touches: the interface's crystal counts and the
// store's managers, loaded as build index 1 so it can be reloaded.
class StoreTest : public EngineFixture {
protected:
    // The inventory and the preferences are process-wide, so each test gets a reset library,
    // preferences in memory and a database file in its own folder. All of it is in place before a
    // test calls LoadGame, because the store manager is made during that load.
    void SetUp() override {
        EngineFixture::SetUp();
        Inventory::ResetForTesting();
        prefs = engine::Preferences::OpenInMemory();
        PersistenceHelper::UseStore(prefs.get());
        SpaceStoreManager::UseInventoryFile(dir / "voltrix.db", &log);
        // The function runs again at each load of index 1, so a reload makes a new interface and a
        // second store manager next to the one that survived.
        engine::SceneManager::RegisterScene(1, "game", [](engine::Scene& scene) {
            auto& gui = GameObject::Create("GUIManager").AddComponent<GUIManager>();
            gui.equippedBar.currencyCrystals = &GameObject::Create("CurrencyCrystals").AddComponent<engine::Text>();
            gui.store.crystalsSpaceStore = &GameObject::Create("CrystalsSpaceStore").AddComponent<engine::Text>();
            AddStore(scene);
        });
    }
    // The trace is closed first because the stream a test handed over was local to its body and is
    // already gone here. The file, log and preferences are detached while the members behind them
    // still exist. The log is read last, so a message written during the teardown fails the test
    // too.
    void TearDown() override {
        GameTrace::Close();
        EngineFixture::TearDown();  // the store manager goes first, taking its subscriptions
        Inventory::ResetForTesting();
        SpaceStoreManager::UseInventoryFile({}, nullptr);
        PersistenceHelper::UseStore(nullptr);
        EXPECT_EQ(log.str(), "");
    }

    // Loads the scene and runs one frame before asking for the store manager. EXPECT is used
    // because gtest's ASSERT macros return without a value and so cannot stand in a function that
    // returns a reference.
    SpaceStoreManager& LoadGame() {
        engine::SceneManager::LoadScene(1);
        Frames(1);
        SpaceStoreManager* store = SpaceStoreManager::Instance();
        EXPECT_NE(store, nullptr);
        return *store;
    }
    static Inventory& Library() { return Inventory::Instance(); }
    // Joins the two labels as "bar/store", so that one comparison such as "40/40" shows that both
    // follow the balance.
    static std::string CrystalTexts() {
        GUIManager* gui = GUIManager::Instance();
        return gui->equippedBar.currencyCrystals->text + "/" + gui->store.crystalsSpaceStore->text;
    }

    TempFolder dir{"voltrix-store"};
    std::ostringstream log;
    std::unique_ptr<engine::Preferences> prefs;
};

// Starts from 40 crystals: Extra Energy costs 30 and leaves 10, then Fast Start costs 6 and leaves
// 4. After each purchase the balance and both labels are compared, so a label that misses an
// update is caught at the step where it happens.
TEST_F(StoreTest, BuyingPaysTheDefaultPriceAndTheCrystalCountsFollow) {
    SpaceStoreManager& store = LoadGame();
    ASSERT_TRUE(Library().IsInitialized());
    Library().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 40);
    EXPECT_EQ(CrystalTexts(), "40/40");

    const struct {
        const std::string& item;
        int crystalsLeft;
    } buys[] = {{StoreAssets::EXTRA_ENERGY_ID, 10}, {StoreAssets::FAST_START_ID, 4}};
    for (const auto& buy : buys) {
        EXPECT_FALSE(store.HasItem(buy.item));
        store.Buy(buy.item);
        EXPECT_TRUE(store.HasItem(buy.item));
        EXPECT_EQ(Library().CurrencyBalance(), buy.crystalsLeft) << buy.item;
        EXPECT_EQ(CrystalTexts(), std::to_string(buy.crystalsLeft) + "/" + std::to_string(buy.crystalsLeft));
    }
}

// Double and Triple Shot share the Attack category while Power Shield is in Defense, so the third
// equip must displace the first and leave the second alone.
TEST_F(StoreTest, EquippingIsOnePerCategoryAndEachEquipGivesTheTwinAUnit) {
    SpaceStoreManager& store = LoadGame();
    const std::string& dbl = StoreAssets::DOUBLE_SHOT_EQUIP_ID;
    const std::string& tpl = StoreAssets::TRIPLE_SHOT_EQUIP_ID;
    const std::string& shield = StoreAssets::POWER_SHIELD_EQUIP_ID;

    store.Equip(dbl);
    store.Equip(shield);
    store.Equip(tpl);
    EXPECT_FALSE(Library().IsEquipped(dbl));
    EXPECT_TRUE(Library().IsEquipped(tpl));
    EXPECT_TRUE(Library().IsEquipped(shield));  // another category
    // Being displaced takes the equipped state but not the unit, so the balance of the first twin
    // stays at 1.
    EXPECT_EQ(Library().Balance(dbl), 1);
    EXPECT_EQ(Library().Balance(tpl), 1);

    // Equipping what is already equipped still gives another unit, which takes the balance from 1
    // to 2. The balance thus counts equips and does not tell whether the item is equipped.
    store.Equip(tpl);
    EXPECT_EQ(Library().Balance(tpl), 2);

    store.UnEquip(tpl);
    EXPECT_FALSE(Library().IsEquipped(tpl));
    // Taking an item off leaves its units where they are; only the equipped state changes.
    EXPECT_EQ(Library().Balance(tpl), 2);
    EXPECT_TRUE(Library().IsEquipped(shield));
}

TEST_F(StoreTest, TheFirstEquipEverSetsFirstEquippedItemAndLaterOnesKeepIt) {
    // The flag is written as false beforehand, so that a later true can only come from the equip.
    // The unequip that follows must leave it false.
    PersistenceHelper::Save(DataKey::FirstEquippedItem, false);
    SpaceStoreManager& store = LoadGame();
    store.UnEquip(StoreAssets::FAST_START_EQUIP_ID);
    EXPECT_FALSE(PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem));
    store.Equip(StoreAssets::FAST_START_EQUIP_ID);
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem));
    store.Equip(StoreAssets::TURBO_START_EQUIP_ID);
    store.Equip(StoreAssets::FAST_START_EQUIP_ID);
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem));
}

// Eleven crystals pay for exactly one Double Shot, so the second purchase fails for want of money,
// and the expected list holds one buy.
TEST_F(StoreTest, BuyEquipAndUnequipAreTraced) {
    std::ostringstream trace;
    GameTrace::UseStream(&trace, context.time);
    SpaceStoreManager& store = LoadGame();
    Library().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 11);
    store.Buy(StoreAssets::DOUBLE_SHOT_ID);
    store.Buy(StoreAssets::DOUBLE_SHOT_ID);  // can't afford: nothing bought, nothing traced
    store.Equip(StoreAssets::DOUBLE_SHOT_EQUIP_ID);
    store.UnEquip(StoreAssets::DOUBLE_SHOT_EQUIP_ID);

    std::vector<std::string> events;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line);
        // Other events may be traced while the scene loads; only those that carry an item belong
        // to the store actions compared here.
        if (json.contains("item"))
            events.push_back(json["event"].get<std::string>() + " " + json["item"].get<std::string>());
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"buy double_shot", "equip double_shot_equip", "unequip double_shot_equip"}));
}

TEST_F(StoreTest, AReloadedSceneKeepsTheFirstStoreManagerAndItsCopyRemovesItself) {
    SpaceStoreManager& first = LoadGame();
    // A Ref can tell whether its object is still alive after the reload, which the plain reference
    // cannot.
    const engine::Ref<SpaceStoreManager> firstRef = first.SelfRef<SpaceStoreManager>();
    EXPECT_EQ(first.gameObject().scene()->buildIndex(), -1);  // the scene that survives loads

    engine::SceneManager::LoadScene(1);
    // The new scene brings its own store manager; this frame gives that copy time to be removed
    // before the managers are counted.
    Frames(1);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(SpaceStoreManager::Instance(), firstRef.get());
    int stores = 0;
    engine::SceneManager::ForEachLoadedObject([&](GameObject& obj) {
        // The comparison adds 1 for an object that has the component and 0 otherwise. Returning
        // false keeps the walk going, so that it visits all the loaded objects.
        stores += obj.GetComponent<SpaceStoreManager>() != nullptr;
        return false;
    });
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(engine::SceneManager::Find("SpaceStoreManager"), &first.gameObject());

    // The first manager serves the new scene's interface...
    Library().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 5);
    EXPECT_EQ(CrystalTexts(), "5/5");

    // ...and is the only one listening: without it nobody writes the counts.
    GameObject::Destroy(first.gameObject());
    Frames(1);
    Library().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 5);
    // The library outlives the manager, so the balance rises to 10 while the labels stay at the 5
    // they were last given.
    EXPECT_EQ(CrystalTexts(), "5/5");
    EXPECT_EQ(Library().CurrencyBalance(), 10);
}

// Twenty crystals less the 16 for a Mega Shield leave 4, and that balance has to come back from
// the file. The inner block ends the use of the first store reference before Clean() takes its
// object away.
TEST_F(StoreTest, PurchasesAndEquipsSurviveARestart) {
    {
        SpaceStoreManager& store = LoadGame();
        Library().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 20);
        store.Buy(StoreAssets::MEGA_SHIELD_ID);
        store.Equip(StoreAssets::MEGA_SHIELD_EQUIP_ID);
    }
    // A new process: the engine and the library start from nothing and read the file.
    Clean();
    Inventory::ResetForTesting();
    // The scene is registered again without an interface, as the checks that follow ask the store
    // and the library and read no label.
    engine::SceneManager::RegisterScene(1, "game", [](engine::Scene& scene) { AddStore(scene); });
    SpaceStoreManager& store = LoadGame();
    EXPECT_EQ(Library().CurrencyBalance(), 4);
    EXPECT_TRUE(store.HasItem(StoreAssets::MEGA_SHIELD_ID));
    EXPECT_TRUE(Library().IsEquipped(StoreAssets::MEGA_SHIELD_EQUIP_ID));
}

}  // namespace

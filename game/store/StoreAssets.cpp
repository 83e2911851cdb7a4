// SPDX-License-Identifier: MIT
#include "game/store/StoreAssets.h"

#include "game/store/ConfigurationManager.h"

// Builds the whole catalogue in the constructor from a single copy of the configuration; the
// accessors then return copies of the finished lists, so a later configuration change does not
// reach them.
StoreAssets::StoreAssets() {
    // Without a configuration manager (a scene missing it) the built-in prices apply.
    const ConfigurationManager* manager = ConfigurationManager::Instance();
    const Configuration configuration = manager ? manager->Configuration() : Configuration{};

    currencies_.push_back({"Crystals", "Crystal currency", CRYSTAL_CURRENCY_ID});
    // The order must follow the PowerupCategory values, which index this list below: Misc is 2, so
    // its goods land in the third entry.
    categories_ = {{"Attack", {}}, {"Defense", {}}, {"Misc", {}}};
    for (const PowerupInfo& info : kPowerups) {
        const std::string name{info.displayName};
        const std::string itemId{info.itemId};
        const std::string equipId{info.equipId};
        const int price = configuration.*info.priceField;
        goods_.push_back(engine::SingleUseGood{name, "", itemId, {CRYSTAL_CURRENCY_ID, price}});
        // The twin is priced at 0 because the units of the item pay for the power-up.
        goods_.push_back(engine::EquippableGood{
            name + " Equippable", "", equipId, {CRYSTAL_CURRENCY_ID, 0}, engine::EquippingModel::Category});
        // Only twins are listed, since they alone are equipped by category.
        categories_[static_cast<size_t>(info.category)].goodItemIds.push_back(equipId);
    }
}

int StoreAssets::Version() const { return 1; }

std::vector<engine::VirtualCurrency> StoreAssets::currencies() const { return currencies_; }

std::vector<engine::VirtualGood> StoreAssets::goods() const { return goods_; }

std::vector<engine::CurrencyPack> StoreAssets::currencyPacks() const { return {}; }

std::vector<engine::VirtualCategory> StoreAssets::categories() const { return categories_; }

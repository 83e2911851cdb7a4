#include "game/store/StoreAssets.h"

#include "game/store/ConfigurationManager.h"

namespace {

struct Catalogue {
    std::vector<engine::VirtualCurrency> currencies;
    std::vector<engine::VirtualGood> goods;
    std::vector<engine::VirtualCategory> categories;
};

Catalogue Build() {
    // Without a configuration manager (a scene missing it) the built-in prices apply.
    const ConfigurationManager* manager = ConfigurationManager::Instance();
    const Configuration configuration = manager ? manager->Configuration() : Configuration{};

    Catalogue catalogue;
    catalogue.currencies.push_back({"Crystals", "Crystal currency", StoreAssets::CRYSTAL_CURRENCY_ID});

    catalogue.categories = {{"Attack", {}}, {"Defense", {}}, {"Misc", {}}};
    for (const PowerupInfo& info : kPowerups) {
        const std::string name{info.displayName};
        const std::string itemId{info.itemId};
        const std::string equipId{info.equipId};
        catalogue.goods.push_back(engine::SingleUseGood{
            name, "", itemId, {StoreAssets::CRYSTAL_CURRENCY_ID, configuration.*info.priceField}});
        catalogue.goods.push_back(engine::EquippableGood{name + " Equippable", "", equipId,
                                                         {StoreAssets::CRYSTAL_CURRENCY_ID, 0},
                                                         engine::EquippingModel::Category});
        catalogue.categories[static_cast<size_t>(info.category)].goodItemIds.push_back(equipId);
    }
    return catalogue;
}

const Catalogue& Built() {
    static const Catalogue catalogue = Build();
    return catalogue;
}

}  // namespace

StoreAssets::StoreAssets() { Built(); }

int StoreAssets::Version() const { return 1; }

std::vector<engine::VirtualCurrency> StoreAssets::currencies() const { return Built().currencies; }

std::vector<engine::VirtualGood> StoreAssets::goods() const { return Built().goods; }

std::vector<engine::CurrencyPack> StoreAssets::currencyPacks() const { return {}; }

std::vector<engine::VirtualCategory> StoreAssets::categories() const { return Built().categories; }

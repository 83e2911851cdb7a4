#include "engine/inventory/Inventory.h"

#include <climits>
#include <map>
#include <ostream>
#include <set>

#include "engine/inventory/InventoryStore.h"

namespace engine {

namespace {

enum class Kind { Currency, SingleUse, Equippable, Pack };

struct Item {
    Kind kind = Kind::Currency;
    Price price;                                          // goods
    EquippingModel equipping = EquippingModel::Local;     // equippable goods
    const std::vector<std::string>* category = nullptr;  // goods in a category
    std::string packCurrency;                             // packs
    int packAmount = 0;
};

int Clamp(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

}  // namespace

struct Inventory::Impl {
    bool initialized = false;
    std::ostream* log = nullptr;
    std::map<std::string, Item> items;
    std::map<std::string, std::vector<std::string>> categories;
    std::string firstCurrency;
    std::map<std::string, int> balances;
    std::set<std::string> equipped;
    InventoryStore store;
    std::function<void()> hook;

    const Item* Find(const std::string& id, std::initializer_list<Kind> kinds) const {
        auto it = items.find(id);
        if (it == items.end()) return nullptr;
        return std::find(kinds.begin(), kinds.end(), it->second.kind) != kinds.end() ? &it->second
                                                                                   : nullptr;
    }
    int BalanceOf(const std::string& id) const {
        auto it = balances.find(id);
        return it == balances.end() ? 0 : it->second;
    }
    bool Commit(const std::vector<InventoryStore::Write>& writes) {
        return store.Apply(writes, hook, *log);
    }
    void Warn(const std::string& what, const std::string& id) {
        *log << "inventory: " << what << " '" << id << "'\n";
    }
    void AddItem(const std::string& id, Item item) {
        if (id.empty() || items.count(id)) {
            Warn("skipped duplicate or empty item id", id);
            return;
        }
        items.emplace(id, std::move(item));
    }
    void AddGood(const std::string& id, const Price& price, Kind kind,
                 EquippingModel equipping = EquippingModel::Local) {
        if (!Find(price.currencyId, {Kind::Currency}) || price.amount < 0) {
            Warn("skipped good with an invalid price", id);
            return;
        }
        Item good;
        good.kind = kind;
        good.price = price;
        good.equipping = equipping;
        AddItem(id, std::move(good));
    }
    void Load(const StoreCatalogue& catalogue);
};

void Inventory::Impl::Load(const StoreCatalogue& catalogue) {
    for (const VirtualCurrency& currency : catalogue.currencies()) {
        AddItem(currency.itemId, Item{});
        if (firstCurrency.empty()) firstCurrency = currency.itemId;
    }
    for (const VirtualGood& good : catalogue.goods()) {
        if (const auto* single = std::get_if<SingleUseGood>(&good)) {
            AddGood(single->itemId, single->price, Kind::SingleUse);
        } else {
            const auto& equippable = std::get<EquippableGood>(good);
            AddGood(equippable.itemId, equippable.price, Kind::Equippable, equippable.equipping);
        }
    }
    for (const CurrencyPack& pack : catalogue.currencyPacks()) {
        if (!Find(pack.currencyId, {Kind::Currency}) || pack.currencyAmount < 0) {
            Warn("skipped pack with an invalid currency", pack.itemId);
            continue;
        }
        Item item;
        item.kind = Kind::Pack;
        item.packCurrency = pack.currencyId;
        item.packAmount = pack.currencyAmount;
        AddItem(pack.itemId, std::move(item));
    }
    for (const VirtualCategory& category : catalogue.categories()) {
        auto& members = categories[category.name];
        for (const std::string& id : category.goodItemIds) {
            auto it = items.find(id);
            if (it == items.end() || it->second.kind == Kind::Currency ||
                it->second.kind == Kind::Pack || it->second.category) {
                Warn("skipped category member that is no good or already in a category", id);
                continue;
            }
            members.push_back(id);
            it->second.category = &members;  // std::map nodes don't move
        }
    }
}

Inventory::Inventory() : impl_(std::make_unique<Impl>()) {}
Inventory::~Inventory() = default;

Inventory& Inventory::Instance() {
    static Inventory instance;
    return instance;
}

void Inventory::ResetForTesting() {
    Inventory& inventory = Instance();
    inventory.impl_ = std::make_unique<Impl>();
    inventory.storeInitialized = {};
    inventory.currencyBalanceChanged = {};
    inventory.goodBalanceChanged = {};
    inventory.goodEquipped = {};
    inventory.goodUnequipped = {};
}

bool Inventory::Initialize(const StoreCatalogue& catalogue,
                           const std::filesystem::path& sqliteFile, std::ostream& log) {
    Impl& d = *impl_;
    if (d.initialized) return false;
    d.log = &log;
    d.Load(catalogue);

    InventoryStore::Contents stored;
    d.store.Open(sqliteFile, log, stored);
    // Rows of items the catalogue no longer has stay in the file untouched.
    for (const auto& [id, balance] : stored.balances) {
        if (d.Find(id, {Kind::Currency, Kind::SingleUse, Kind::Equippable})) d.balances[id] = balance;
    }
    for (const std::string& id : stored.equipped) {
        if (d.Find(id, {Kind::Equippable})) d.equipped.insert(id);
    }
    d.initialized = true;
    storeInitialized.Raise();
    return true;
}

bool Inventory::IsInitialized() const { return impl_->initialized; }

bool Inventory::Buy(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    const Item* good = d.Find(itemId, {Kind::SingleUse, Kind::Equippable});
    if (!good) {
        d.Warn("cannot buy", itemId);
        return false;
    }
    const std::string& currency = good->price.currencyId;
    const int paid = good->price.amount;
    const int funds = d.BalanceOf(currency);
    const int owned = d.BalanceOf(itemId);
    if (funds < paid || owned == INT_MAX) return false;

    using W = InventoryStore::Write;
    if (!d.Commit({{W::Kind::SetBalance, currency, funds - paid},
                   {W::Kind::SetBalance, itemId, owned + 1}}))
        return false;
    d.balances[currency] = funds - paid;
    d.balances[itemId] = owned + 1;
    currencyBalanceChanged.Raise(currency, funds - paid, -paid);
    goodBalanceChanged.Raise(itemId, owned + 1, 1);
    return true;
}

void Inventory::Give(const std::string& itemId, int amount) {
    Impl& d = *impl_;
    if (!d.initialized) return;
    const Item* item = d.Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable, Kind::Pack});
    if (!item || amount < 0) {
        d.Warn("cannot give to", itemId);
        return;
    }
    const bool pack = item->kind == Kind::Pack;
    const std::string& target = pack ? item->packCurrency : itemId;
    const long long added = pack ? static_cast<long long>(amount) * item->packAmount : amount;
    const int before = d.BalanceOf(target);
    const int after = Clamp(before + added);
    if (!d.Commit({{InventoryStore::Write::Kind::SetBalance, target, after}})) return;
    d.balances[target] = after;
    auto& notification = d.Find(target, {Kind::Currency}) ? currencyBalanceChanged : goodBalanceChanged;
    notification.Raise(target, after, after - before);
}

void Inventory::Take(const std::string& itemId, int amount) {
    Impl& d = *impl_;
    if (!d.initialized) return;
    const Item* item = d.Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable});
    if (!item || amount < 0) {
        d.Warn("cannot take from", itemId);
        return;
    }
    const int before = d.BalanceOf(itemId);
    const int after = Clamp(static_cast<long long>(before) - amount);
    if (!d.Commit({{InventoryStore::Write::Kind::SetBalance, itemId, after}})) return;
    d.balances[itemId] = after;
    auto& notification = item->kind == Kind::Currency ? currencyBalanceChanged : goodBalanceChanged;
    notification.Raise(itemId, after, after - before);
}

int Inventory::Balance(const std::string& itemId) const {
    return impl_->Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable})
               ? impl_->BalanceOf(itemId)
               : 0;
}

bool Inventory::CanAfford(const std::string& itemId) const {
    const Item* good = impl_->Find(itemId, {Kind::SingleUse, Kind::Equippable});
    return good && impl_->BalanceOf(good->price.currencyId) >= good->price.amount;
}

void Inventory::Equip(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return;
    const Item* good = d.Find(itemId, {Kind::Equippable});
    if (!good || d.BalanceOf(itemId) <= 0) {
        d.Warn("cannot equip unowned or unequippable", itemId);
        return;
    }
    std::vector<std::string> others;
    for (const std::string& id : d.equipped) {
        const bool inScope = good->equipping == EquippingModel::Global ||
                             (good->equipping == EquippingModel::Category && good->category &&
                              good->category == d.items.at(id).category);
        if (inScope && id != itemId) others.push_back(id);
    }
    using W = InventoryStore::Write;
    std::vector<W> writes;
    for (const std::string& id : others) writes.push_back({W::Kind::UnEquip, id});
    writes.push_back({W::Kind::Equip, itemId});
    if (!d.Commit(writes)) return;

    for (const std::string& id : others) d.equipped.erase(id);
    d.equipped.insert(itemId);
    for (const std::string& id : others) goodUnequipped.Raise(id);
    goodEquipped.Raise(itemId);
}

void Inventory::UnEquip(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return;
    if (!d.Find(itemId, {Kind::Equippable})) {
        d.Warn("cannot unequip", itemId);
        return;
    }
    if (!d.Commit({{InventoryStore::Write::Kind::UnEquip, itemId}})) return;
    d.equipped.erase(itemId);
    goodUnequipped.Raise(itemId);
}

bool Inventory::IsEquipped(const std::string& itemId) const {
    return impl_->equipped.count(itemId) > 0;
}

int Inventory::CurrencyBalance() const { return impl_->BalanceOf(impl_->firstCurrency); }

void Inventory::SetMidTransactionHookForTesting(std::function<void()> hook) {
    impl_->hook = std::move(hook);
}

}  // namespace engine

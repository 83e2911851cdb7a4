/*
 * Keeps a player's balances and equipped goods in memory and mirrors each change into a database
 * file. Initialize loads the catalogue first, then the stored rows, since rows are accepted only
 * for ids the catalogue knows. An operation then checks the item, updates the maps in Impl and
 * passes a Change to Submit, which queues it and tries to write the whole queue through
 * InventoryStore. Events go out next, and Buy, Adjust and CommitPending finish with Reconcile,
 * which adopts balances the file turned out to hold. Whatever stays in the queue is retried by the
 * next change, by CommitPending or when Impl is destroyed.
 */
#include "engine/inventory/Inventory.h"

#include <climits>
#include <iterator>
#include <map>
#include <ostream>
#include <set>

#include "engine/inventory/InventoryStore.h"

namespace engine {

namespace {

// Decides which operations accept an item, through the lists passed to Find. A Pack has no balance
// of its own: only Give accepts it, and credits its currency instead.
enum class Kind { Currency, SingleUse, Equippable, Pack };

// One catalogue entry of any kind; which fields mean something depends on kind, and the others
// keep their defaults.
struct Item {
    Kind kind = Kind::Currency;
    Price price;                                          // goods
    EquippingModel equipping = EquippingModel::Local;     // equippable goods
    // Points into Impl::categories and serves as the category's identity: two goods share a
    // category when these pointers are equal. Null means no category.
    const std::vector<std::string>* category = nullptr;  // goods in a category
    std::string packCurrency;                             // packs
    int packAmount = 0;
};

// Takes a long long so that a sum beyond the int range arrives whole and is cut to 0 or INT_MAX
// instead of overflowing.
int Clamp(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

// How long a change made during play waits for a lock held elsewhere; at close the last
// changes get longer, no frame waits on those.
constexpr std::chrono::milliseconds kWriteWait{3};
constexpr std::chrono::milliseconds kCloseWait{2000};

using Change = InventoryStore::Change;

// The meaning of amount follows the kind: a signed difference for Add, the price for Buy, unused
// for the equip kinds. Buy must also fill in currencyId, and Equip the unequip list.
Change MakeChange(Change::Kind kind, std::string id, int amount = 0) {
    Change change;
    change.kind = kind;
    change.itemId = std::move(id);
    change.amount = amount;
    return change;
}

}  // namespace

// All state of one session. Close swaps in a new Impl, so anything added here is reset along with
// the rest.
struct Inventory::Impl {
    bool initialized = false;
    std::ostream* log = nullptr;
    std::map<std::string, Item> items;
    std::map<std::string, std::vector<std::string>> categories;
    std::string firstCurrency;
    std::vector<std::string> equippables;  // in catalogue order
    // An id that is absent counts as 0, so read through BalanceOf.
    std::map<std::string, int> balances;
    std::set<std::string> equipped;
    InventoryStore store;
    std::function<void()> hook;
    // Changes the file has not taken yet, oldest first.
    std::vector<Change> queue;
    // Set by the first failed write and cleared by the next successful one. It limits the log to
    // one line per outage and makes Submit stop waiting for locks meanwhile.
    bool failing = false;

    // Last attempt to write the queue. It runs before the members are destroyed, so the store is
    // still open here. The log pointer is set by then, because changes are queued only once
    // Initialize has opened the store.
    ~Impl() {
        if (queue.empty() || !store.IsOpen()) return;
        std::map<std::string, int> stored;
        if (!store.Apply(queue, kCloseWait, stored, nullptr)) {
            *log << "inventory: " << queue.size() << " changes could not be written (" << store.LastError()
                 << ") and are lost\n";
        }
    }

    // Gives null both for an unknown id and for an item of a kind not listed, so callers need a
    // single check. The pointer stays valid for the session: items are never erased and map nodes
    // keep their address.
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
    bool Persistent() const { return store.IsOpen(); }
    // Hands the change to the file, after any it still holds back. True once committed.
    bool Submit(Change change, std::map<std::string, int>& stored) {
        // Without a file nothing is queued, as nothing could ever drain the queue.
        if (!Persistent()) return false;
        // The new change goes behind the older ones even if it could be written alone, because the
        // file replays them in order. After a kept Give of 50, a Buy costing 50 written first
        // would find no funds and be skipped.
        queue.push_back(std::move(change));
        return Flush(failing ? std::chrono::milliseconds(0) : kWriteWait, stored);
    }
    // Writes the whole queue as one transaction: either all of it is committed or the queue stays
    // as it was. On success, stored holds the file's resulting balance for each item whose balance
    // the changes touched.
    bool Flush(std::chrono::milliseconds wait, std::map<std::string, int>& stored) {
        if (queue.empty()) return true;
        if (!store.Apply(queue, wait, stored, hook)) {
            if (!failing) {
                *log << "inventory: cannot write (" << store.LastError()
                     << "); the changes hold in memory and are committed, in order, as soon as the file allows\n";
            }
            failing = true;
            return false;
        }
        if (failing) *log << "inventory: writing works again; " << queue.size() << " kept changes committed\n";
        failing = false;
        // Cleared only after the commit. Changes are differences, so leaving them here would add
        // them to the file a second time.
        queue.clear();
        return true;
    }
    void Warn(const std::string& what, const std::string& id) {
        *log << "inventory: " << what << " '" << id << "'\n";
    }
    // Currencies, goods and packs share one set of ids, and the first item to claim an id keeps
    // it.
    void AddItem(const std::string& id, Item item) {
        if (id.empty() || items.count(id)) {
            Warn("skipped duplicate or empty item id", id);
            return;
        }
        items.emplace(id, std::move(item));
    }
    // Looks the price's currency up among the items, so the currencies must already be loaded. A
    // price of 0 is valid.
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
    std::vector<std::string> RepairEquipped();
    bool Conflict(const std::string& a, const std::string& b) const;
};

// The order of the loops matters: goods and packs refer to currencies, and categories refer to
// goods.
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
            // AddGood may have skipped the good, hence the lookup. The search covers a repeated
            // id: its second entry is skipped too, yet the lookup finds the first one.
            if (Find(equippable.itemId, {Kind::Equippable}) &&
                std::find(equippables.begin(), equippables.end(), equippable.itemId) == equippables.end())
                equippables.push_back(equippable.itemId);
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
        // Two categories of the same name get the same list and so count as one.
        auto& members = categories[category.name];
        for (const std::string& id : category.goodItemIds) {
            auto it = items.find(id);
            // The last condition makes the first category win, and also rejects an id listed twice
            // in one category.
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
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Inventory::~Inventory() = default;

Inventory& Inventory::Instance() {
    static Inventory instance;
    return instance;
}

void Inventory::Close() {
    Inventory& inventory = Instance();
    // Replacing the old Impl destroys it, which writes the remaining queue and closes the file.
    inventory.impl_ = std::make_unique<Impl>();
    inventory.storeInitialized = {};
    inventory.currencyBalanceChanged = {};
    inventory.goodBalanceChanged = {};
    inventory.goodEquipped = {};
    inventory.goodUnequipped = {};
}

// Two equipped goods that Equip could not have left equipped together: two that each
// unequip everything, or two of one category that each unequip (at least) their category. A
// local good equipped last stays beside anything.
bool Inventory::Impl::Conflict(const std::string& a, const std::string& b) const {
    // Both ids must be in the catalogue, since at() throws otherwise.
    const Item& x = items.at(a);
    const Item& y = items.at(b);
    if (x.equipping == EquippingModel::Global && y.equipping == EquippingModel::Global) return true;
    // The null check keeps two goods without a category from matching each other. A Global and a
    // Category good of different categories don't conflict: equipping the Category one second
    // leaves the Global one on.
    return x.category && x.category == y.category && x.equipping != EquippingModel::Local &&
           y.equipping != EquippingModel::Local;
}

// What the file says is equipped but could not be: goods without units (a free run), and
// all but the first in catalogue order of goods that exclude each other.
std::vector<std::string> Inventory::Impl::RepairEquipped() {
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
    std::string why;
    // Walks the catalogue list, not the equipped set, which is sorted by id. Take A, B and C, all
    // Category goods of one category and all stored as equipped, with no units of A: A is dropped
    // without entering kept, B stays, and C is dropped because of B.
    for (const std::string& id : equippables) {
        if (!equipped.count(id)) continue;
        const bool owned = BalanceOf(id) > 0;
        const bool excluded =
            std::any_of(kept.begin(), kept.end(), [&](const std::string& other) { return Conflict(id, other); });
        if (owned && !excluded) {
            kept.push_back(id);
            continue;
        }
        dropped.push_back(id);
        why += std::string(why.empty() ? "" : ", ") + id + (owned ? " (another of its kind is equipped)" : " (no units)");
    }
    for (const std::string& id : dropped) equipped.erase(id);
    if (!dropped.empty()) *log << "inventory: unequipped what the file could not have held: " << why << "\n";
    return dropped;
}

bool Inventory::Initialize(const StoreCatalogue& catalogue,
                           const std::filesystem::path& sqliteFile, std::ostream& log) {
    Impl& d = *impl_;
    if (d.initialized) return false;
    // Must come before Load, which already writes warnings to the log.
    d.log = &log;
    d.Load(catalogue);

    InventoryStore::Contents stored;
    const bool persistent = d.store.Open(sqliteFile, log, stored);
    // Rows of items the catalogue no longer has stay in the file untouched.
    for (const auto& [id, balance] : stored.balances) {
        // Balances have to be in place before RepairEquipped runs, as it drops goods without
        // units.
        if (d.Find(id, {Kind::Currency, Kind::SingleUse, Kind::Equippable})) d.balances[id] = balance;
    }
    for (const std::string& id : stored.equipped) {
        if (d.Find(id, {Kind::Equippable})) d.equipped.insert(id);
    }
    std::map<std::string, int> ignored;
    // The repairs go to the file as ordinary changes, so one that fails stays queued for a later
    // attempt. UnEquip reports no balances, which leaves nothing to reconcile.
    for (const std::string& id : d.RepairEquipped()) d.Submit(MakeChange(Change::Kind::UnEquip, id), ignored);
    // Set before the event, because the operations refuse to work until then and a handler may
    // call them.
    d.initialized = true;
    storeInitialized.Raise();
    return persistent;
}

bool Inventory::IsInitialized() const { return impl_->initialized; }

bool Inventory::IsPersistent() const { return impl_->Persistent(); }

// The file held other balances than this process expected (another program wrote them):
// the file's win, and the screens hear of it.
void Inventory::Reconcile(const std::map<std::string, int>& stored) {
    Impl& d = *impl_;
    if (!d.queue.empty()) return;  // later changes are still to come on top
    std::string differences;
    for (const auto& [id, balance] : stored) {
        const Item* item = d.Find(id, {Kind::Currency, Kind::SingleUse, Kind::Equippable});
        const int before = d.BalanceOf(id);
        if (!item || before == balance) continue;
        differences += (differences.empty() ? "" : ", ") + id + " " + std::to_string(balance) + " instead of " +
                       std::to_string(before);
        d.balances[id] = balance;
        auto& notification = item->kind == Kind::Currency ? currencyBalanceChanged : goodBalanceChanged;
        notification.Raise(id, balance, balance - before);
    }
    if (!differences.empty()) *d.log << "inventory: the file held other balances, which stand: " << differences << "\n";
}

bool Inventory::Buy(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    const Item* good = d.Find(itemId, {Kind::SingleUse, Kind::Equippable});
    if (!good) {
        d.Warn("cannot buy", itemId);
        return false;
    }
    const std::string currency = good->price.currencyId;
    const int paid = good->price.amount;
    const int funds = d.BalanceOf(currency);
    const int owned = d.BalanceOf(itemId);
    // At INT_MAX units, owned + 1 would overflow.
    if (funds < paid || owned == INT_MAX) return false;

    d.balances[currency] = funds - paid;
    d.balances[itemId] = owned + 1;
    Change change = MakeChange(Change::Kind::Buy, itemId, paid);
    change.currencyId = currency;
    std::map<std::string, int> stored;
    // The result isn't needed: a purchase the file can't take yet stays queued and already counts
    // in memory.
    d.Submit(std::move(change), stored);
    currencyBalanceChanged.Raise(currency, funds - paid, -paid);
    goodBalanceChanged.Raise(itemId, owned + 1, 1);
    // If the file holds too little to pay, the store skips the purchase and returns its own
    // balances. With 100 in memory, 50 in the file and a price of 80, memory goes to 20 and one
    // more unit, then back to the file's 50 and its unit count.
    Reconcile(stored);
    return true;
}

bool Inventory::Give(const std::string& itemId, int amount) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    const Item* item = d.Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable, Kind::Pack});
    if (!item || amount < 0) {
        d.Warn("cannot give to", itemId);
        return false;
    }
    const bool pack = item->kind == Kind::Pack;
    const std::string target = pack ? item->packCurrency : itemId;
    // Widened before multiplying: 100000 packs of 50000 make 5000000000, too much for an int.
    // Adjust cuts the sum to the valid range.
    const long long added = pack ? static_cast<long long>(amount) * item->packAmount : amount;
    return Adjust(target, added);
}

bool Inventory::Take(const std::string& itemId, int amount) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    if (!d.Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable}) || amount < 0) {
        d.Warn("cannot take from", itemId);
        return false;
    }
    return Adjust(itemId, -static_cast<long long>(amount));
}

// Shared end of Give and Take, which have already checked the id. Returns whether the file is up
// to date with this change.
bool Inventory::Adjust(const std::string& id, long long delta) {
    Impl& d = *impl_;
    const int before = d.BalanceOf(id);
    // The difference after - before is what gets written and reported, not the requested delta:
    // taking 5 from 3 leaves 0 and records -3.
    const int after = Clamp(before + delta);
    std::map<std::string, int> stored;
    // Nothing to write when nothing changes; the notification still goes out.
    const bool saved = after == before ? d.Persistent() && d.queue.empty()
                                       : d.Submit(MakeChange(Change::Kind::Add, id, after - before), stored);
    d.balances[id] = after;
    auto& notification = d.Find(id, {Kind::Currency}) ? currencyBalanceChanged : goodBalanceChanged;
    notification.Raise(id, after, after - before);
    Reconcile(stored);
    return saved;
}

int Inventory::Balance(const std::string& itemId) const {
    return impl_->Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable})
               ? impl_->BalanceOf(itemId)
               : 0;
}

// Compares against the balance in memory without reading the file. A price of 0 is affordable with
// no funds.
bool Inventory::CanAfford(const std::string& itemId) const {
    const Item* good = impl_->Find(itemId, {Kind::SingleUse, Kind::Equippable});
    return good && impl_->BalanceOf(good->price.currencyId) >= good->price.amount;
}

std::optional<Price> Inventory::PriceOf(const std::string& itemId) const {
    const Item* good = impl_->Find(itemId, {Kind::SingleUse, Kind::Equippable});
    if (!good) return std::nullopt;
    return good->price;
}

bool Inventory::Equip(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    const Item* good = d.Find(itemId, {Kind::Equippable});
    if (!good || d.BalanceOf(itemId) <= 0) {
        d.Warn("cannot equip unowned or unequippable", itemId);
        return false;
    }
    // What goes, as far as this process knows; the file is told to unequip the whole scope,
    // so a good another writer equipped there goes too.
    std::vector<std::string> others;
    std::vector<std::string> scope;
    // Picks the goods that must give way: every other one for Global, those of the same category
    // for Category, none for Local or for a Category good that belongs to no category.
    auto inScope = [&](const std::string& id) {
        return id != itemId && (good->equipping == EquippingModel::Global ||
                                (good->equipping == EquippingModel::Category && good->category &&
                                 good->category == d.items.at(id).category));
    };
    // With A, B and C in one category and A equipped, equipping B gives others = {A}, which drives
    // the events, and scope = {A, C}, which goes to the file.
    std::copy_if(d.equipped.begin(), d.equipped.end(), std::back_inserter(others), inScope);
    std::copy_if(d.equippables.begin(), d.equippables.end(), std::back_inserter(scope), inScope);
    for (const std::string& id : others) d.equipped.erase(id);
    d.equipped.insert(itemId);
    Change change = MakeChange(Change::Kind::Equip, itemId);
    change.unequip = std::move(scope);
    std::map<std::string, int> stored;
    const bool saved = d.Submit(std::move(change), stored);
    for (const std::string& id : others) goodUnequipped.Raise(id);
    goodEquipped.Raise(itemId);
    return saved;
}

// Needs neither units nor the good being equipped here. The change is sent regardless, since the
// file may list the good as equipped through another writer.
bool Inventory::UnEquip(const std::string& itemId) {
    Impl& d = *impl_;
    if (!d.initialized) return false;
    if (!d.Find(itemId, {Kind::Equippable})) {
        d.Warn("cannot unequip", itemId);
        return false;
    }
    d.equipped.erase(itemId);
    std::map<std::string, int> stored;
    const bool saved = d.Submit(MakeChange(Change::Kind::UnEquip, itemId), stored);
    goodUnequipped.Raise(itemId);
    return saved;
}

bool Inventory::IsEquipped(const std::string& itemId) const {
    return impl_->equipped.count(itemId) > 0;
}

// Gives 0 when there is no currency, as firstCurrency is then empty and no item can have an empty
// id.
int Inventory::CurrencyBalance() const { return impl_->BalanceOf(impl_->firstCurrency); }

bool Inventory::CommitPending() {
    Impl& d = *impl_;
    // Also the result in a session without a file, where the queue is always empty.
    if (d.queue.empty()) return true;
    std::map<std::string, int> stored;
    if (!d.Flush(std::chrono::milliseconds(0), stored)) return false;
    // The queue is empty after a successful Flush, so Reconcile doesn't return early here.
    Reconcile(stored);
    return true;
}

// Without a file this is true even with an empty queue, because nothing held in memory is stored
// anywhere.
bool Inventory::HasUnsavedChanges() const { return !impl_->Persistent() || !impl_->queue.empty(); }

void Inventory::SetMidTransactionHookForTesting(std::function<void()> hook) {
    // Kept in Impl, so Close discards it. The closing write in ~Impl runs without it.
    impl_->hook = std::move(hook);
}

}  // namespace engine

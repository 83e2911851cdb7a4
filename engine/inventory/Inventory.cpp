// SPDX-License-Identifier: MIT
#include "engine/inventory/Inventory.h"

#include <chrono>
#include <climits>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/PendingJournal.h"
#include "engine/inventory/InventoryStore.h"

namespace engine {

namespace {

// Decides which operations accept an item, through the lists passed to Find. A Pack has no balance
// of its own: only Give accepts it, and credits its currency instead.
enum class Kind { Currency, SingleUse, Equippable, Pack };

struct Item {
    Kind kind = Kind::Currency;
    Price price;                                         // goods
    EquippingModel equipping = EquippingModel::Local;    // equippable goods
    const std::vector<std::string>* category = nullptr;  // goods in a category
    std::string packCurrency;                            // packs
    int packAmount = 0;
};

// Takes a long long so that a sum beyond the int range arrives whole and is cut to 0 or INT_MAX
// instead of overflowing.
int Clamp(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

using Change = InventoryStore::Change;

// How long a change made during play waits for a lock held elsewhere. Opening, in the frame
// that loads the store, does not wait at all: a file another program holds is tried again
// every second, the changes waiting in the journal meanwhile. The close waits longer, but
// briefly: what the file does not take then stays in the journal for the next start.
constexpr std::chrono::milliseconds kWriteWait{3};
constexpr std::chrono::milliseconds kCloseWait{400};
constexpr std::chrono::seconds kRetryEvery{1};
constexpr const char* kJournalSuffix = ".pending-inventory";

const char* const kKindNames[] = {"add", "buy", "equip", "unequip"};

nlohmann::json Entry(const Change& change) {
    nlohmann::json entry = {{"seq", change.seq},
                            {"kind", kKindNames[static_cast<int>(change.kind)]},
                            {"item", change.itemId},
                            {"amount", change.amount}};
    if (!change.currencyId.empty()) entry["currency"] = change.currencyId;
    if (!change.unequip.empty()) entry["unequip"] = change.unequip;
    return entry;
}

// A journal line back into a change; nothing for a line that is not one of ours.
std::optional<Change> ChangeOf(const nlohmann::json& entry) {
    try {
        Change change;
        const std::string kind = entry.at("kind").get<std::string>();
        const auto* name = std::find(std::begin(kKindNames), std::end(kKindNames), kind);
        if (name == std::end(kKindNames)) return std::nullopt;
        change.kind = static_cast<Change::Kind>(name - std::begin(kKindNames));
        change.seq = entry.at("seq").get<std::uint64_t>();
        change.itemId = entry.at("item").get<std::string>();
        change.amount = entry.at("amount").get<int>();
        change.currencyId = entry.value("currency", std::string());
        change.unequip = entry.value("unequip", std::vector<std::string>());
        return change;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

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

struct Inventory::Impl {
    bool initialized = false;
    std::ostream* log = nullptr;
    std::map<std::string, Item> items;
    std::map<std::string, std::vector<std::string>> categories;
    std::string firstCurrency;
    std::vector<std::string> equippables;  // in catalogue order
    std::map<std::string, int> balances;
    std::set<std::string> equipped;
    InventoryStore store;
    std::function<void()> hook;
    // Changes the file has not taken yet, oldest first; the first `journalled` of them are
    // in the journal.
    std::vector<Change> queue;
    std::size_t journalled = 0;
    bool failing = false;
    // The file reads but takes no writes: its balances show, and writing is tried every second.
    bool readOnly = false;
    // A change was made that neither the file nor a journal holds (no file to keep one beside).
    bool unkept = false;
    std::filesystem::path file;
    std::unique_ptr<PendingJournal> journal;  // none while the file is not there to take it later
    bool reportedJournalFailure = false;
    std::uint64_t lastSeq = 0;
    std::chrono::steady_clock::time_point nextOpenTry;

    ~Impl() {
        if (queue.empty()) return;
        std::map<std::string, int> stored;
        if (store.IsOpen() && store.Apply(queue, kCloseWait, stored, nullptr)) {
            if (journal) journal->Clear();
            return;
        }
        const bool kept = journal && journalled == queue.size();
        *log << "inventory: " << queue.size() << " changes could not be written (" << store.LastError() << ") and "
             << (kept ? "wait in " + journal->file().string() + " for the next start" : std::string("are lost"))
             << "\n";
    }

    // Numbers grow across sessions without asking the file: a session that cannot read it
    // still numbers its changes above every one it took before.
    std::uint64_t NextSeq() {
        const auto now =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        lastSeq = std::max<std::uint64_t>(lastSeq + 1, static_cast<std::uint64_t>(now.count()));
        return lastSeq;
    }
    void JournalQueue() {
        if (!journal) return;
        for (; journalled < queue.size(); ++journalled) {
            if (journal->Append(Entry(queue[journalled]))) continue;
            if (!reportedJournalFailure)
                *log << "inventory: cannot write " << journal->file().string()
                     << "; changes the file has not taken are lost if the game ends before it takes them\n";
            reportedJournalFailure = true;
            return;
        }
    }
    // What a change does to the balances held here, as the file does it.
    void Effect(const Change& change) {
        switch (change.kind) {
            case Change::Kind::Add:
                balances[change.itemId] = Clamp(static_cast<long long>(BalanceOf(change.itemId)) + change.amount);
                break;
            case Change::Kind::Buy:
                if (BalanceOf(change.currencyId) < change.amount || BalanceOf(change.itemId) == INT_MAX) break;
                balances[change.currencyId] -= change.amount;
                ++balances[change.itemId];
                break;
            case Change::Kind::Equip:
                for (const std::string& id : change.unequip) equipped.erase(id);
                equipped.insert(change.itemId);
                break;
            case Change::Kind::UnEquip: equipped.erase(change.itemId); break;
        }
    }
    // The balances and equipped goods the file holds, with the changes it has not taken on top.
    void Show(const InventoryStore::Contents& stored) {
        balances.clear();
        equipped.clear();
        for (const auto& [id, balance] : stored.balances) {
            if (Find(id, {Kind::Currency, Kind::SingleUse, Kind::Equippable})) balances[id] = balance;
        }
        for (const std::string& id : stored.equipped) {
            if (Find(id, {Kind::Equippable})) equipped.insert(id);
        }
        for (const Change& change : queue)
            if (change.seq == 0 || change.seq > stored.applied) Effect(change);
    }

    const Item* Find(const std::string& id, std::initializer_list<Kind> kinds) const {
        auto it = items.find(id);
        if (it == items.end()) return nullptr;
        return std::find(kinds.begin(), kinds.end(), it->second.kind) != kinds.end() ? &it->second : nullptr;
    }
    int BalanceOf(const std::string& id) const {
        auto it = balances.find(id);
        return it == balances.end() ? 0 : it->second;
    }
    bool Persistent() const { return store.IsOpen(); }
    // Hands the change to the file, after any it still holds back. True once committed.
    bool Submit(Change change, std::map<std::string, int>& stored) {
        if (!journal && !Persistent()) {
            unkept = true;
            return false;
        }
        change.seq = NextSeq();
        queue.push_back(std::move(change));
        return Flush(failing ? std::chrono::milliseconds(0) : kWriteWait, stored);
    }
    bool Flush(std::chrono::milliseconds wait, std::map<std::string, int>& stored) {
        if (queue.empty()) return true;
        if (!Persistent() || !store.Apply(queue, wait, stored, hook)) {
            JournalQueue();
            if (!Persistent()) return false;
            if (!failing) {
                *log << "inventory: cannot write (" << store.LastError()
                     << "); the changes hold in memory and are committed, in order, as soon as the file allows\n";
            }
            failing = true;
            return false;
        }
        if (failing) *log << "inventory: writing works again; " << queue.size() << " kept changes committed\n";
        failing = false;
        queue.clear();
        if (journal && (journalled > 0 || journal->HasEntries())) journal->Clear();
        journalled = 0;
        return true;
    }
    void Warn(const std::string& what, const std::string& id) { *log << "inventory: " << what << " '" << id << "'\n"; }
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
    std::vector<std::string> RepairEquipped();
    bool Conflict(const std::string& a, const std::string& b) const;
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
        auto& members = categories[category.name];
        for (const std::string& id : category.goodItemIds) {
            auto it = items.find(id);
            if (it == items.end() || it->second.kind == Kind::Currency || it->second.kind == Kind::Pack ||
                it->second.category) {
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
        why +=
            std::string(why.empty() ? "" : ", ") + id + (owned ? " (another of its kind is equipped)" : " (no units)");
    }
    for (const std::string& id : dropped) equipped.erase(id);
    if (!dropped.empty()) *log << "inventory: unequipped what the file could not have held: " << why << "\n";
    return dropped;
}

bool Inventory::Initialize(const StoreCatalogue& catalogue, const std::filesystem::path& sqliteFile,
                           std::ostream& log) {
    Impl& d = *impl_;
    if (d.initialized) return false;
    d.log = &log;
    d.Load(catalogue);

    InventoryStore::Contents stored;
    d.file = sqliteFile;
    const bool persistent = d.store.Open(sqliteFile, log, stored, std::chrono::milliseconds(0));
    // A link to nowhere is a file that is not there yet (a drive not mounted), not none.
    std::error_code ec;
    if (persistent || std::filesystem::exists(std::filesystem::symlink_status(sqliteFile, ec)))
        d.journal = std::make_unique<PendingJournal>(std::filesystem::path(sqliteFile).concat(kJournalSuffix));
    if (!persistent) {
        const std::string why = d.store.LastError();
        d.readOnly = d.journal && d.store.ReadWithoutWriting(sqliteFile, log, stored);
        log << "inventory: cannot " << (d.readOnly ? "write " : "use ") << sqliteFile.string() << " (" << why << "); "
            << (d.readOnly ? "its balances are read; " : "")
            << (d.journal
                    ? "trying again every second, with the changes kept in " + d.journal->file().string() + " meanwhile"
                    : std::string("balances are kept in memory for this run and lost at its end"))
            << "\n";
        d.nextOpenTry = std::chrono::steady_clock::now() + kRetryEvery;
    }
    // What an earlier session could not write comes first, then this one's changes.
    if (d.journal) {
        for (const nlohmann::json& entry : d.journal->Entries()) {
            if (auto change = ChangeOf(entry)) {
                d.lastSeq = std::max(d.lastSeq, change->seq);
                d.queue.push_back(std::move(*change));
            }
        }
        d.journalled = d.queue.size();
        if (!d.queue.empty())
            log << "inventory: replaying " << d.queue.size() << " changes an earlier session left in "
                << d.journal->file().string() << "\n";
    }
    // Rows of items the catalogue no longer has stay in the file untouched.
    d.Show(stored);
    std::map<std::string, int> ignored;
    if (persistent) d.Flush(kWriteWait, ignored);
    for (const std::string& id : d.RepairEquipped()) d.Submit(MakeChange(Change::Kind::UnEquip, id), ignored);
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
    return impl_->Find(itemId, {Kind::Currency, Kind::SingleUse, Kind::Equippable}) ? impl_->BalanceOf(itemId) : 0;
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

bool Inventory::IsEquipped(const std::string& itemId) const { return impl_->equipped.count(itemId) > 0; }

// Gives 0 when there is no currency, as firstCurrency is then empty and no item can have an empty
// id.
int Inventory::CurrencyBalance() const { return impl_->BalanceOf(impl_->firstCurrency); }

// A file that could not be opened is tried again, at most once a second and without waiting;
// once open, the balances it holds show, with the changes made meanwhile on top.
void Inventory::RetryOpen() {
    Impl& d = *impl_;
    const auto now = std::chrono::steady_clock::now();
    if (!d.initialized || d.Persistent() || !d.journal || now < d.nextOpenTry) return;
    d.nextOpenTry = now + kRetryEvery;
    InventoryStore::Contents stored;
    std::ostringstream quiet;  // a refusal again is no news
    if (!d.store.Open(d.file, quiet, stored, std::chrono::milliseconds(0))) return;
    *d.log << quiet.str() << "inventory: " << d.file.string() << " can be used now\n";
    d.readOnly = false;
    const std::map<std::string, int> before = d.balances;
    d.Show(stored);
    for (const auto& [id, balance] : d.balances) {
        auto old = before.find(id);
        const int was = old == before.end() ? 0 : old->second;
        if (was == balance) continue;
        auto& notification = d.Find(id, {Kind::Currency}) ? currencyBalanceChanged : goodBalanceChanged;
        notification.Raise(id, balance, balance - was);
    }
}

bool Inventory::CommitPending() {
    Impl& d = *impl_;
    RetryOpen();
    if (d.queue.empty()) return true;
    std::map<std::string, int> stored;
    if (!d.Flush(std::chrono::milliseconds(0), stored)) return false;
    Reconcile(stored);
    return true;
}

// Without a file this is true even with an empty queue, because nothing held in memory is stored
// anywhere.
bool Inventory::HasUnsavedChanges() const { return !impl_->Persistent() || !impl_->queue.empty(); }

bool Inventory::HasWaitingChanges() const { return impl_->journal && !impl_->queue.empty(); }

bool Inventory::IsWaitingForFile() const {
    return impl_->initialized && impl_->journal && !impl_->Persistent() && !impl_->readOnly;
}

bool Inventory::IsReadOnly() const { return impl_->readOnly; }

bool Inventory::IsLosingChanges() const { return impl_->unkept || impl_->journalled < impl_->queue.size(); }

void Inventory::SetMidTransactionHookForTesting(std::function<void()> hook) { impl_->hook = std::move(hook); }

}  // namespace engine

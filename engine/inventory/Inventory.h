// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/inventory/StoreCatalogue.h"

namespace engine {

// Persistent balances of currencies and goods, and which goods are equipped.
//
// Lives in the game's SQLite file next to the preferences, in its own tables
// and on its own connection. Every change is one transaction, so a crash
// leaves either the old or the new state, and each applies itself to the
// balances the file holds at that moment rather than to this process's copy.
// Call from the main thread only.
//
// A change holds in memory at once. The file takes it straight away when it
// can; when it cannot (another program holds it locked, the disk is full) no
// frame waits more than a few milliseconds: the change is kept, in order,
// and committed by CommitPending as soon as the file allows, with one log
// line when that starts and one when it ends.
//
// Notifications are raised synchronously on the calling thread, after the
// change has been committed (or kept back) and before the operation returns,
// so handlers see the new balances and may call back into the inventory.
class Inventory {
public:
    static Inventory& Instance();
    // Ends the inventory's session, as the end of the process would: writes
    // the changes the file has not taken yet (waiting for a lock held
    // elsewhere a little longer than a frame would), closes the file and
    // forgets the catalogue, the balances held in memory, the subscribers and
    // the test hook. The next Initialize starts afresh, on any file.
    static void Close();
    // The same as Close, between the tests of one process.
    static void ResetForTesting() { Close(); }

    // Reads the catalogue and the stored balances. Only the first call of a
    // session (the process, or since Close) does anything: later ones are
    // ignored and return false. A file that can't be used is reported with
    // one line on `log` and the inventory then runs in memory so the game
    // keeps going, returning false. A lock another program holds on the file
    // is not waited for: the file is tried again every second (CommitPending),
    // the changes waiting in the journal meanwhile. Stored
    // equip states are checked: at most one equipped good per category (the
    // first in catalogue order) and none without units, with one log line for
    // what was unequipped. `log` must outlive the inventory: later write
    // failures are reported there too.
    bool Initialize(const StoreCatalogue& catalogue, const std::filesystem::path& sqliteFile, std::ostream& log);
    bool IsInitialized() const;
    // Whether the balances reach a file (false before Initialize and in memory).
    bool IsPersistent() const;

    // Pays the good's price from its currency and adds one unit, both or
    // neither. False, with nothing changed, for an unknown item, a currency or
    // pack, or a price the player can't afford. True once bought, even while
    // the file has not taken it yet (HasUnsavedChanges says so).
    bool Buy(const std::string& itemId);
    // Give, Take, Equip and UnEquip return true when the change is in the
    // file, false when it was refused or is kept back in memory.
    //
    // Adds to a currency or good (giving a pack credits its currency). Amount
    // 0 changes nothing but still notifies. Negative amounts are ignored.
    bool Give(const std::string& itemId, int amount);
    // Removes from a currency or good, never below 0. Negative amounts are ignored.
    bool Take(const std::string& itemId, int amount);
    // 0 for an item never owned and for an unknown one.
    int Balance(const std::string& itemId) const;
    bool CanAfford(const std::string& itemId) const;
    // What buying the good costs: the price of the catalogue this session was
    // initialised with. None for an unknown item, a currency or a pack.
    std::optional<Price> PriceOf(const std::string& itemId) const;

    // Only an owned (balance > 0) equippable good can be equipped; what else
    // gets unequipped follows its EquippingModel. Both raise their
    // notification even when the good was already in that state.
    bool Equip(const std::string& itemId);
    bool UnEquip(const std::string& itemId);
    bool IsEquipped(const std::string& itemId) const;

    // Balance of the catalogue's first currency.
    int CurrencyBalance() const;

    // Commits the changes the file refused so far, in order, without waiting
    // for any lock: cheap enough for every frame. True when none is left.
    bool CommitPending();
    // Changes held in memory that the file has not taken yet.
    bool HasUnsavedChanges() const;
    // Changes the file has not taken yet that wait in the journal beside it
    // ("<file>.pending-inventory", synced), replayed into the file as soon as
    // it takes them, in this session or the next.
    bool HasWaitingChanges() const;
    // The file is there but cannot be read yet (it is tried again every second).
    bool IsWaitingForFile() const;
    // The file reads but takes no writes (a read-only file or folder): its balances show,
    // the changes wait in the journal, and writing is tried again every second.
    bool IsReadOnly() const;
    // Changes that neither the file nor the journal beside it has taken: they are lost if
    // the game ends before one of them does.
    bool IsLosingChanges() const;

    Event<> storeInitialized;
    // (item id, new balance, amount added: the actual change, negative when taken)
    Event<const std::string&, int, int> currencyBalanceChanged;
    Event<const std::string&, int, int> goodBalanceChanged;
    // An equip that unequips others raises goodUnequipped for each of them
    // first, then goodEquipped.
    Event<const std::string&> goodEquipped;
    Event<const std::string&> goodUnequipped;

    // Runs inside a transaction of several writes, between them (e.g. a buy's
    // payment and its unit), so a test can kill the process there.
    void SetMidTransactionHookForTesting(std::function<void()> hook);

private:
    Inventory();
    ~Inventory();
    bool Adjust(const std::string& id, long long delta);
    void RetryOpen();
    void Reconcile(const std::map<std::string, int>& stored);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

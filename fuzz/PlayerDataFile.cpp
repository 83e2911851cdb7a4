// SPDX-License-Identifier: MIT
// The player's data file as the game reads it at start: any bytes as voltrix.db, opened by the
// preferences store and the inventory, then every stored flag, the numbers and the texts read.
// Nothing crashes; every balance read is a whole number from 0 up, whatever the file held.
#include <unistd.h>
#include <chrono>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Preferences.h"
#include "engine/inventory/InventoryStore.h"
#include "game/core/DataKey.h"
#include "game/core/PersistenceHelper.h"

namespace {

// RAM-backed when there is one: SQLite syncs the file on every commit.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("voltrix-fuzz-data-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const auto file = Folder() / "voltrix.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream log;
    {
        auto store = engine::Preferences::Open(file, log);
        PersistenceHelper::UseStore(store.get());
        for (int key = 0; !DataKeyName(static_cast<DataKey>(key)).empty(); ++key) {
            const std::string name(DataKeyName(static_cast<DataKey>(key)));
            PersistenceHelper::Load<bool>(static_cast<DataKey>(key));
            store->GetInt(name);
            store->GetString(name);
        }
        PersistenceHelper::UseStore(nullptr);
    }
    engine::InventoryStore inventory;
    engine::InventoryStore::Contents contents;
    inventory.Open(file, log, contents, std::chrono::milliseconds(0));
    for (const auto& [item, balance] : contents.balances)
        if (balance < 0) std::abort();
    return 0;
}

// SPDX-License-Identifier: MIT
// The stored-value decoder: a flag as the preferences file holds it, Base64 of an MS-NRBF
// stream, read back as the game reads it. Whatever the text, decoding never crashes, a text
// that decodes is the one encoding of its bytes, and the store reads the flag the decoder does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Base64.h"
#include "engine/Preferences.h"
#include "game/core/BinaryBoolean.h"
#include "game/core/DataKey.h"
#include "game/core/PersistenceHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto bytes = engine::Base64Decode(text);
    if (bytes && engine::Base64Encode(*bytes) != text) std::abort();
    // The same text as a stored flag.
    static auto store = engine::Preferences::OpenInMemory();
    PersistenceHelper::UseStore(store.get());
    store->SetString(std::string(DataKeyName(DataKey::MusicConfigEnabled)), text);
    const bool read = PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled);
    const bool expected = bytes && BinaryBoolean::Deserialize(*bytes).value_or(false);
    if (read != expected) std::abort();
    PersistenceHelper::UseStore(nullptr);
    return 0;
}

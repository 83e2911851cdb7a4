// SPDX-License-Identifier: MIT
#include "game/localisation/LanguageMaster.h"

#include <array>

namespace {

// Turns the key list of the header into a table that pairs each key's name with the field holding
// its text, so code can walk the texts of any language table without naming them. KEY(menuTxtPlay)
// becomes an entry with the name "menuTxtPlay" and a pointer to the member menuTxtPlay.
#define LANGUAGE_MASTER_ENTRY(key) LanguageMaster::Key{#key, &LanguageMaster::key},
// The array's size is deduced from the entries, so a key added to the list needs no count changed
// here.
constexpr std::array kKeys = {LANGUAGE_MASTER_KEYS(LANGUAGE_MASTER_ENTRY)};
#undef LANGUAGE_MASTER_ENTRY

}  // namespace

// The table is a compile-time constant, so the view never dangles and can be used at any time,
// even before main.
std::span<const LanguageMaster::Key> LanguageMaster::Keys() { return kKeys; }

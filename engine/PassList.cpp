// SPDX-License-Identifier: MIT
#include "engine/PassList.h"

#include <algorithm>

namespace engine {

// Keeps entries sorted by serial, so a binary search finds each place. Remove only nulls the
// member, which keeps positions steady during a run; Compact erases the holes later.
size_t PassList::IndexOf(std::uint64_t serial) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    return static_cast<size_t>(it - entries_.begin());
}

void PassList::Add(std::uint64_t serial, Component& c) {
    const size_t at = IndexOf(serial);
    if (at < entries_.size() && entries_[at].serial == serial) {
        entries_[at].member = &c;
        return;
    }
    // Inserting at the lower bound keeps the order: serial 5 goes to index 1 between 3 and 8.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{serial, &c});
}

void PassList::Remove(std::uint64_t serial) {
    const size_t at = IndexOf(serial);
    if (at == entries_.size() || entries_[at].serial != serial || !entries_[at].member) return;
    entries_[at].member = nullptr;
    holes_ = true;
}

void PassList::Compact() {
    // Erasing during a run would shift entries under its index.
    if (!holes_ || runs_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.member == nullptr; });
    holes_ = false;
}

}  // namespace engine

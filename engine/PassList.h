// SPDX-License-Identifier: MIT
#pragma once
// Internal: the components taking part in one per-frame pass, in registration order.
// Members join and leave while the pass runs: one that joins ahead of the running position is
// still visited in this pass (as long as it was registered before the pass began), one that
// leaves is skipped. A leaver leaves a hole, taken again if it rejoins, until Compact.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PassList {
public:
    void Add(std::uint64_t serial, Component& c);
    void Remove(std::uint64_t serial);
    // Drops the holes; put off while a run is going on.
    void Compact();
    void Clear() { entries_.clear(); }

    // Visits the members registered before `bound` (a serial), in order.
    template <class Visit>
    void Run(std::uint64_t bound, Visit&& visit) {
        ++runs_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry e = entries_[i];
            if (e.serial >= bound) break;
            if (!e.member) continue;
            visit(*e.member);
            // A member that joined behind the running position moved this one along.
            if (i >= entries_.size() || entries_[i].serial != e.serial) i = IndexOf(e.serial);
        }
        --runs_;
    }

private:
    struct Entry {
        std::uint64_t serial;
        Component* member;  // null: a hole
    };
    size_t IndexOf(std::uint64_t serial) const;
    std::vector<Entry> entries_;
    int runs_ = 0;
    bool holes_ = false;
};

}  // namespace engine

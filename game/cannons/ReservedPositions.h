// SPDX-License-Identifier: MIT
#pragma once
// The heights moving cannons have reserved: a set of positions compared exactly, coordinate by
// coordinate. Cannons reserve and release one on every move, so it is a short list kept in one
// block that holds its capacity, not a tree node made and freed per move.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/Math.h"

class ReservedPositions {
public:
    ReservedPositions() { positions_.reserve(kInitialCapacity); }
    ReservedPositions(std::initializer_list<engine::Vec3> positions)
        : ReservedPositions(positions.begin(), positions.end()) {}
    template <class It>
    ReservedPositions(It first, It last) : ReservedPositions() {
        for (; first != last; ++first) insert(*first);
    }

    // False when it was held already.
    bool insert(engine::Vec3 p) {
        if (count(p)) return false;
        positions_.push_back(p);
        return true;
    }
    std::size_t erase(engine::Vec3 p) {
        for (auto& held : positions_) {
            if (!Same(held, p)) continue;
            held = positions_.back();
            positions_.pop_back();
            return 1;
        }
        return 0;
    }
    std::size_t count(engine::Vec3 p) const {
        for (const auto& held : positions_)
            if (Same(held, p)) return 1;
        return 0;
    }
    std::size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }
    auto begin() const { return positions_.begin(); }
    auto end() const { return positions_.end(); }

private:
    // Tracking targets are held for the rest of the run, under twenty a minute once the later
    // levels come (a million-frame run, 4.6 hours of play, ends holding between 4,096 and
    // 8,192): room for such a run's before the list grows, 96 KB.
    static constexpr std::size_t kInitialCapacity = 8192;
    static bool Same(engine::Vec3 a, engine::Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    std::vector<engine::Vec3> positions_;
};

// SPDX-License-Identifier: MIT
#pragma once
// Axis-aligned boxes kept in the order of their lower bounds along one axis (sort and sweep).
// The pairs of boxes that overlap, the boxes that overlap a box and those a ray segment may
// cross are found by walking that order only as far as the upper bounds allow: no tree to
// rebuild as things move, and a walk over a few contiguous entries when there are few.
//
// Each item keeps its own place in the list (`sweepIndex`, kNotListed when it is not in), so
// moving one costs nothing until the next walk; Order() then puts right what moved, cheaply
// when little did (the order of one walk is mostly the order of the next). The axis is the
// one along which the fewest boxes overlap.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

template <class Item>
class SweepList {
public:
    struct Box {
        float lo[3] = {0, 0, 0};
        float hi[3] = {0, 0, 0};
    };

    // Lists the item; its box is to be filled in before the next walk.
    Box& Insert(Item& item) {
        item.sweepIndex = entries_.size();
        entries_.push_back({Box{}, &item});
        ordered_ = false;
        return entries_.back().box;
    }
    // The listed item's box, to be written anew; the next walk puts the order right.
    Box& Reshape(Item& item) {
        ordered_ = false;
        return entries_[item.sweepIndex].box;
    }
    void Remove(Item& item) {
        // Shifting keeps the rest in order.
        for (std::size_t k = item.sweepIndex + 1; k < entries_.size(); ++k) {
            entries_[k - 1] = entries_[k];
            entries_[k - 1].item->sweepIndex = k - 1;
        }
        entries_.pop_back();
        item.sweepIndex = kNotListed;
    }
    bool Listed(const Item& item) const { return item.sweepIndex != kNotListed; }
    const Box& BoxOf(const Item& item) const { return entries_[item.sweepIndex].box; }

    // Calls visit(a, b) once for every two items whose boxes overlap (touching counts), `a`
    // the one earlier in the order.
    template <class Visit>
    void ForEachPair(Visit&& visit) {
        Order();
        const int ax = axis_, b1 = (ax + 1) % 3, b2 = (ax + 2) % 3;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Box& a = entries_[i].box;
            for (std::size_t j = i + 1; j < entries_.size() && entries_[j].box.lo[ax] <= a.hi[ax]; ++j) {
                const Box& b = entries_[j].box;
                if (a.lo[b1] <= b.hi[b1] && b.lo[b1] <= a.hi[b1] && a.lo[b2] <= b.hi[b2] && b.lo[b2] <= a.hi[b2])
                    visit(*entries_[i].item, *entries_[j].item);
            }
        }
    }

    // Calls visit(item) for every item whose box overlaps `box`.
    template <class Visit>
    void ForEachOverlapping(Box box, Visit&& visit) {
        Order();
        const int ax = axis_;
        for (std::size_t i = 0; i < entries_.size() && entries_[i].box.lo[ax] <= box.hi[ax]; ++i)
            if (Overlaps(entries_[i].box, box)) visit(*entries_[i].item);
    }

    // Calls visit(item) for every item whose box the segment from `from` along the unit
    // direction `dir` for `length` may cross.
    template <class Visit>
    void ForEachOnSegment(const float from[3], const float dir[3], float length, Visit&& visit) {
        Box reach;
        for (int k = 0; k < 3; ++k) {
            const float to = from[k] + dir[k] * length;
            reach.lo[k] = std::min(from[k], to);
            reach.hi[k] = std::max(from[k], to);
        }
        ForEachOverlapping(reach, [&](Item& item) {
            if (Crosses(entries_[item.sweepIndex].box, from, dir, length)) visit(item);
        });
    }

private:
    struct Entry {
        Box box;
        Item* item;
    };

    static bool Overlaps(const Box& a, const Box& b) {
        for (int k = 0; k < 3; ++k)
            if (a.lo[k] > b.hi[k] || b.lo[k] > a.hi[k]) return false;
        return true;
    }

    // Slab test of the segment against the box, touching included.
    static bool Crosses(const Box& box, const float from[3], const float dir[3], float length) {
        float enter = 0, leave = length;
        for (int k = 0; k < 3; ++k) {
            if (dir[k] == 0) {
                if (from[k] < box.lo[k] || from[k] > box.hi[k]) return false;
                continue;
            }
            const float inv = 1 / dir[k];
            float t1 = (box.lo[k] - from[k]) * inv, t2 = (box.hi[k] - from[k]) * inv;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            if (enter > leave) return false;
        }
        return true;
    }

    void Order() {
        if (ordered_) return;
        // The spread is looked at again now and then, not on every walk.
        if (++ordersSinceAxis_ >= kOrdersPerAxisChoice) {
            ordersSinceAxis_ = 0;
            ChooseAxis();
        }
        // Insertion sort: stable, and nearly free on an order that is nearly right.
        const int ax = axis_;
        for (std::size_t i = 1; i < entries_.size(); ++i) {
            const Entry e = entries_[i];
            std::size_t j = i;
            for (; j > 0 && entries_[j - 1].box.lo[ax] > e.box.lo[ax]; --j) {
                entries_[j] = entries_[j - 1];
                entries_[j].item->sweepIndex = j;
            }
            if (j != i) {
                entries_[j] = e;
                e.item->sweepIndex = j;
            }
        }
        ordered_ = true;
    }

    // The axis along which the fewest pairs of boxes overlap, which is what a sweep along it
    // visits. It changes only when another is clearly better, so that a scene does not make
    // the list re-sort all the time.
    void ChooseAxis() {
        if (entries_.size() < 2) return;
        std::size_t visits[3];
        for (int k = 0; k < 3; ++k) visits[k] = OverlapsAlong(k);
        int best = axis_;
        for (int k = 0; k < 3; ++k)
            if (4 * visits[k] < 3 * visits[best]) best = k;
        axis_ = best;
    }

    std::size_t OverlapsAlong(int axis) {
        spans_.clear();
        for (const Entry& e : entries_) spans_.push_back({e.box.lo[axis], e.box.hi[axis]});
        std::sort(spans_.begin(), spans_.end());
        std::size_t count = 0;
        for (std::size_t i = 0; i < spans_.size(); ++i)
            for (std::size_t j = i + 1; j < spans_.size() && spans_[j].first <= spans_[i].second; ++j) ++count;
        return count;
    }

    static constexpr int kOrdersPerAxisChoice = 64;

    std::vector<Entry> entries_;
    std::vector<std::pair<float, float>> spans_;  // kept for ChooseAxis, so it does not allocate
    int axis_ = 1;
    int ordersSinceAxis_ = kOrdersPerAxisChoice - 1;  // the first walk chooses
    bool ordered_ = true;
};

}  // namespace engine

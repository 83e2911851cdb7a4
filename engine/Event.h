// SPDX-License-Identifier: MIT
#pragma once
// A multicast event: handlers in subscription order, raised synchronously.
//
// A component subscribes with itself as the owner: its handler is called only while the owner
// lives, and its entry goes once the owner is destroyed, so a handler capturing `this` can
// never run on a dead subscriber and nothing has to be unsubscribed by hand. The event dying
// first is just as safe: the entries live in it. A subscription without an owner (for what is
// not a scene component) must be ended with Unsubscribe before its handler's captures die.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Called for as long as `owner` lives. The token is for Unsubscribe, when it is wanted
    // sooner.
    int Subscribe(Ref<Object> owner, Handler handler) {
        Prune();
        return Add(std::move(handler), std::move(owner), true)->token;
    }
    // The token is for Unsubscribe.
    int Subscribe(Handler handler) { return Add(std::move(handler), {}, false)->token; }
    void Unsubscribe(int token) {
        for (auto& entry : entries_)
            if (entry->token == token) entry->removed = true;
        Prune();
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->Live(); });
    }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        Prune();
    }

    // Takes the subscribers of this moment: those subscribed while it runs wait for the next
    // raise, those removed (or whose owner dies) meanwhile are not called any more. A handler
    // may raise the event again; the nested raise completes first.
    // The subscribers of this moment are the entries there now: while any raise runs, entries
    // are only marked removed, never taken out, and new ones go after them.
    void Raise(Args... args) const {
        const size_t count = entries_.size();
        ++raising_;
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = entries_[i];  // kept while its handler runs
            if (entry->Live()) entry->handler(args...);
        }
        --raising_;
        Prune();
    }

private:
    struct Entry {
        int token = 0;
        Handler handler;
        Ref<Object> owner;
        bool owned = false;
        bool removed = false;
        bool Live() const { return !removed && (!owned || owner); }
    };

    const std::shared_ptr<Entry>& Add(Handler handler, Ref<Object> owner, bool owned) {
        auto entry = std::make_shared<Entry>();
        *entry = {++lastToken_, std::move(handler), std::move(owner), owned, false};
        return entries_.emplace_back(std::move(entry));
    }
    void Prune() const {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const auto& entry) { return !entry->Live(); });
    }

    mutable std::vector<std::shared_ptr<Entry>> entries_;
    mutable int raising_ = 0;
    int lastToken_ = 0;
};

}  // namespace engine

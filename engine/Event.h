#pragma once
// A multicast event: handlers in subscription order, raised synchronously.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The token is for Unsubscribe.
    int Subscribe(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Unsubscribe(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    bool Empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

    // Takes the subscribers of this moment: those subscribed while it runs wait for the next
    // raise, those removed meanwhile are not called any more.
    void Raise(Args... args) const {
        std::vector<int> tokens;
        tokens.reserve(handlers_.size());
        for (const auto& entry : handlers_) tokens.push_back(entry.first);
        for (int token : tokens) {
            auto it = std::find_if(handlers_.begin(), handlers_.end(),
                                   [token](const auto& entry) { return entry.first == token; });
            if (it == handlers_.end()) continue;
            Handler handler = it->second;  // the handler may unsubscribe itself
            handler(args...);
        }
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace engine

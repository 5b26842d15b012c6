#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is never issued.
using SubscriptionToken = std::uint64_t;

/// A list of handlers raised in subscription order. Raising walks a snapshot, so a handler may
/// subscribe or unsubscribe (itself included) while it runs; a handler removed during a raise
/// is not called afterwards. A handler added twice runs twice.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionToken Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->token;
    }
    /// Answers false when the token is unknown.
    bool Unsubscribe(SubscriptionToken token) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [token](const auto& e) { return e->token == token; });
        if (it == entries_.end()) return false;
        (*it)->alive = false;
        entries_.erase(it);
        return true;
    }
    void Clear() {
        for (auto& entry : entries_) entry->alive = false;
        entries_.clear();
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    SubscriptionToken lastToken_ = 0;
};

/// Unsubscribes when it goes out of scope; members that hold one disconnect with their owner.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        auto token = event.Subscribe(std::move(handler));
        disconnect_ = [&event, token] { event.Unsubscribe(token); };
    }
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : disconnect_(std::move(other.disconnect_)) {
        other.disconnect_ = nullptr;
    }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::move(other.disconnect_);
            other.disconnect_ = nullptr;
        }
        return *this;
    }
    ~ScopedSubscription() { Disconnect(); }
    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }

private:
    std::function<void()> disconnect_;
};

} // namespace engine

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

    Event() = default;
    // A copy has its own subscribers' lifetime: scoped subscriptions follow the event they made.
    Event(const Event& other) : entries_(other.entries_), lastToken_(other.lastToken_) {}
    Event& operator=(const Event& other) {
        entries_ = other.entries_;
        lastToken_ = other.lastToken_;
        return *this;
    }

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
    /// Expires when the event is destroyed.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }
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
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// Unsubscribes when it goes out of scope; members that hold one disconnect with their owner.
/// An event destroyed first is left alone.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        auto token = event.Subscribe(std::move(handler));
        disconnect_ = [&event, lifetime = event.Lifetime(), token] {
            if (!lifetime.expired()) event.Unsubscribe(token);
        };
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

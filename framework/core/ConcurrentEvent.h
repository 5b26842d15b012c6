#pragma once

#include "engine/util/Event.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace framework {

using engine::SubscriptionToken;

/// A list of handlers that any thread may add to or remove from, raised in subscription order.
///
/// Subscribing and unsubscribing swap the whole list, and raising walks the list as it was when
/// the raise began, so a handler may unsubscribe itself (or others) while it runs; a handler
/// removed during a raise is not called afterwards. A handler added twice runs twice.
template <class... Args> class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionToken Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        auto entry = std::make_shared<Entry>(++lastToken_, std::move(handler));
        auto list = std::make_shared<List>(entries_ ? *entries_ : List{});
        list->push_back(entry);
        entries_ = std::move(list);
        return entry->token;
    }

    /// Adds a handler that runs `action` at the first raise for which `when` holds, and removes
    /// itself just before it runs, so it runs once even when `action` raises the event again.
    SubscriptionToken SubscribeOnce(std::function<bool(Args...)> when, Handler action) {
        auto once = std::make_shared<Once>();
        auto token = Subscribe(
            [this, once, when = std::move(when), action = std::move(action)](Args... args) {
                if (!when(args...) || once->fired.exchange(true)) return;
                Unsubscribe(once->token);
                action(args...);
            });
        once->token = token;
        // A raise on another thread may have fired it before the token was known.
        if (once->fired) Unsubscribe(token);
        return token;
    }

    /// Answers false when the token is unknown (already removed, or never issued).
    bool Unsubscribe(SubscriptionToken token) {
        std::lock_guard lock(mutex_);
        if (!entries_) return false;
        auto it = std::find_if(entries_->begin(), entries_->end(),
                               [token](const auto& entry) { return entry->token == token; });
        if (it == entries_->end()) return false;
        (*it)->alive = false;
        auto list = std::make_shared<List>(*entries_);
        list->erase(list->begin() + (it - entries_->begin()));
        entries_ = std::move(list);
        return true;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        if (entries_) {
            for (const auto& entry : *entries_) entry->alive = false;
        }
        entries_.reset();
    }

    bool Empty() const {
        std::lock_guard lock(mutex_);
        return !entries_ || entries_->empty();
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Entry(SubscriptionToken t, Handler h) : token(t), handler(std::move(h)) {}
        SubscriptionToken token;
        Handler handler;
        std::atomic<bool> alive{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Once {
        std::atomic<bool> fired{false};
        std::atomic<SubscriptionToken> token{0};
    };

    mutable std::mutex mutex_;
    std::shared_ptr<const List> entries_;
    SubscriptionToken lastToken_ = 0;
};

} // namespace framework

#pragma once

#include "framework/core/ConcurrentEvent.h"

#include <functional>

namespace framework {

/// A parameterless event: handlers run in subscription order; raising without handlers does
/// nothing. Any thread may subscribe.
class GameEvent {
public:
    SubscriptionToken Subscribe(std::function<void()> handler) {
        return handlers_.Subscribe(std::move(handler));
    }
    /// For subscribers that do not live as long as the process.
    bool Unsubscribe(SubscriptionToken token) { return handlers_.Unsubscribe(token); }
    void Raise() const { handlers_.Raise(); }

private:
    ConcurrentEvent<> handlers_;
};

} // namespace framework

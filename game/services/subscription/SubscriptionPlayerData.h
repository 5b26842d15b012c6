#pragma once

namespace game {

/// The paywall's stored opening state.
class SubscriptionPlayerData {
public:
    /// "Subscription_IsFirstSession", 1 (the default) while the paywall never closed.
    static bool IsFirstSession();
    static void SetIsFirstSession(bool value);
    /// "Subscription_SessionCount", default 0: the openings counted so far.
    static int SessionCount();
    static void SetSessionCount(int value);
};

} // namespace game

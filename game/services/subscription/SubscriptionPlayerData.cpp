/*
 * Keeps the paywall's opening state in stored preferences, so it survives restarts. Nothing is
 * cached: each read goes to the store, and a missing key yields the value of a fresh install.
 */
#include "game/services/subscription/SubscriptionPlayerData.h"

#include "engine/storage/StoredPreferences.h"

namespace game {

bool SubscriptionPlayerData::IsFirstSession() {
    return engine::StoredPreferences::GetInt("Subscription_IsFirstSession", 1) == 1;
}

void SubscriptionPlayerData::SetIsFirstSession(bool value) {
    engine::StoredPreferences::SetInt("Subscription_IsFirstSession", value ? 1 : 0);
}

int SubscriptionPlayerData::SessionCount() {
    return engine::StoredPreferences::GetInt("Subscription_SessionCount", 0);
}

void SubscriptionPlayerData::SetSessionCount(int value) {
    engine::StoredPreferences::SetInt("Subscription_SessionCount", value);
}

} // namespace game

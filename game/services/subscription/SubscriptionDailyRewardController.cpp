/*
 * Grants the subscription's rewards once for each day boundary passed, using one stored date-time
 * as the only record of progress. Initialize makes sure that target exists and then tries to
 * collect if the product is owned. Collecting reads the old target, stores the next one, grants
 * the rewards and finally notifies listeners.
 */
#include "game/services/subscription/SubscriptionDailyRewardController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/Culture.h"
#include "framework/holdra/Holdra.h"
#include "game/services/iap/SubscriptionManager.h"
#include "services/purchases/Tradwin.h"

#include <cmath>

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionDailyRewardController);

namespace subscription_daily_reward_controller {

constexpr const char* kTargetKey = "TargetSubscriptionRewardTime";

/// Local now, to the second.
engine::DateTime NowToTheSecond() {
    // Drops the fraction of the second, so 00:00:01.7 becomes 00:00:01 and counts as equal to a
    // target at that second, not past it.
    const auto now = engine::DateTime::Now();
    return now - engine::TimeSpan(now.Ticks() % engine::TimeSpan::kTicksPerSecond);
}

} // namespace subscription_daily_reward_controller

void SubscriptionDailyRewardController::Initialize() {
    subscriptionManager_ = GetSceneObject()->GetComponentInParent<SubscriptionManager>(true);
    if (subscriptionManager_) referenceIapProduct_ = subscriptionManager_->GetConfig().subscriptionProduct;
    // Must run before collecting: measured from the smallest date-time, the day count would run to
    // hundreds of thousands.
    if (TargetSubscriptionRewardTime() == engine::DateTime::MinValue()) CatchNextRewardDate();
    if (services::Tradwin::IsPurchased(referenceIapProduct_)) TryCollectDailyRewards();
}

void SubscriptionDailyRewardController::CatchNextRewardDate() {
    if (subscriptionManager_ && subscriptionManager_->overrideTargetTimeForTesters) {
        SetTargetSubscriptionRewardTimeForTesters();
        return;
    }
    // Built from midnight rather than from the current time, so the hour of collection does not
    // shift the next target. Collecting on 4 March at 10:00 gives 5 March 00:00:01.
    const auto today = engine::DateTime::Now().Date();
    SetTargetSubscriptionRewardTime(today + engine::TimeSpan::FromSeconds(1) +
                                    engine::TimeSpan::FromDays(1));
}

void SubscriptionDailyRewardController::SetTargetSubscriptionRewardTimeForTesters() {
    const auto today = engine::DateTime::Now().Date();
    SetTargetSubscriptionRewardTime(today + engine::TimeSpan::FromSeconds(61) +
                                    engine::TimeSpan::FromMinutes(1));
}

void SubscriptionDailyRewardController::TryCollectDailyRewards() {
    // Read before the target moves, as the day count below needs the old value.
    const auto target = TargetSubscriptionRewardTime();
    const auto now = subscription_daily_reward_controller::NowToTheSecond();
    // A moment equal to the target is still too early.
    if (now <= target) return;
    CatchNextRewardDate();
    // With a target of 2 March 00:00:01 and now 4 March 10:00:00, about 2.42 days have passed; the
    // floor is 2, plus one for the target day itself, so 3 days are granted.
    const int days = static_cast<int>(std::floor((now - target).TotalDays())) + 1;
    CollectRewards(days);
    OnRewardCollected.Raise();
}

void SubscriptionDailyRewardController::CollectRewards(int multiplyValue) {
    for (const auto& reward : referenceIapProduct_.Rewards()) {
        // A reward of 5 collected for 3 days adds 15 in one call.
        framework::Holdra::AddItem(reward.item, reward.quantity * multiplyValue);
    }
    engine::EngineLog::Error("Daily reward is given");
}

engine::DateTime SubscriptionDailyRewardController::TargetSubscriptionRewardTime() {
    const auto text = engine::StoredPreferences::GetString(
        subscription_daily_reward_controller::kTargetKey, "");
    if (text.empty()) return engine::DateTime::MinValue();
    // Text that does not parse is treated like a missing target. The invariant culture keeps the
    // stored value readable after a change of device language.
    return engine::DateTime::ParseExact(text, "G", engine::Culture::Invariant())
        .value_or(engine::DateTime::MinValue());
}

void SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(
    const engine::DateTime& time) {
    engine::StoredPreferences::SetString(subscription_daily_reward_controller::kTargetKey,
                                         time.ToInvariantString());
}

} // namespace game

#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/text/DateTime.h"
#include "engine/util/Event.h"
#include "services/purchases/IapProduct.h"

namespace game {

class SubscriptionManager;

/// The subscriber's daily reward: while the subscription is owned, every day past the stored
/// target grants the subscription product's rewards once more; the target then moves to
/// tomorrow at 00:00:01 local time.
class SubscriptionDailyRewardController : public engine::Component {
public:
    /// Sets the first target when none is stored, then collects while the subscription is owned.
    void Initialize();
    /// The target becomes tomorrow at 00:00:01 (today at 00:02:01 for testers).
    void CatchNextRewardDate();
    /// Past the target: moves it on and grants the rewards times the whole days since it, plus
    /// one. Time is compared to the second, as the target is stored.
    void TryCollectDailyRewards();
    void SetTargetSubscriptionRewardTimeForTesters();
    /// Adds each reward of the subscription product `multiplyValue` times.
    void CollectRewards(int multiplyValue);

    /// The stored "TargetSubscriptionRewardTime"; the smallest date-time when not set.
    static engine::DateTime TargetSubscriptionRewardTime();
    static void SetTargetSubscriptionRewardTime(const engine::DateTime& time);

    /// Raised after a reward was granted.
    engine::Event<> OnRewardCollected;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnDestroy() override { subscriptionManager_.Reset(); }

private:
    services::IapProduct referenceIapProduct_;
    engine::Ref<game::SubscriptionManager> subscriptionManager_;
};

} // namespace game

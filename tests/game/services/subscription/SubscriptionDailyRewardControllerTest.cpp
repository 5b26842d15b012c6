/*
 * Shifts the device clock to just after noon and checks when the daily reward is granted and where
 * the next target time lands. Most tests store a target or leave it unset, run
 * InitializeDailyRewardController on the manager, and read back the hints, the collected count and
 * the target. With a subscription, an overdue start pays for the missed days at once and moves the
 * target to one second past the next midnight. The clock offset is shared static state, so
 * TearDown has to reset it.
 */
#include "game/services/subscription/SubscriptionDailyRewardController.h"

#include "engine/object/SceneObject.h"
#include "engine/text/DateTime.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "tests/support/MonetisationFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using framework::Holdra;
using game::SubscriptionDailyRewardController;

/// The scene's daily reward under a subscription that grants 2 and 3 hints, on a device clock
/// set to today at 12:00:00.3 local time.
class DailyReward : public testing_support::MonetisationSceneTest {
protected:
    void SetUp() override {
        LoadWithModules(false);
        Frame();
        auto& product = game::SubscriptionConfig::Instance()->subscriptionProduct;
        // One day's grant is 2 + 3 = 5 hints, the unit behind the totals below.
        product.rewards = {Reward(2), Reward(3)};
        const auto now = DateTime::Now();
        noon_ = now.Date() + TimeSpan::FromHours(12);
        // Now() already includes the current offset, so the shift is added to it. At 09:00 with no
        // offset, the new offset is 3 hours and 0.3 seconds. The extra 300 ms puts the clock just
        // past noon_ and leaves about 0.7 s before the next whole second.
        DateTime::SetClockOffset(DateTime::ClockOffset() + (noon_ - now) +
                                 TimeSpan::FromMilliseconds(300));
        controller = Root().subscriptionManager->GetSubscriptionDailyRewardedController();
        ASSERT_TRUE(controller) << "the scene places the controller below the manager";
        collected_ = std::make_shared<int>(0);
        // The handler holds its own share of the counter instead of the fixture's address, so the
        // counter lives as long as the subscription does.
        controller->OnRewardCollected.Subscribe([count = collected_] { ++*count; });
    }
    void TearDown() override {
        DateTime::SetClockOffset(TimeSpan());
        MonetisationSceneTest::TearDown();
    }
    static services::PurchaseReward Reward(int quantity) {
        services::PurchaseReward reward;
        reward.item = "hints";
        reward.quantity = quantity;
        return reward;
    }
    void Subscribe() { Own(game::SubscriptionConfig::Instance()->subscriptionProduct.id); }
    static int Hints() { return Holdra::GetOwnedQuantity("hints"); }
    int Collected() const { return *collected_; }
    // One second past the next midnight, 00:00:01, which is where the controller puts a normal
    // target.
    DateTime Tomorrow() const { return noon_.Date() + TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1); }

    engine::Ref<SubscriptionDailyRewardController> controller;
    DateTime noon_;
    std::shared_ptr<int> collected_;
};

TEST_F(DailyReward, AFirstStartSetsTheTargetToTomorrowAndGrantsNothing) {
    Subscribe();
    Root().subscriptionManager->InitializeDailyRewardController();
    EXPECT_EQ(SubscriptionDailyRewardController::TargetSubscriptionRewardTime(), Tomorrow());
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(Collected(), 0);
}

TEST_F(DailyReward, ATargetThreeDaysAndFiveHoursAgoGrantsEveryRewardFourTimes) {
    Subscribe();
    SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(
        noon_ - TimeSpan::FromDays(3) - TimeSpan::FromHours(5));
    Root().subscriptionManager->InitializeDailyRewardController();
    // Three whole days have passed since the target, and the day of the target itself counts too:
    // 3 + 1 = 4 grants of 5 hints, 20 in all. The five spare hours add nothing.
    EXPECT_EQ(Hints(), (2 + 3) * 4);
    // The event and the log message come once per start, not once per granted day.
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(SubscriptionDailyRewardController::TargetSubscriptionRewardTime(), Tomorrow());
    EXPECT_EQ(Log().Count("Daily reward is given"), 1);
}

TEST_F(DailyReward, ATargetEqualToNowGrantsNothing) {
    Subscribe();
    // The clock is already 0.3 s past this target, yet it is not due: a fraction of a second does
    // not count.
    SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(noon_);
    Root().subscriptionManager->InitializeDailyRewardController();
    EXPECT_EQ(Hints(), 0);
    // A start that grants nothing also leaves the target where it was.
    EXPECT_EQ(SubscriptionDailyRewardController::TargetSubscriptionRewardTime(), noon_);
    SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(noon_ - TimeSpan::FromSeconds(1));
    Root().subscriptionManager->InitializeDailyRewardController();
    // No whole day has passed, so this is 0 + 1 = 1 grant of 5.
    EXPECT_EQ(Hints(), 5) << "one second later is due";
}

TEST_F(DailyReward, WithoutTheSubscriptionTheTargetStaysAndNothingIsGranted) {
    SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(noon_ - TimeSpan::FromDays(2));
    Root().subscriptionManager->InitializeDailyRewardController();
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(SubscriptionDailyRewardController::TargetSubscriptionRewardTime(),
              noon_ - TimeSpan::FromDays(2));
}

TEST_F(DailyReward, WithTheTesterOverrideEveryStartGrantsAgain) {
    Subscribe();
    Root().subscriptionManager->overrideTargetTimeForTesters = true;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Root().subscriptionManager->InitializeDailyRewardController();
        // The override sets the target to 00:02:01 today. With the clock at noon that is already
        // past, so the next start is due again.
        EXPECT_EQ(SubscriptionDailyRewardController::TargetSubscriptionRewardTime(),
                  noon_.Date() + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(1));
    }
    // The first start pays as well, although no target was stored before it: three starts of 5
    // hints make 15.
    EXPECT_EQ(Hints(), 5 * 3);
}

TEST_F(DailyReward, TheTargetIsStoredAsInvariantText) {
    SubscriptionDailyRewardController::SetTargetSubscriptionRewardTime(
        *DateTime::FromParts({2025, 7, 22, 0, 0, 1}));
    // Month first, 24-hour time and no fractions. Preferences outlast a run, so a changed layout
    // would no longer match targets already saved.
    EXPECT_EQ(engine::StoredPreferences::GetString("TargetSubscriptionRewardTime"),
              "07/22/2025 00:00:01");
}

} // namespace

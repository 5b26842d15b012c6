/*
 * Raises UI click events on the tracker component and checks which names reach the analytics
 * service. A fake service is registered with Pellmor before the tracker is created and keeps what
 * was sent, in order.
 */
#include "game/services/tracking/UIClickEventsTracker.h"

#include "engine/object/SceneObject.h"
#include "framework/core/StaticState.h"
#include "services/analytics/Pellmor.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

class UIClickEventsTrackerTest : public testing_support::EngineTest {
protected:
    UIClickEventsTrackerTest() {
        framework::StaticState::ResetForTests();
        services::Pellmor::RegisterService(analytics_);
        tracker_ = engine::SceneObject::Create("Tracker")->AddComponent<UIClickEventsTracker>();
    }
    // The base teardown runs while the fake is still registered; the static state is cleared after
    // it.
    void TearDown() override {
        EngineTest::TearDown();
        framework::StaticState::ResetForTests();
    }

    std::shared_ptr<services::testing_analytics::FakeFirebaseAnalyticsService> analytics_ =
        std::make_shared<services::testing_analytics::FakeFirebaseAnalyticsService>();
    engine::Ref<UIClickEventsTracker> tracker_;
};

// The two switches are turned off one at a time, with the other left on, so each has to stop a
// click by itself. The exact list also shows that the dropped clicks are not sent later and that
// none is sent twice.
TEST_F(UIClickEventsTrackerTest, SendsEachClickByNameOnlyWhileEnabledAndSwitchedOn) {
    tracker_->onUIElementClicked.Raise("StoreButtonClick");
    tracker_->enable = false;
    tracker_->onUIElementClicked.Raise("NoAdsButtonClick");
    tracker_->enable = true;
    tracker_->SetEnabled(false);
    tracker_->onUIElementClicked.Raise("SettingsButtonClick");
    tracker_->SetEnabled(true);
    tracker_->onUIElementClicked.Raise("HomePageButtonClick");
    EXPECT_THAT(analytics_->sent, testing::ElementsAre("StoreButtonClick", "HomePageButtonClick"));
}

} // namespace
} // namespace game

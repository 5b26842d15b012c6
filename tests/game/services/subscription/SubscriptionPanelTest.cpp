/*
 * Opens the scene's paywall through the subscription manager's TryShow and follows it across its
 * pages, its analytics events and its purchase requests. A tap on the purchase page first calls a
 * connectivity probe, here a loopback server, and the store is asked to buy only after the probe
 * succeeds. A Purchased event from the store then closes the panel. TryShow(false) counts openings
 * in SubscriptionPlayerData and the count decides what appears, while TryShow(true) goes straight
 * to the last page uncounted.
 */
#include "game/services/subscription/SubscriptionPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UIManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "game/services/subscription/SubscriptionPlayerData.h"
#include "game/services/subscription/SubscriptionPurchasePage.h"
#include "services/ads/BannerAd.h"
#include "services/analytics/Pellmor.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/MonetisationFixture.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::SubscriptionPlayerData;

/// The scene's paywall (an intro page, then the purchase page) with the subscription offered,
/// a recording analytics service and a loopback connectivity probe.
class Paywall : public testing_support::MonetisationSceneTest {
protected:
    void SetUp() override {
        // Registered before the scene loads, so that events sent during loading reach the
        // recording service too.
        services::Pellmor::RegisterService(firebase);
        LoadWithModules(false);
        Frame();
        game::SubscriptionConfig::Instance()->subscriptionEnabled = true;
        // The handler runs on a server thread while the test reads the counter on its own, which
        // is why `probes` is atomic.
        server.Routes().Get("/probe", [this](const httplib::Request&, httplib::Response& response) {
            ++probes;
            response.set_content("ok", "text/plain");
        });
        server.Start();
        game::SubscriptionConfig::Instance()->connectivityProbeUrl = server.Url("/probe");
        panel = Root().subscriptionManager->GetSubscriptionPanel();
        ASSERT_TRUE(panel);
    }

    // Empty while no page is open, so tests also use it to check that nothing was opened.
    engine::Ref<game::SubscriptionPage> Page() { return panel->CurrentPage(); }
    // Empty when the current page is of another type, such as the intro, as well as when no page
    // is open.
    engine::Ref<game::SubscriptionPurchasePage> PurchasePage() {
        return Page().As<game::SubscriptionPurchasePage>();
    }
    void TapTrigger() { Page()->triggerButton->Clicked().Raise(); }
    /// Runs until the store was asked for `count` purchases, or ten seconds.
    void WaitForPurchases(std::size_t count) {
        // A timeout is not reported here. The caller has to check purchaseRequests afterwards.
        Engine().RunUntil([&] { return store->purchaseRequests.size() >= count; }, 10.f);
    }

    /// The paywall's events among those sent (the level analytics events are left out).
    std::vector<std::string> PaywallEvents() const {
        std::vector<std::string> events;
        for (const auto& name : firebase->sent) {
            if (name.starts_with("subscription_")) events.push_back(name);
        }
        return events;
    }

    std::shared_ptr<services::testing_analytics::FakeFirebaseAnalyticsService> firebase =
        std::make_shared<services::testing_analytics::FakeFirebaseAnalyticsService>();
    testing_support::LoopbackHttpServer server;
    std::atomic<int> probes{0};
    int closings = 0;
    engine::Ref<game::SubscriptionPanel> panel;
};

TEST_F(Paywall, TheFirstOpeningRunsTheFlowTheSecondShowsTheLastPageLaterOnesClose) {
    engine::ScopedSubscription closed(Root().subscriptionManager->onSubscriptionPanelClosed,
                                      [this] { ++closings; });
    Root().subscriptionManager->TryShow(false);
    ASSERT_TRUE(Page());
    EXPECT_EQ(Page()->Index(), 0);
    EXPECT_FALSE(PurchasePage());
    // The banner must be off while the paywall is open.
    EXPECT_FALSE(services::Kestrow::Banner().IsShowing());
    EXPECT_EQ(PaywallEvents(), std::vector<std::string>{"subscription_fs_page_0_show"});
    // On the intro the trigger moves on to the next page; on the purchase page the same trigger
    // starts the probe and the purchase.
    TapTrigger();
    ASSERT_TRUE(PurchasePage()) << "the intro leads to the purchase page";
    EXPECT_EQ(PaywallEvents().back(), "subscription_ss_page_1_show");
    PurchasePage()->CloseButton()->Clicked().Raise();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(closings, 1);

    RunFor(0.1f);
    Root().subscriptionManager->TryShow(false);
    // The second counted opening skips the intro and starts on the purchase page.
    ASSERT_TRUE(PurchasePage()) << "the second opening";
    EXPECT_TRUE(panel->IsShown());
    panel->HidePanel();

    Root().subscriptionManager->TryShow(false);
    EXPECT_FALSE(panel->IsShown()) << "the third opening closes at once";
    // The third opening counts as well, even though the panel did not stay open.
    EXPECT_EQ(SubscriptionPlayerData::SessionCount(), 3);
}

TEST_F(Paywall, OpeningStraightAtTheLastPageIsNotCounted) {
    // Three openings are needed here: if these were counted, the third would close at once and
    // fail the IsShown check.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        Root().subscriptionManager->TryShow(true);
        EXPECT_TRUE(PurchasePage());
        EXPECT_TRUE(panel->IsShown());
        panel->HidePanel();
    }
    EXPECT_EQ(SubscriptionPlayerData::SessionCount(), 0);
    EXPECT_FALSE(panel->DirectlyOpenLastPage()) << "cleared after each opening";
}

TEST_F(Paywall, NothingOpensWhileTheSubscriptionIsOffOrOwned) {
    game::SubscriptionConfig::Instance()->subscriptionEnabled = false;
    // Asks for the last page directly, so this shows that the uncounted route is blocked as well.
    Root().subscriptionManager->TryShow(true);
    EXPECT_FALSE(Page());
    // Switched on again so that ownership alone is left to stop the next opening.
    game::SubscriptionConfig::Instance()->subscriptionEnabled = true;
    Own(game::SubscriptionConfig::Instance()->subscriptionProduct.id);
    Root().subscriptionManager->TryShow(false);
    EXPECT_FALSE(Page());
    EXPECT_EQ(SubscriptionPlayerData::SessionCount(), 0);
}

TEST_F(Paywall, ADoubleTapStartsOneProbeAndOnePurchaseAndTheReportedPurchaseCloses) {
    Root().subscriptionManager->TryShow(true);
    ASSERT_TRUE(PurchasePage());
    TapTrigger();
    // No frame runs between the two taps, so the second arrives before the first probe's result
    // has been handled.
    TapTrigger();
    WaitForPurchases(1);
    // Gives a second probe or purchase time to turn up. Checked straight after the first request,
    // the counts of one would prove little.
    RunFor(0.5f);
    EXPECT_EQ(probes.load(), 1);
    EXPECT_EQ(store->purchaseRequests,
              std::vector<std::string>{Iap().subscriptionProduct.id});
    EXPECT_EQ(Log().Count("Has internet connection"), 1);
    EXPECT_EQ(PaywallEvents().back(), "subscription_fs_vippage_click");

    services::PurchaseInfo info;
    info.PurchasedProduct = Iap().hint10Product; // Whatever the store reports next.
    store->Purchased().Raise(info, true, false);
    // The reported product is a hint pack, not the subscription, so the panel closes without
    // comparing the product.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(Page());
    EXPECT_EQ(PaywallEvents().back(), "subscription_fs_vippage_complete");
}

TEST_F(Paywall, WithoutAConnectionThePageStaysAndMayBeTappedAgain) {
    // Nothing is expected to listen on this loopback port, so the probe fails without leaving the
    // machine.
    game::SubscriptionConfig::Instance()->connectivityProbeUrl = "http://127.0.0.1:1/probe";
    Root().subscriptionManager->TryShow(true);
    TapTrigger();
    Engine().RunUntil([&] { return Log().Count("Has not internet connection") == 1; }, 10.f);
    EXPECT_EQ(Log().Count("Has not internet connection"), 1);
    EXPECT_TRUE(store->purchaseRequests.empty());
    EXPECT_TRUE(PurchasePage());

    // The page stays open while the address changes, and the next tap has to use the new one. It
    // must therefore be read at each tap, and the failed probe must have released the guard
    // against double taps.
    game::SubscriptionConfig::Instance()->connectivityProbeUrl = server.Url("/probe");
    TapTrigger();
    WaitForPurchases(1);
    EXPECT_EQ(store->purchaseRequests.size(), 1u);
}

} // namespace

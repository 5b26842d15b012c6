/*
 * Runs Tradwin, Holdra and StorePurchasingService together over a simulated store that each test
 * scripts with the JSON given to Start. A test makes a request, moves time on with RunFor, then
 * compares the recorded event strings, in order, and the owned items. Spacing the RunFor calls
 * around the scripted durations is what separates the moment of a request from its outcome.
 */
#include "services/purchases/StorePurchasingService.h"

#include "engine/storage/StoredPreferences.h"
#include "sdk/Scenario.h"
#include "sdk/store/StoreBilling.h"
#include "services/purchases/SubscriptionsContainer.h"
#include "tests/services/purchases/PurchasesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::Holdra;
using framework::InitializationResult;
using Counts = std::map<std::string, std::int32_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The module over the simulated store, with what its events said, in order.
class StorePurchasingServiceTest : public testing_purchases::PurchasesTest {
protected:
    // The store and its scenario are reached through static calls, so both are reset around a test
    // to keep owned products and scripted outcomes from reaching the next one.
    StorePurchasingServiceTest() { sdk::StoreBilling::Reset(); }
    ~StorePurchasingServiceTest() override {
        sdk::StoreBilling::Reset();
        sdk::Scenario::Reset();
    }

    void Start(nlohmann::json store = nlohmann::json::object()) {
        // emplace leaves an existing key alone, so a test can pass its own purchaseSeconds and 0.5
        // is just the default.
        store.emplace("purchaseSeconds", 0.5);
        sdk::Scenario::Set({{"store", store}});
        StorePurchasingService::RunStartupHook();
        Holdra::Instance().Initialize();
        Tradwin::Instance().Initialize();
        // Subscribes before time moves on, so that events raised while the store connects, such as
        // an expiry at the start, are recorded too.
        Record();
        RunFor(0.1f);
    }

    // Writes the events into one list of strings, so that order across different kinds of event
    // can be compared. The flags add a suffix only when set: "purchased com.q.vip renewal" is a
    // renewal with notifyUser false.
    void Record() {
        Tradwin::BusyStateChanged().Subscribe(
            [this](bool busy) { events.push_back(busy ? "busy" : "idle"); });
        Tradwin::Purchased().Subscribe(
            [this](const PurchaseInfo& info, bool notifyUser, bool isRenewal) {
                events.push_back("purchased " + info.PurchasedProduct.id +
                                 (notifyUser ? " notify" : "") + (isRenewal ? " renewal" : ""));
                purchases.push_back(info);
            });
        Tradwin::Failed().Subscribe([this](const IapProduct& product, PurchaseFailReason reason,
                                           bool notifyUser) {
            events.push_back("failed " + product.id + " " + EnumName(reason) +
                             (notifyUser ? " notify" : ""));
        });
        Tradwin::RestoreSuccess().Subscribe([this] { events.push_back("restored"); });
        Tradwin::RestoreFailed().Subscribe([this] { events.push_back("restore failed"); });
        Tradwin::Expired().Subscribe(
            [this](const IapProduct& product) { events.push_back("expired " + product.id); });
    }

    std::vector<std::string> events;
    std::vector<PurchaseInfo> purchases;
};

TEST_F(StorePurchasingServiceTest, StartsWithTheStoresTextsAndPrices) {
    // The first product has no localizedPrice, so its text is formed from price and currency: 2.49
    // and USD give "$2.49". The second brings its own text, which is used as it stands. Both
    // replace the 1.99 EUR of the test catalogue.
    Start({{"products",
            {{kNoAds, {{"title", "No Ads"}, {"price", 2.49}, {"currency", "USD"}}},
             {kVip, {{"title", "VIP"}, {"price", 4.99}, {"currency", "TRY"},
                     {"localizedPrice", "₺4,99"}}}}}});

    ASSERT_TRUE(Tradwin::Instance().Ready());
    const auto noAds = Tradwin::GetProduct(kNoAds);
    ASSERT_TRUE(noAds);
    EXPECT_EQ(noAds->Metadata().Title(), "No Ads");
    EXPECT_FLOAT_EQ(noAds->Metadata().Price(), 2.49f);
    EXPECT_EQ(noAds->Metadata().LocalizedPriceString(), "$2.49");
    EXPECT_EQ(Tradwin::GetProduct(kVip)->Metadata().LocalizedPriceString(), "₺4,99");
    EXPECT_EQ(Tradwin::Service()->Store(), IapStore::GooglePlay);
}

TEST_F(StorePurchasingServiceTest, AStoreThatCannotBeReachedFailsTheStart) {
    Start({{"connectFails", true}});

    EXPECT_EQ(Tradwin::Instance().State().Value(), InitializationResult::FailedToInitialize);
    // After a failed start the request is turned down at once through the return value.
    EXPECT_FALSE(Tradwin::TryPurchase(kNoAds, {}));
}

TEST_F(StorePurchasingServiceTest, PurchaseOutcomesReachTheEventsAndTheInventory) {
    struct Row {
        const char* name;
        const char* outcome;
        std::string product;
        std::vector<std::string> events;
        Counts owned;
    };
    // The order differs by outcome: a success is reported before the busy state ends, a failure
    // after it. The 100 give-and-forget coins are granted here because the player made the
    // purchase.
    const Row rows[] = {
        {"success", "success", kNoAds,
         {"busy", "purchased com.q.noads notify", "idle"},
         {{kNoAds, 1}, {"hints", 5}, {"coins", 100}}},
        {"consumable", "success", kHintPack,
         {"busy", "purchased com.q.hintpack notify", "idle"},
         {{kHintPack, 1}, {"hints", 10}}},
        {"cancel", "cancel", kNoAds, {"busy", "idle", "failed com.q.noads UserCancelled notify"}, {}},
        {"declined", "declined", kNoAds,
         {"busy", "idle", "failed com.q.noads PaymentDeclined notify"}, {}},
        {"not sold", "success", kUltra,
         {"busy", "idle", "failed com.q.ultra ProductUnavailable notify"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs an empty inventory, stored preferences and store. Otherwise the
        // com.q.noads bought in the first row would still be owned in the "cancel" row, which
        // expects nothing.
        ResetFramework();
        engine::StoredPreferences::DeleteAll();
        sdk::StoreBilling::Reset();
        events.clear();
        // com.q.ultra is unavailable in each row, but only "not sold" asks for it. That row is
        // scripted as "success", so its failure comes from the product being unavailable.
        Start({{"outcomes", {{row.product, row.outcome}}}, {"unavailable", {kUltra}}});

        // True means that the request was accepted, not that the purchase succeeded; the rows that
        // fail later return true as well. The busy event is raised within this call, before any
        // time passes.
        EXPECT_TRUE(Tradwin::TryPurchase(row.product, {"shop"}));
        EXPECT_THAT(events, ElementsAre("busy"));
        RunFor(1.f);

        EXPECT_EQ(events, row.events);
        EXPECT_EQ(Owned(), row.owned);
    }
}

// The first request ends its busy state after 0.5 with neither a success nor a failure. The
// second, made at 1, is refused at about 1.5 because the first is still pending, and the pending
// one completes before the clock reaches 6.
TEST_F(StorePurchasingServiceTest, APendingPurchaseCompletesLaterForThePlayer) {
    Start({{"outcomes", {{kNoAds, "pending"}}}, {"pendingSeconds", 5}});

    Tradwin::TryPurchase(kNoAds, {"offer"});
    RunFor(1.f);
    EXPECT_THAT(events, ElementsAre("busy", "idle"));
    EXPECT_TRUE(Owned().empty());

    Tradwin::TryPurchase(kNoAds, {"again"});
    RunFor(5.f);

    EXPECT_THAT(events, ElementsAre("busy", "idle", "busy", "idle",
                                    "failed com.q.noads ExistingPurchasePending notify",
                                    "purchased com.q.noads notify"));
    ASSERT_EQ(purchases.size(), 1u);
    // The tags of the first request survive the wait, and those of the refused second request do
    // not replace them.
    EXPECT_THAT(purchases[0].PurchaseTags, ElementsAre("offer"));
    EXPECT_EQ(Owned(), (Counts{{kNoAds, 1}, {"hints", 5}, {"coins", 100}}));
}

TEST_F(StorePurchasingServiceTest, ReceiptsCarryTheOrderAndTheToken) {
    Start();
    Tradwin::TryPurchase(kHintPack, {});
    // Requested without waiting for the first, so the tokens and transaction ids must differ even
    // for purchases made together.
    Tradwin::TryPurchase(kVip, {});
    RunFor(1.f);

    ASSERT_EQ(purchases.size(), 2u);
    for (const auto& info : purchases) {
        EXPECT_EQ(info.PurchaseToken.size(), 40u);
        EXPECT_THAT(info.Receipt, HasSubstr(info.PurchaseToken));
        EXPECT_THAT(info.Receipt, HasSubstr(info.TransactionId));
        EXPECT_THAT(info.Receipt, HasSubstr(R"("Store":"GooglePlay")"));
        EXPECT_TRUE(info.PurchaseDate);
    }
    EXPECT_NE(purchases[0].PurchaseToken, purchases[1].PurchaseToken);
    EXPECT_NE(purchases[0].TransactionId, purchases[1].TransactionId);
}

TEST_F(StorePurchasingServiceTest, RestoreReportsOwnedProductsAgainAndTopsUpSpentRewards) {
    // Both products are owned in the store, but only com.q.noads is reported again: the consumable
    // hint pack is left out of a restore. Restored purchases carry no notify flag.
    Start({{"owned", {kNoAds, kHintPack}}});

    EXPECT_TRUE(Tradwin::TryRestore());
    RunFor(1.f);
    EXPECT_THAT(events, ElementsAre("busy", "purchased com.q.noads", "idle", "restored"));
    EXPECT_EQ(Owned(), (Counts{{kNoAds, 1}, {"hints", 5}})) << "give-and-forget coins need a "
                                                               "player's action";

    // Leaves 5 - 4 = 1 hint. The second restore adds just the missing 4, giving 5 again and not 1
    // + 5 = 6.
    Holdra::RemoveItem("hints", 4);
    Tradwin::TryRestore();
    RunFor(1.f);
    EXPECT_EQ(Owned(), (Counts{{kNoAds, 1}, {"hints", 5}}));
}

TEST_F(StorePurchasingServiceTest, AFailedRestoreIsReported) {
    // The store owns a product here, so the empty inventory below shows that a failed restore
    // grants nothing.
    Start({{"restoreFails", true}, {"owned", {kNoAds}}});

    Tradwin::TryRestore();
    RunFor(1.f);

    EXPECT_THAT(events, ElementsAre("busy", "idle", "restore failed"));
    EXPECT_TRUE(Owned().empty());
}

TEST_F(StorePurchasingServiceTest, ASubscriptionRenewsWithoutGrantsThenLapsesAndIsTakenBack) {
    // With a period of 10 and one renewal, the purchase lands at about 0.5, the renewal at about
    // 10.5 and the lapse at about 20.5. The checks are made at 1, 11 and 21, each just after one
    // of these.
    Start({{"products", {{kVip, {{"periodSeconds", 10}, {"renewals", 1}}}}}});
    Tradwin::TryPurchase(kVip, {});
    RunFor(1.f);
    EXPECT_EQ(Owned(), (Counts{{kVip, 1}, {"hints", 3}, {"keys", 2}}));
    EXPECT_THAT(SubscriptionsContainer::ActiveSubscriptions(), ElementsAre(kVip));

    RunFor(10.f);
    EXPECT_THAT(events, ElementsAre("busy", "purchased com.q.vip notify", "idle",
                                    "purchased com.q.vip renewal"));
    // The renewal leaves 3 hints and 2 keys, not 6 and 4: rewards are granted for the purchase
    // alone.
    EXPECT_EQ(Owned(), (Counts{{kVip, 1}, {"hints", 3}, {"keys", 2}}));

    RunFor(10.f);
    EXPECT_EQ(events.back(), "expired com.q.vip");
    EXPECT_TRUE(Owned().empty());
    EXPECT_THAT(SubscriptionsContainer::ActiveSubscriptions(), IsEmpty());
}

TEST_F(StorePurchasingServiceTest, ASubscriptionThatLapsedSinceTheLastRunExpiresAtTheStart) {
    // Builds the state an earlier run would leave behind, an owned subscription with its rewards
    // and its entry in the container, before the store gets to report the lapse.
    Holdra::Instance().Initialize();
    Holdra::AddItem(kVip, 1);
    Holdra::AddItem("hints", 4);
    Holdra::AddItem("keys", 2);
    SubscriptionsContainer::AddSubscription(kVip);

    Start({{"lapsed", {kVip}}});

    EXPECT_THAT(events, ElementsAre("expired com.q.vip"));
    // Expiry takes back what the subscription granted: 4 - 3 leaves 1 hint, 2 - 2 leaves no keys,
    // and the subscription's own item goes too. Owned leaves out zero quantities, so only the hint
    // remains.
    EXPECT_EQ(Owned(), (Counts{{"hints", 1}}));
    EXPECT_THAT(SubscriptionsContainer::ActiveSubscriptions(), IsEmpty());
    EXPECT_TRUE(Tradwin::Instance().Ready());
}

} // namespace
} // namespace services

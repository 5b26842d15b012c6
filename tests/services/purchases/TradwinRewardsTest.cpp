/*
 * Checks how a purchase or an expiry reported by the store service changes the inventory and what
 * is logged about it. A test starts the module with a fake service, raises events and compares the
 * whole inventory with the expected counts. The outcome depends on the kind of product, whether it
 * is already held, and the notifyUser and isRenewal flags. Starting items are added after the
 * start, since an inventory that isn't running doesn't take them.
 */
#include "services/purchases/Tradwin.h"

#include "engine/storage/StoredPreferences.h"
#include "tests/services/purchases/PurchasesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::Holdra;
using Counts = std::map<std::string, std::int32_t>;
using testing::Contains;
using testing::Not;
using testing_purchases::FakePurchasingService;

/// A purchase the service reports, and what the inventory holds afterwards.
struct PurchaseCase {
    const char* name;
    Counts before;
    std::string product;
    // False stands for a purchase reported without the user acting, in which case give-and-forget
    // rewards are left out.
    bool notifyUser;
    bool isRenewal;
    // Compared as a whole, so an item that isn't listed here fails the case.
    Counts after;
};

class TradwinRewardsTest : public testing_purchases::PurchasesTest,
                           public testing::WithParamInterface<PurchaseCase> {
protected:
    std::shared_ptr<FakePurchasingService> service = std::make_shared<FakePurchasingService>();

    void Give(const Counts& counts) {
        for (const auto& [id, quantity] : counts) Holdra::AddItem(id, quantity);
    }
};

// A held durable or subscription isn't counted again; its reward items are topped up to the sum
// over the owned ones. With noads and ultra held the sum is 5 + 20 = 25 hints, so 2 become 25, and
// with noads and vip it is 5 + 3 = 8. A count of 40 stays as it is. Coins are given and forgotten,
// so a second noads purchase doesn't bring them again, even with notifyUser true.
TEST_P(TradwinRewardsTest, GrantsThePurchaseIntoTheInventory) {
    const auto& row = GetParam();
    StartWith(service);
    Give(row.before);

    service->Purchased().Raise(Info(row.product), row.notifyUser, row.isRenewal);

    EXPECT_EQ(Owned(), row.after);
}

// The noads product gives 5 hints and 100 coins (given and forgotten), the subscription 3 hints
// and 2 keys, the ultra pack 20 hints, the hint pack (consumable) 10 hints.
INSTANTIATE_TEST_SUITE_P(
    PurchaseCases, TradwinRewardsTest,
    testing::Values(
        PurchaseCase{"ConsumableOnAUserPurchase", {}, "com.q.hintpack", true, false,
                     {{"com.q.hintpack", 1}, {"hints", 10}}},
        PurchaseCase{"ConsumableBoughtAgain", {{"com.q.hintpack", 1}, {"hints", 10}},
                     "com.q.hintpack", true, false, {{"com.q.hintpack", 2}, {"hints", 20}}},
        PurchaseCase{"DurableOnAUserPurchase", {}, "com.q.noads", true, false,
                     {{"com.q.noads", 1}, {"hints", 5}, {"coins", 100}}},
        PurchaseCase{"DurableWithoutUserSkipsGiveAndForget", {}, "com.q.noads", false, false,
                     {{"com.q.noads", 1}, {"hints", 5}}},
        PurchaseCase{"HeldDurableTopsUpToTheSumOfOwnedDurables",
                     {{"com.q.noads", 1}, {"com.q.ultra", 1}, {"hints", 2}, {"coins", 100}},
                     "com.q.noads", false, false,
                     {{"com.q.noads", 1}, {"com.q.ultra", 1}, {"hints", 25}, {"coins", 100}}},
        PurchaseCase{"HeldDurableLeavesItemsAboveTheSum",
                     {{"com.q.noads", 1}, {"hints", 40}}, "com.q.noads", true, false,
                     {{"com.q.noads", 1}, {"hints", 40}}},
        PurchaseCase{"HeldSubscriptionTopsUpEveryRewardItem",
                     {{"com.q.vip", 1}, {"com.q.noads", 1}}, "com.q.vip", false, false,
                     {{"com.q.vip", 1}, {"com.q.noads", 1}, {"hints", 8}, {"keys", 2}}},
        PurchaseCase{"RenewalGrantsNothing", {{"com.q.vip", 1}}, "com.q.vip", true, true,
                     {{"com.q.vip", 1}}},
        PurchaseCase{"RenewalOfAConsumableGrantsNothing", {}, "com.q.hintpack", true, true, {}}),
    [](const testing::TestParamInfo<PurchaseCase>& param) { return param.param.name; });

class TradwinRewardLinesTest : public testing_purchases::PurchasesTest {
protected:
    std::shared_ptr<FakePurchasingService> service = std::make_shared<FakePurchasingService>();
};

TEST_F(TradwinRewardLinesTest, SkippedRewardsAreLoggedAndTheOthersStillGranted) {
    auto catalogue = Catalogue();
    // Entry 1 is the hint pack. The reward without an item comes first, so the 10 hints arrive
    // only if granting goes on after the bad entry.
    catalogue[1]["rewards"] = {Reward("", 4), Reward("hints", 10)};
    WriteTradwinConfig({{"products", catalogue}});
    StartWith(service);

    service->Purchased().Raise(Info(kHintPack), true, false);
    service->Purchased().Raise(Info(kNoAds), false, false);

    // 10 hints from the pack and 5 from noads make 15. Coins are missing because the second
    // purchase had notifyUser false.
    EXPECT_EQ(Owned(), (Counts{{kHintPack, 1}, {"hints", 15}, {kNoAds, 1}}));
    const auto lines = Journal(Tradwin::kLoggerName);
    EXPECT_THAT(lines, Contains("E|" + Plain("Reward item is invalid for this product: " +
                                             std::string(kHintPack))));
    EXPECT_THAT(lines, Contains("W|" + Plain("Can't add coins to the holdra because it's a give "
                                             "and forget reward and this is not a user action.")));
    EXPECT_THAT(lines, Contains("O|" + Formatted("Added iap reward: hints - 10 (give And Forget? "
                                                 "False)")));
}

TEST_F(TradwinRewardLinesTest, GrantsMadeWhileTheInventoryIsDownAreLost) {
    WriteResource("Config/HoldraConfig", {{"Enabled", false}});
    StartWith(service);

    service->Purchased().Raise(Info(kNoAds), true, false);

    EXPECT_TRUE(Owned().empty());
}

TEST_F(TradwinRewardLinesTest, ExpiryTakesBackEveryHeldUnitAndItsRewards) {
    struct Row {
        const char* name;
        Counts before;
        std::string product;
        Counts after;
    };
    // Twice held means that 2 units and 2 x 10 = 20 hints are taken, leaving 25 - 20 = 5. In the
    // third row 1 hint is held and 3 are due, so the count stops at 0 and the item drops out of
    // the result.
    const Row rows[] = {
        {"twice held", {{kHintPack, 2}, {"hints", 25}}, kHintPack, {{"hints", 5}}},
        {"give and forget stays", {{kNoAds, 1}, {"hints", 5}, {"coins", 100}}, kNoAds,
         {{"coins", 100}}},
        {"never below zero", {{kVip, 1}, {"hints", 1}}, kVip, {}},
        {"not held: nothing", {{"hints", 7}, {"keys", 2}}, kVip, {{"hints", 7}, {"keys", 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        // Stored preferences are wiped along with the module state, so a row doesn't begin with
        // what the previous one saved.
        engine::StoredPreferences::DeleteAll();
        auto fake = std::make_shared<FakePurchasingService>();
        StartWith(fake);
        for (const auto& [id, quantity] : row.before) Holdra::AddItem(id, quantity);

        fake->Expired().Raise(ProductOf(row.product));

        EXPECT_EQ(Owned(), row.after);
    }
    // The logged amount is the subscription's own reward quantity; in neither kVip row were 3
    // hints taken.
    EXPECT_THAT(Journal(Tradwin::kLoggerName),
                Contains("O|" + Formatted("Remove expired reward: hints - 3")));
}

} // namespace
} // namespace services

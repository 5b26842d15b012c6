/*
 * Checks the purchasing module's life from registration to answering the game. A registered
 * service is started once the inventory has finished initialising, and its answer becomes the
 * module's state; before that, requests are refused and logged. Other tests cover the relay of
 * service events to game handlers, lookups that depend on the connection, ownership read from the
 * inventory, and the settings that resolve store ids. A fake service records requests and lets a
 * test choose its answer.
 */
#include "services/purchases/Tradwin.h"

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/telemetry/StartupTrackedObjects.h"
#include "tests/services/purchases/PurchasesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::FailureReason;
using framework::Holdra;
using framework::InitializationResult;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_purchases::FakePurchasingService;

class TradwinTest : public testing_purchases::PurchasesTest {
protected:
    std::shared_ptr<FakePurchasingService> service = std::make_shared<FakePurchasingService>();

    std::vector<std::string> TradwinLines() { return Journal(Tradwin::kLoggerName); }
};

TEST_F(TradwinTest, RequestsBeforeReadyAreRefusedWithTheSenderNamed) {
    // A service is registered but nothing is started, so the refusals come from the missing start
    // and not from a missing service.
    Tradwin::RegisterService(service);

    EXPECT_FALSE(Tradwin::TryPurchase(kNoAds, {}));
    EXPECT_FALSE(Tradwin::TryRestore());
    // A lookup has no false to return, so it yields an empty result, and its log line names no
    // method.
    EXPECT_FALSE(Tradwin::GetProduct(kNoAds));

    EXPECT_THAT(service->purchaseRequests, IsEmpty());
    EXPECT_EQ(service->restoreRequests, 0);
    const auto lines = TradwinLines();
    EXPECT_THAT(lines, Contains("E|" + Plain("TryPurchase: Attempted to use module before "
                                             "initialization. This might crash the app...")));
    EXPECT_THAT(lines, Contains("E|" + Plain("TryRestore: Attempted to use module before "
                                             "initialization. This might crash the app...")));
    EXPECT_THAT(lines, Contains("E|" + Plain("Attempted to use module before initialization. This "
                                             "might crash the app... Returning NULL")));
}

TEST_F(TradwinTest, ReadyModuleHandsRequestsToTheService) {
    StartWith(service);

    EXPECT_TRUE(Tradwin::TryPurchase(kNoAds, {"shop"}));
    EXPECT_TRUE(Tradwin::TryRestore());

    EXPECT_THAT(service->purchaseRequests, ElementsAre(kNoAds));
    EXPECT_EQ(service->restoreRequests, 1);
}

TEST_F(TradwinTest, WithoutServiceTheStartFailsWithNoServiceAndTheErrorIsCaughtAfterwards) {
    Tradwin::Instance().Initialize();

    // NoService tells this failure apart from one the service reports itself, which leaves the
    // reason at Unknown.
    EXPECT_EQ(Tradwin::Instance().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Tradwin::Instance().FailureReason(), FailureReason::NoService);
    // The failure is out before the start boundary catches and logs the misuse error.
    EXPECT_THAT(TradwinLines(),
                ElementsAre("O|" + Plain("Initializing..."),
                            "E|" + Formatted("Initialization failed with reason: NoService. It "
                                             "took 0 seconds."),
                            "E|" + Plain("Initialization threw an exception.")));
}

TEST_F(TradwinTest, WaitsForTheInventoryThenStartsTheServiceAndTakesItsResult) {
    struct Row {
        const char* name;
        InitializationResult serviceAnswer;
    };
    for (const Row& row : {Row{"initialized", InitializationResult::Initialized},
                           Row{"failed", InitializationResult::FailedToInitialize}}) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        engine::StoredPreferences::DeleteAll();
        auto fake = std::make_shared<FakePurchasingService>();
        Tradwin::RegisterService(fake);

        // Initialising the module ahead of the inventory is what puts it in its waiting state,
        // where the service isn't touched.
        Tradwin::Instance().Initialize();
        EXPECT_EQ(fake->initializeCalls, 0);
        EXPECT_THAT(TradwinLines(),
                    Contains("W|" + Plain("Holdra is required for Tradwin. Will continue after "
                                          "Holdra initialization")));

        // The module resumes inside this call, so the service's count goes from 0 to 1 without any
        // time being run.
        Holdra::Instance().Initialize();
        EXPECT_EQ(fake->initializeCalls, 1);
        // Starting the service isn't enough: the state stays at Initializing until Answer is
        // called.
        EXPECT_EQ(Tradwin::Instance().State().Value(), InitializationResult::Initializing);

        fake->Answer(row.serviceAnswer);
        EXPECT_EQ(Tradwin::Instance().State().Value(), row.serviceAnswer);
        EXPECT_EQ(Tradwin::Instance().FailureReason(), FailureReason::Unknown);
        // Logged for both answers, so this line marks that the service has replied and doesn't
        // show that it succeeded.
        EXPECT_THAT(TradwinLines(), Contains("O|" + Plain("Service Initialized")));
    }
}

TEST_F(TradwinTest, BecomesReadyWithTheInventoryFailed) {
    WriteResource("Config/HoldraConfig", {{"Enabled", false}});
    StartWith(service);

    // The module waits for the inventory to finish, not to succeed, so a disabled inventory
    // doesn't keep it from being ready. Ownership then answers false.
    EXPECT_TRUE(Tradwin::Instance().Ready());
    EXPECT_FALSE(Tradwin::IsPurchased(ProductOf(kNoAds)));
}

TEST_F(TradwinTest, KeepsTheFirstRegisteredService) {
    auto second = std::make_shared<FakePurchasingService>();
    Tradwin::RegisterService(service);
    // A second registration is ignored and doesn't replace the first.
    Tradwin::RegisterService(second);

    EXPECT_EQ(Tradwin::Service(), service);
}

TEST_F(TradwinTest, EventsRelayTheServiceInTheOrderHandlersWereAdded) {
    Tradwin::RegisterService(service);
    // One list shared by the handlers records the order between different events, not just that
    // each was raised. The module is never started, so the relay needs nothing beyond
    // registration.
    std::vector<std::string> seen;
    Tradwin::BusyStateChanged().Subscribe([&](bool busy) { seen.push_back(busy ? "busy" : "idle"); });
    Tradwin::Failed().Subscribe([&](const IapProduct& product, PurchaseFailReason reason, bool) {
        seen.push_back("failed " + product.id + " " + EnumName(reason));
    });
    Tradwin::RestoreSuccess().Subscribe([&] { seen.push_back("restored"); });
    Tradwin::RestoreFailed().Subscribe([&] { seen.push_back("restore failed"); });

    service->BusyStateChanged().Raise(true);
    service->Failed().Raise(ProductOf(kNoAds), PurchaseFailReason::UserCancelled, true);
    service->RestoreSuccess().Raise();
    service->RestoreFailed().Raise();
    service->BusyStateChanged().Raise(false);

    EXPECT_THAT(seen, ElementsAre("busy", "failed com.q.noads UserCancelled", "restored",
                                  "restore failed", "idle"));
}

TEST_F(TradwinTest, AGameHandlerAddedBeforeTheStartRunsAfterTheRewardRoutineOnce) {
    Tradwin::RegisterService(service);
    std::vector<std::int32_t> hintsSeen;
    // Subscribed before the start, this handler would run ahead of the reward routine if plain
    // subscription order applied, and would then see 0 hints. Seeing 10 means the rewards were
    // granted first; a second entry in the list would mean it was called twice.
    Tradwin::Purchased().Subscribe([&](const PurchaseInfo&, bool, bool) {
        hintsSeen.push_back(Holdra::GetOwnedQuantity("hints"));
    });
    StartWith(service);

    service->Purchased().Raise(Info(kHintPack), true, false);

    EXPECT_THAT(hintsSeen, ElementsAre(10));
    // A reward routine that ran twice would leave 2 packs here.
    EXPECT_EQ(Holdra::GetOwnedQuantity(kHintPack), 1);
}

TEST_F(TradwinTest, LookupsAnswerTheServiceOnlyWhileOnline) {
    framework::InternetConnectionManager::RunStartupHook();
    StartWith(service);
    service->catalogue = Tradwin::Config()->Products();

    ASSERT_TRUE(Tradwin::GetProduct(kVip));
    EXPECT_EQ(Tradwin::GetProduct(kVip)->id, kVip);
    const auto durables =
        Tradwin::GetProducts([](const IapProduct& product) { return product.IsDurable(); });
    ASSERT_TRUE(durables);
    EXPECT_EQ(durables->size(), 3u);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Reachability is polled, so the change is noticed at the next poll; running half a second
    // longer than one interval makes sure one has happened.
    RunFor(framework::InternetConnectionManager::kPollSeconds + 0.5f);
    // The fake still has its catalogue, so the empty answers come from the connection check.
    EXPECT_FALSE(Tradwin::GetProduct(kVip));
    EXPECT_FALSE(Tradwin::GetProducts({}));
    const auto lines = TradwinLines();
    EXPECT_THAT(lines, Contains("E|" + Plain("There is no internet connection, can't get product. "
                                             "Returning NULL")));
    EXPECT_THAT(lines, Contains("E|" + Plain("There is no internet connection, can't get "
                                             "products. Returning NULL")));
}

TEST_F(TradwinTest, OwnershipIsTheInventorysAnswer) {
    StartWith(service);
    auto noItem = ProductOf(kNoAds);
    noItem.SetIapItem("");

    EXPECT_FALSE(Tradwin::IsPurchased(ProductOf(kNoAds)));
    Holdra::AddItem(kNoAds, 1);
    EXPECT_TRUE(Tradwin::IsPurchased(ProductOf(kNoAds)));
    Holdra::RemoveItem(kNoAds, 1);
    EXPECT_FALSE(Tradwin::IsPurchased(ProductOf(kNoAds))) << "an entry at quantity 0 is not owned";
    EXPECT_FALSE(Tradwin::IsPurchased(noItem));
    EXPECT_FALSE(Tradwin::IsPurchased(IapProduct{}));
    // The list is exact: the product without an item logs an error, while the default-built
    // product is answered false without a line of its own.
    EXPECT_THAT(TradwinLines(),
                ElementsAre("O|" + Plain("Initializing..."), "O|" + Plain("Service Initialized"),
                            testing::StartsWith("O|Initialization completed"),
                            "E|" + Plain("com.q.noads has null IapItem, returning false")));
}

TEST_F(TradwinTest, StoreSpecificIdFallsBackOnlyWhenTheSettingsSaySo) {
    struct Row {
        const char* name;
        bool useProductId;
        IapStore store;
        std::string expected;
    };
    // The override names the Apple store alone, so the GooglePlay rows are the ones where
    // UseProductIdForNonOverriddenStores matters: off gives an empty id, on gives the product's
    // own.
    const Row rows[] = {
        {"override", false, IapStore::AppleAppStore, "apple.noads"},
        {"override wins over the fallback", true, IapStore::AppleAppStore, "apple.noads"},
        {"no override, no fallback", false, IapStore::GooglePlay, ""},
        {"no override, fallback", true, IapStore::GooglePlay, "com.q.noads"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        auto catalogue = Catalogue();
        catalogue[0]["storeSpecificIds"] = {{"AppleAppStore", "apple.noads"}};
        WriteTradwinConfig(
            {{"UseProductIdForNonOverriddenStores", row.useProductId}, {"products", catalogue}});
        EXPECT_EQ(ProductOf(kNoAds).GetStoreSpecificId(row.store), row.expected);
    }
}

TEST_F(TradwinTest, StartUpTelemetryTracksTheModule) {
    const auto& rows = StartupTrackedObjects::All();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const auto& tracked) { return tracked.typeName == "Tradwin"; });
    ASSERT_NE(row, rows.end());
    ASSERT_TRUE(row->instance);
    // The cast to the interface comes before the comparison because a base part can sit at a
    // different address from the whole object.
    EXPECT_EQ(&row->instance(), static_cast<framework::IInitializeHandler*>(&Tradwin::Instance()));
}

TEST(TradwinConfigValidation, TrimsProductsWithoutIdThenRewardsWithoutItem) {
    TradwinConfig config;
    // The first product keeps its id and loses one of its two rewards; the second has no id and
    // goes as a whole.
    config.products = {IapProduct{.id = "a", .rewards = {{.item = ""}, {.item = "hints"}}},
                       IapProduct{.id = ""}};

    config.TrimProducts();

    ASSERT_EQ(config.products.size(), 1u);
    ASSERT_EQ(config.products[0].rewards.size(), 1u);
    EXPECT_EQ(config.products[0].rewards[0].item, "hints");
}

TEST(TradwinConfigValidation, WarnsThatAdjustMayGetPurchasesTwice) {
    // Starting from an old text and the Error type shows that a valid value clears both outputs
    // instead of leaving them.
    std::string message = "old";
    EditorMessageType type = EditorMessageType::Error;

    EXPECT_TRUE(TradwinConfig::ValidateSendIapAnalyticsToAdjust(false, message, type));
    EXPECT_EQ(message, "");
    EXPECT_EQ(type, EditorMessageType::None);

    EXPECT_FALSE(TradwinConfig::ValidateSendIapAnalyticsToAdjust(true, message, type));
    EXPECT_EQ(type, EditorMessageType::Warning);
    EXPECT_EQ(message, "Usually, IAP events are sent from Admost to Adjust automatically. \n"
                       "Thus, enabling this may cause duplicate events on Adjust dashboard. \n"
                       "Please contact to your project manager for further details.");
}

TEST(TradwinMetadata, FormatsThePriceWithItsCodeAndValidatesTitles) {
    // The text is built from the number and the code; the store's own "$0.99" isn't used.
    EXPECT_EQ(Metadata("No ads", "", 0.99f, "USD", "$0.99").LocalizedPriceStringWithNoCurrencySymbol(),
              "0.99 USD");
    // Three spaces fail while "abc" passes, so blanks don't count towards the length; two letters
    // are too few.
    EXPECT_FALSE(Metadata::ValidateTitle("   "));
    EXPECT_FALSE(Metadata::ValidateTitle("ab"));
    EXPECT_TRUE(Metadata::ValidateTitle("abc"));
}

} // namespace
} // namespace services

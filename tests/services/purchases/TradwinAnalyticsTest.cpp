/*
 * Checks which analytics events a reported purchase or failure produces and where they are sent.
 * The recorders are registered with Pellmor and turn a call into one line of text. A test writes
 * the switches, starts the module, raises an event on the fake store service and compares the
 * recorded lines. The switches are written before the start, and a false notifyUser flag keeps
 * events from being sent while the log line is still written.
 */
#include "services/purchases/Tradwin.h"

#include "services/analytics/Pellmor.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/services/purchases/PurchasesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_analytics::FakeAnalyticsService;
using testing_analytics::FakeFirebaseAnalyticsService;
using testing_purchases::FakePurchasingService;

/// Records each purchase it is sent as "<identifier>|<receipt>|<transaction>|<currency>|<price>|
/// <tags joined by ','>".
class RecordingAdmost : public FakeAnalyticsService, public IAdmostAnalyticsService {
public:
    using FakeAnalyticsService::Initialize;
    using FakeAnalyticsService::Ready;
    using FakeAnalyticsService::SendCustom;
    using FakeAnalyticsService::WhenReady;

    std::vector<std::string> purchases;
    void SendIapEvent(const AdmostIapEventArgs& args) override {
        std::string tags;
        // A blank tag that got this far would show up: "shop", " ", "", "offer" would give "shop,
        // ,,offer", so a result of "shop,offer" proves that the sender dropped the blanks.
        for (const auto& tag : args.tags) tags += (tags.empty() ? "" : ",") + tag;
        purchases.push_back(args.identifier + "|" + args.receipt + "|" + args.transactionId + "|" +
                            args.isoCurrencyCode + "|" + std::to_string(args.localPrice) + "|" +
                            tags);
    }
    void TrackAdmobRevenue(const std::string&, double, const std::string&,
                           const std::string&) override {}
};

/// Records its revenue events as "<name> <price> <currency>" (and the ids when given) and its
/// custom events by name.
class RecordingAdjust : public FakeAnalyticsService, public IAdjustAnalyticsService {
public:
    using FakeAnalyticsService::Initialize;
    using FakeAnalyticsService::Ready;
    using FakeAnalyticsService::SendCustom;
    using FakeAnalyticsService::WhenReady;

    std::vector<std::string> revenues;
    void SendAdRevenue(double, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&) override {}
    void SendECPMEvent(const std::string&, double, const std::string&) override {}
    void SendInAppPurchaseRevenueEvent(const std::string& eventName, double price,
                                       const std::string& currency) override {
        revenues.push_back(eventName + " " + std::to_string(price) + " " + currency);
    }
    // The longer overload puts the product, transaction and token between the name and the price,
    // so a recorded line shows which overload was called. The time argument isn't recorded.
    void SendInAppPurchaseRevenueEvent(const std::string& eventName, const std::string& productId,
                                       const std::string& transactionId,
                                       const std::string& purchaseToken, double price,
                                       const std::string& currency,
                                       const std::optional<engine::DateTime>&) override {
        revenues.push_back(eventName + " " + productId + " " + transactionId + " " +
                           purchaseToken + " " + std::to_string(price) + " " + currency);
    }
    void UpdateConversion(const ConversionValue&) override {}
    engine::Task<std::shared_ptr<const IAttributionInfo>> GetAttribution() override {
        co_return nullptr;
    }
    void SetAttributionChangeCallback(AttributionChangedDelegate) override {}
};

/// Records its purchase events as "<name> <item> <currency> <price>".
class RecordingFirebase : public FakeFirebaseAnalyticsService {
public:
    std::vector<std::string> purchases;
    void SendCustomInAppPurchase(const std::string& eventName, const std::string& itemId,
                                 const std::string& currencyCode, float price,
                                 const Extras&) override {
        purchases.push_back(eventName + " " + itemId + " " + currencyCode + " " +
                            std::to_string(price));
    }
};

class TradwinAnalyticsTest : public testing_purchases::PurchasesTest {
protected:
    // The member initialisers below have run before this body does, so the recorders exist when
    // they are registered. Registration therefore comes before a test calls Start.
    TradwinAnalyticsTest() {
        Pellmor::RegisterService(admost);
        Pellmor::RegisterService(adjust);
        Pellmor::RegisterService(firebase);
    }

    // Called without switches, the settings keep their defaults: purchases go to Admost and
    // Firebase but not to Adjust.
    void Start(const nlohmann::json& switches = nlohmann::json::object()) {
        WriteTradwinConfig(switches);
        StartWith(service);
    }

    // The same token is placed in the receipt text and in PurchaseToken, so one search of the log
    // covers both. The price and currency come from Info.
    PurchaseInfo Purchase(const std::string& id, std::vector<std::string> tags = {}) {
        auto info = Info(id);
        info.Receipt = R"({"Store":"GooglePlay","Payload":"secret-token"})";
        info.TransactionId = "GPA.1";
        info.PurchaseToken = "secret-token";
        info.PurchaseTags = std::move(tags);
        return info;
    }

    std::shared_ptr<FakePurchasingService> service = std::make_shared<FakePurchasingService>();
    std::shared_ptr<RecordingAdmost> admost = std::make_shared<RecordingAdmost>();
    std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
};

TEST_F(TradwinAnalyticsTest, AUserPurchaseGoesToEveryServiceSwitchedOn) {
    Start({{"SendIapAnalyticsToAdjust", true}});

    // The two flags are notifyUser and isRenewal, in that order.
    service->Purchased().Raise(Purchase(kNoAds, {"shop", " ", "", "offer"}), true, false);

    // The line opens with "|" because the product has no store-specific id, and the two blank tags
    // are gone.
    EXPECT_THAT(admost->purchases,
                ElementsAre(R"(|{"Store":"GooglePlay","Payload":"secret-token"}|GPA.1|EUR|1.990000|shop,offer)"));
    // Adjust gets two events for one purchase: a shared "iap_total" and one named after the last
    // part of the id, so "com.q.noads" gives "iap_noads".
    EXPECT_THAT(adjust->revenues,
                ElementsAre("iap_total 1.990000 EUR",
                            "iap_noads com.q.noads GPA.1 secret-token 1.990000 EUR"));
    EXPECT_THAT(firebase->purchases, ElementsAre("iap_noads com.q.noads EUR 1.990000"));
}

TEST_F(TradwinAnalyticsTest, SwitchesDecideTheServices) {
    Start({{"SendIapAnalyticsToAdmost", false}, {"SendIapAnalyticsToFirebase", false}});

    service->Purchased().Raise(Purchase(kNoAds), true, false);

    EXPECT_THAT(admost->purchases, IsEmpty());
    EXPECT_THAT(adjust->revenues, IsEmpty()) << "Adjust is off in a new asset";
    EXPECT_THAT(firebase->purchases, IsEmpty());
}

TEST_F(TradwinAnalyticsTest, AdmostGetsTheStoreSpecificId) {
    auto catalogue = Catalogue();
    // The first catalogue entry is the kNoAds product, and its override fills the identifier that
    // is otherwise empty.
    catalogue[0]["storeSpecificIds"] = {{"GooglePlay", "gp.noads"}};
    Start({{"products", catalogue}});

    service->Purchased().Raise(Purchase(kNoAds), true, false);

    ASSERT_EQ(admost->purchases.size(), 1u);
    EXPECT_THAT(admost->purchases[0], testing::StartsWith("gp.noads|"));
}

TEST_F(TradwinAnalyticsTest, NothingIsSentWithoutNotifyingTheUserAndRenewalsAreNotConsulted) {
    Start({{"SendIapAnalyticsToAdjust", true}});

    // With notifyUser false neither the purchase nor the failure may reach a recorder, although
    // Adjust is switched on. Purchases land in the purchase lists and failures in `sent`, so both
    // kinds of list are checked.
    service->Purchased().Raise(Purchase(kVip), false, false);
    service->Failed().Raise(ProductOf(kVip), PurchaseFailReason::UserCancelled, false);
    EXPECT_THAT(admost->purchases, IsEmpty());
    EXPECT_THAT(adjust->revenues, IsEmpty());
    EXPECT_THAT(adjust->sent, IsEmpty());
    EXPECT_THAT(firebase->sent, IsEmpty());

    // isRenewal is true here and the event is still sent, so a renewal isn't filtered out.
    service->Purchased().Raise(Purchase(kVip), true, true);
    EXPECT_THAT(firebase->purchases, ElementsAre("iap_vip com.q.vip EUR 1.990000"));
}

TEST_F(TradwinAnalyticsTest, TheLogShowsTheReceiptsLengthNotTheReceipt) {
    Start();
    const auto info = Purchase(kNoAds, {"shop"});

    service->Purchased().Raise(info, false, false);

    // The receipt built by Purchase is 47 characters long, so the line reads "Receipt: 47
    // characters". It is logged although notifyUser is false.
    const auto lines = Journal(Tradwin::kLoggerName);
    EXPECT_THAT(lines, Contains("O|" + Plain("Purchase analytics:\nReceipt: " +
                                             std::to_string(info.Receipt.size()) +
                                             " characters\nPurchase Tags: shop\nPurchased "
                                             "Product: com.q.noads\n")));
    for (const auto& line : lines) EXPECT_THAT(line, Not(HasSubstr("secret-token")));

    // A tag of one space counts as no tag, so the list is empty and "N/A" stands in for it.
    service->Purchased().Raise(Purchase(kHintPack, {" "}), false, false);
    EXPECT_THAT(Journal(Tradwin::kLoggerName), Contains(HasSubstr("Purchase Tags: N/A\n")));
}

TEST_F(TradwinAnalyticsTest, FailuresUseTheLowerCasedReasonAndNeverGoToAdmost) {
    struct Row {
        PurchaseFailReason reason;
        const char* event;
    };
    Start({{"SendIapAnalyticsToAdjust", true}});
    // The event name joins "iap_", the last part of the id and the enum name in lower case:
    // com.q.noads with UserCancelled gives "iap_noads_usercancelled".
    const Row rows[] = {{PurchaseFailReason::UserCancelled, "iap_noads_usercancelled"},
                        {PurchaseFailReason::PaymentDeclined, "iap_noads_paymentdeclined"},
                        {PurchaseFailReason::ExistingPurchasePending,
                         "iap_noads_existingpurchasepending"},
                        {PurchaseFailReason::ProductUnavailable, "iap_noads_productunavailable"}};
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        // The recorders keep the events of the whole loop, so `expected` grows in the same order
        // and is compared once at the end.
        service->Failed().Raise(ProductOf(kNoAds), row.reason, true);
        expected.push_back(row.event);
    }

    EXPECT_EQ(adjust->sent, expected);
    EXPECT_EQ(firebase->sent, expected);
    EXPECT_THAT(admost->purchases, IsEmpty());
    EXPECT_THAT(Journal(Tradwin::kLoggerName),
                Contains("E|" + Plain("Purchase fail analytics:\nProduct: com.q.noads\nfail "
                                      "reason: UserCancelled\n")));
}

TEST_F(TradwinAnalyticsTest, AnIdWithoutDotsNamesItsEventWhole) {
    auto catalogue = Catalogue();
    // Entry 1 is the hint pack. With no dot there is no last part to cut out, so the whole id
    // follows "iap_".
    catalogue[1]["id"] = "hintpack";
    Start({{"products", catalogue}});

    service->Purchased().Raise(Info("hintpack"), true, false);

    EXPECT_THAT(firebase->purchases, ElementsAre("iap_hintpack hintpack EUR 1.990000"));
}

} // namespace
} // namespace services

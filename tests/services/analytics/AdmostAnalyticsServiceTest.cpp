/*
 * Checks how AdmostAnalyticsService starts through a bridge the test controls, and what it passes
 * to the recording Admost SDK. A test calls Initialize() and decides with TestBridge's Finish()
 * when and how the bridge answers; purchases sent earlier wait for that answer. The SDK's records
 * are static, so the fixture clears them before and after a test, and reading the log lines
 * removes them.
 */
#include "services/analytics/AdmostAnalyticsService.h"

#include "framework/runtime/TimeoutManager.h"
#include "sdk/admost/AdmostAnalytics.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/analytics/TestBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::InitializationResult;
using sdk::AdmostAnalytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_analytics::TestBridge;

// Keeps the bridge unanswered until a test finishes it, so both orders of Initialize() and
// Finish() can be tried.
class AdmostAnalyticsServiceTest : public testing_analytics::AnalyticsTest {
protected:
    AdmostAnalyticsServiceTest() {
        AdmostAnalytics::Reset();
        framework::TimeoutManager::Instance();
        // Has to happen before Initialize(), or the start would not wait for the bridge that the
        // tests finish by hand.
        Service().UseBridge(TestBridge::Instance());
    }
    ~AdmostAnalyticsServiceTest() override { AdmostAnalytics::Reset(); }

    static AdmostAnalyticsService& Service() { return AdmostAnalyticsService::Instance(); }
    static InitializationResult State() { return Service().State().Value(); }
    std::vector<std::string> Lines() { return TakeLines(AdmostAnalyticsService::kLoggerName); }
    // Varies just the receipt, which decides whether a purchase is accepted, and the price, which
    // is converted to a decimal. The other fields are fixed, so tests can compare them with
    // constants.
    static AdmostIapEventArgs Purchase(std::string receipt, float price) {
        return {.identifier = "com.fernvale.noads",
                .receipt = std::move(receipt),
                .transactionId = "GPA.1",
                .isoCurrencyCode = "TRY",
                .localPrice = price,
                .tags = {"shop"}};
    }
};

TEST_F(AdmostAnalyticsServiceTest, APurchaseBeforeTheBridgeIsReadyIsSentOnceItIs) {
    Service().Initialize();
    Service().SendIapEvent(Purchase("receipt-1", 0.99f));
    EXPECT_THAT(AdmostAnalytics::Purchases(), IsEmpty());
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    EXPECT_EQ(State(), InitializationResult::Initialized);
    ASSERT_EQ(AdmostAnalytics::Purchases().size(), 1u);
    const auto& sent = AdmostAnalytics::Purchases()[0];
    EXPECT_EQ(sent.receipt, "receipt-1");
    // 0.99f is really about 0.9900000095, so widening it to a double first would bring the extra
    // digits into the price.
    EXPECT_EQ(sent.localPrice.ToString(), "0.99") << "not the float's base-2 value";
    EXPECT_EQ(sent.currency, "TRY");
    EXPECT_THAT(sent.tags, ElementsAre("shop"));
    EXPECT_THAT(Lines(), ElementsAre("O|Initializing...",
                                     "W|SendIapEvent will be invoked after successful "
                                     "initialization",
                                     "O|Initialization completed in 0 seconds.",
                                     "O|SendIapEvent invoked after successful initialization"));
}

TEST_F(AdmostAnalyticsServiceTest, ABlankReceiptIsRefused) {
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    Service().Initialize();
    Lines();
    for (const char* receipt : {"", "   ", "\t\n"}) {
        Service().SendIapEvent(Purchase(receipt, 1.f));
        // Reading the lines inside the loop also clears them, so every receipt has to produce its
        // own single error.
        EXPECT_THAT(Lines(), ElementsAre("E|receipt is invalid"));
    }
    EXPECT_THAT(AdmostAnalytics::Purchases(), IsEmpty());
}

TEST_F(AdmostAnalyticsServiceTest, TheSharedWindowFailsTheStartAndALateBridgeStillWins) {
    Service().Initialize();
    // Must stay longer than the start's time limit, as the test relies on the timeout having fired
    // by now.
    RunFor(10.5f);
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::Unknown);
    EXPECT_THAT(Lines(),
                ElementsAre("O|Initializing...", "O|Initialized with failure. Reason: Timeout",
                            "E|Initialization failed with reason: Unknown. It took 0 "
                            "seconds."));

    TestBridge::Instance().Finish(InitializationResult::FailedToInitialize);
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize) << "a failed bridge never answers";
    // The timeout is not final: a bridge that succeeds afterwards still moves the service from
    // failed to initialized.
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    EXPECT_EQ(State(), InitializationResult::Initialized);
}

// Matching is case-sensitive, so "MREC" is accepted and sent as BANNER while "mrec" is refused.
// Initialize() is never called, which shows that this revenue doesn't wait for the start.
TEST_F(AdmostAnalyticsServiceTest, AdFormatsAreMatchedExactly) {
    using Format = AdmostAnalytics::AdFormat;
    const std::pair<const char*, Format> known[] = {
        {"BANNER", Format::BANNER}, {"INTER", Format::INTER},     {"REWARDED", Format::REWARDED},
        {"MREC", Format::BANNER},   {"APPOPEN", Format::APPOPEN}, {"LEADER", Format::LEADER},
    };
    for (const auto& [name, format] : known) {
        SCOPED_TRACE(name);
        Service().TrackAdmobRevenue(name, 0.002, "place", "unit");
        ASSERT_FALSE(AdmostAnalytics::AdmobRevenues().empty());
        EXPECT_EQ(AdmostAnalytics::AdmobRevenues().back().format, format);
        EXPECT_EQ(AdmostAnalytics::AdmobRevenues().back().placementId, "place");
    }
    const auto sent = AdmostAnalytics::AdmobRevenues().size();
    for (const char* name : {"mrec", "NATIVE", ""}) {
        SCOPED_TRACE(name);
        Service().TrackAdmobRevenue(name, 0.002, "place", "unit");
        EXPECT_THAT(TakeLines("AdmostAnalyticsService"),
                    ElementsAre(std::string("E|") + name +
                                " is not recognized. Failed to send admob mediation revenue."));
    }
    // The count taken before the refused names must be unchanged, so an unknown format is dropped
    // and not sent under a default one.
    EXPECT_EQ(AdmostAnalytics::AdmobRevenues().size(), sent);
}

TEST_F(AdmostAnalyticsServiceTest, CustomEventsOnlyWarn) {
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    Service().Initialize();
    Lines();
    Service().SendCustom("level5_start");
    EXPECT_THAT(Lines(), ElementsAre("W|Sending custom events is not available"));
}

// Rounds to seven significant digits and writes them without an exponent. 123456789.f is stored as
// 123456792, whose first seven digits round to 1234568, and zeros fill the rest: 123456800. 1e-5f
// becomes 0.00001, and 120 gets no decimal point.
TEST(AdmostDecimal, FloatsKeepSevenSignificantDigits) {
    const std::pair<float, const char*> rows[] = {
        {0.99f, "0.99"},
        {4.99f, "4.99"},
        {120.f, "120"},
        {-3.5f, "-3.5"},
        {0.f, "0"},
        {1e-5f, "0.00001"},
        {123456789.f, "123456800"},
        {1.2345678f, "1.234568"},
    };
    for (const auto& [value, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AdmostAnalytics::Decimal::FromFloat(value).ToString(), text);
    }
}

} // namespace
} // namespace services

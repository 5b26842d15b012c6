/*
 * Follows the revenue of one ad impression through the reporter to the recorded events of Adjust
 * and Firebase. Most tests call the reporter directly, without starting the module, and pass the
 * threshold lists by hand; the last one goes through the service's events instead. Along the way
 * the reporter compares the impression with the eCPM limits, adds it to a running total and looks
 * for duplicates. That total and the configuration are shared through the module, so table tests
 * set what they depend on anew for each row.
 */
#include "services/ads/KestrowUtility.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

/// The events whose name starts with `prefix`.
std::vector<std::string> Named(const std::vector<std::string>& events, const std::string& prefix) {
    // Matches at position 0 only. Adjust's eCPM events carry an "ecpm:" prefix in the recorder, so
    // a search there has to include it.
    std::vector<std::string> named;
    for (const auto& event : events)
        if (event.rfind(prefix, 0) == 0) named.push_back(event);
    return named;
}

/// Revenue reporting of single impressions, straight through the reporter.
class KestrowUtilityTest : public AdsTest {
protected:
    static AdDTO Ad(const std::string& id = "unit-1") {
        AdDTO ad;
        ad.Id = id;
        ad.Format = "INTER";
        ad.Source = "network";
        ad.Tag = "tag";
        ad.MediationSource = "AppLovin";
        ad.NetworkPlacement = "placement";
        return ad;
    }
    static AdRevenueDTO Revenue(double dollars) {
        AdRevenueDTO revenue;
        revenue.SetRevenue(dollars);
        return revenue;
    }
    // Revenue is in dollars for a single impression, and the lists default to none. Pass a
    // different id to keep two reports with equal revenue from counting as duplicates.
    void Report(double dollars, std::vector<int> ecpm = {}, std::vector<int> cumulative = {},
                std::vector<std::string> custom = {}, const std::string& id = "unit-1") {
        KestrowUtility::ProcessAndSendRevenueData(Ad(id), Revenue(dollars), ecpm, cumulative,
                                                  custom);
    }
};

// With cumulative events on, each threshold reached is sent from the highest down: 600 sends 500
// and then 100. With them off, only the highest one reached is sent. Equality counts as reached,
// the order of the list doesn't matter, and 2500 sends nothing because it meets the upper limit.
TEST_F(KestrowUtilityTest, EcpmThresholdsAreWalkedHighestFirst) {
    const struct {
        double ecpmInDollars;
        bool cumulative;
        std::vector<int> thresholds;
        std::vector<std::string> adjust;
    } cases[] = {
        {600, true, {100, 500, 1000}, {"ecpm:ecpmGreaterThan500", "ecpm:ecpmGreaterThan100"}},
        {600, false, {100, 500, 1000}, {"ecpm:ecpmGreaterThan500"}},
        {500, true, {1000, 500}, {"ecpm:ecpmGreaterThan500"}},
        {50, true, {100, 500}, {}},
        {2500, true, {100}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ecpmInDollars);
        Kestrow::Config()->CumulativeEcpmEvents = c.cumulative;
        adjust->events.clear();
        // An eCPM covers a thousand impressions, so 600 dollars become 0.6 for this one. The two
        // rows with 600 share id and revenue and count as duplicates, which are still processed in
        // full.
        Report(c.ecpmInDollars / 1000, c.thresholds, {}, {}, std::to_string(c.ecpmInDollars));
        std::vector<std::string> names;
        for (const auto& event : Named(adjust->events, "ecpm:"))
            names.push_back(event.substr(0, event.find('{')));
        EXPECT_THAT(names, ElementsAreArray(c.adjust));
    }
}

TEST_F(KestrowUtilityTest, AnEcpmAtTheLimitSendsNoEcpmEventButEverythingElse) {
    // 2.5 dollars make an eCPM of 2500, which equals the limit and is already too high. The total
    // grows by the same amount, passing 50 cents, so the cumulative event still goes out.
    Report(2.5, {100}, {50});
    EXPECT_THAT(TakeLines("Kestrow"),
                Contains("W|ecpmInDollar (2500) is higher than maxEcpmThreshold (2500). Not "
                         "sending this event."));
    EXPECT_THAT(Named(adjust->events, "ecpm:ecpmGreaterThan"), IsEmpty());
    EXPECT_THAT(Named(adjust->events, "revenue"), testing::SizeIs(1));
    EXPECT_THAT(Named(firebase->events, "cumulativeRevenueGreaterThan50"), testing::SizeIs(1));
}

TEST_F(KestrowUtilityTest, TheFirebaseEcpmEventCarriesTruncatedClampedCents) {
    // 0.012349 dollars are 1234.9 cents per thousand and are cut to 1234, not rounded. One million
    // dollars would be 100000000000 cents and is held at the largest 32-bit integer.
    const struct {
        double dollars;
        std::string ecpmText;
    } cases[] = {{0.012349, "1234"}, {1e6, "2147483647"}};
    // Raised so that the second row, with an eCPM of one billion dollars, isn't stopped by the
    // limit.
    WriteKestrowConfig({{"MaxEcpmThreshold", 2147483647}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dollars);
        firebase->events.clear();
        Report(c.dollars, {1}, {}, {}, c.ecpmText);
        // The brace closes the name, so longer names with the same beginning don't match.
        const auto sent = Named(firebase->events, "ecpmGreaterThan1{");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_THAT(sent[0], testing::HasSubstr(",ecpm=" + c.ecpmText + ","));
    }
}

// Totals are in dollars and thresholds in cents. A threshold is crossed when the total was below
// it before: 0.49 plus 0.02 passes 50, but starting at 0.50 doesn't. From 0.40 to 1.20 both 50 and
// 100 are crossed, and their events follow the order of the list.
TEST_F(KestrowUtilityTest, CumulativeThresholdsAreCrossedOnceInListOrder) {
    const struct {
        double before, revenue;
        std::vector<int> thresholds;
        std::vector<std::string> crossed;
    } cases[] = {
        {0.49, 0.02, {50, 100}, {"cumulativeRevenueGreaterThan50"}},
        {0.50, 0.10, {50, 100}, {}},
        {0.40, 0.80, {50, 100, 200},
         {"cumulativeRevenueGreaterThan50", "cumulativeRevenueGreaterThan100"}},
        {0.40, 0.80, {100, 50},
         {"cumulativeRevenueGreaterThan100", "cumulativeRevenueGreaterThan50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Kestrow::SetCumulativeRevenue(c.before);
        firebase->events.clear();
        adjust->events.clear();
        Report(c.revenue, {}, c.thresholds, {}, std::to_string(c.before));
        std::vector<std::string> names;
        for (const auto& event : Named(firebase->events, "cumulativeRevenueGreaterThan"))
            names.push_back(event.substr(0, event.find('{')));
        EXPECT_THAT(names, ElementsAreArray(c.crossed));
        EXPECT_EQ(Named(adjust->events, "cumulativeRevenueCountGreaterThan").size(),
                  c.crossed.size());
        EXPECT_DOUBLE_EQ(Kestrow::CumulativeRevenue(), c.before + c.revenue);
    }
}

TEST_F(KestrowUtilityTest, AdjustCumulativeEventCarriesTheNewTotal) {
    Kestrow::SetCumulativeRevenue(0.49);
    Report(0.02, {}, {50});
    // The value is the total after this impression, 0.49 plus 0.02, and not the impression's own
    // 0.02.
    EXPECT_THAT(Named(adjust->events, "ecpm:cumulativeRevenueGreaterThan50"),
                ElementsAre("ecpm:cumulativeRevenueGreaterThan50{value=0.51,currency=USD}"));
    EXPECT_THAT(Named(adjust->events, "cumulativeRevenueCountGreaterThan50"),
                ElementsAre("cumulativeRevenueCountGreaterThan50"));
}

// A repeat of the same ad with the same revenue adds an error event, but it is still sent and
// added to the total.
TEST_F(KestrowUtilityTest, ADuplicateIsReportedAndStillFullyProcessed) {
    Report(0.001);
    Report(0.001);
    const auto errors = Named(firebase->events, "ad_error_data");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("ad_error_type=RevenueDuplicate"));
    EXPECT_EQ(Named(adjust->events, "revenue").size(), 2u);
    EXPECT_DOUBLE_EQ(Kestrow::CumulativeRevenue(), 0.002);

    // Same id but another amount, so this isn't a duplicate.
    Report(0.002);
    EXPECT_EQ(Named(firebase->events, "ad_error_data").size(), 1u);
    ResetFramework();
    // Registered again so that an error event could reach the recorder after the reset. The
    // recorder keeps its earlier events, so the count of 1 is the old error, and the repeated
    // amount is no longer remembered.
    Pellmor::RegisterService(firebase);
    Report(0.002);
    EXPECT_EQ(Named(firebase->events, "ad_error_data").size(), 1u);
}

TEST_F(KestrowUtilityTest, ReportsGoToBothServicesWithTheRecordsFields) {
    Report(0.001, {}, {}, {"ad_revenue_total"});
    // Adjust gets the ad's tag as its placement, while Firebase gets the tag and the network
    // placement as separate fields.
    EXPECT_THAT(Named(adjust->events, "revenue"),
                ElementsAre("revenue{revenue=0.001,network=network,unit=unit-1,placement=tag,"
                            "sdk=AppLovin,currency=USD}"));
    EXPECT_THAT(Named(firebase->events, "ad_revenue_total"),
                ElementsAre("ad_revenue_total{ad_platform=AppLovin,ad_source=network,"
                            "ad_unit_name=unit-1,ad_format=INTER,value=0.001,currency=USD,"
                            "ad_tag=tag,ad_network_placement=placement}"));
    EXPECT_THAT(Named(firebase->events, "impression"), testing::SizeIs(1));
}

TEST_F(KestrowUtilityTest, SwitchedOffDestinationsOnlyLog) {
    WriteKestrowConfig({{"SendAdRevenueEventsToAdjust", false},
                        {"SendEcpmEventsToFirebase", false}});
    // 0.2 dollars make an eCPM of 200, above the threshold of 100. The switches act separately:
    // Adjust loses the revenue event but keeps the eCPM event, and Firebase loses its eCPM event.
    Report(0.2, {100});
    EXPECT_THAT(Named(adjust->events, "revenue"), IsEmpty());
    EXPECT_THAT(Named(adjust->events, "ecpm:ecpmGreaterThan100"), testing::SizeIs(1));
    EXPECT_THAT(Named(firebase->events, "ecpmGreaterThan100"), IsEmpty());
    const auto lines = TakeLines("Kestrow");
    EXPECT_THAT(lines, Contains("O|Sending ad revenue events to Adjust is disabled."));
    EXPECT_THAT(lines, Contains("O|Sending ECPM events to Firebase is disabled."));
}

TEST_F(KestrowUtilityTest, LoadDataIsSentAsTheFormatsLoadedEvent) {
    auto ad = Ad();
    ad.WaterfallLatency = 120;
    KestrowUtility::SendAdData(ad);
    ASSERT_EQ(firebase->events.size(), 1u);
    // The event name is the format in lower case plus "_loaded", so INTER becomes inter_loaded.
    EXPECT_THAT(firebase->events[0], testing::StartsWith("inter_loaded{ad_platform=AppLovin,"));
    EXPECT_THAT(firebase->events[0], testing::EndsWith(",ad_waterfall_latency=120}"));
}

/// The impression counts, raised by the ad objects before the reporting reads them.
class ImpressionCountTest : public AdsTest {};

TEST_F(ImpressionCountTest, ThresholdEventsFollowEveryFormatsImpressions) {
    Start();
    // Leaves the combined count one short of 30. The interstitial below supplies the last one, and
    // the event appears only if that impression is counted before the report reads the numbers.
    for (int i = 0; i < 29; ++i) Kestrow::CountRewardedImpression();
    AdDTO ad;
    ad.Id = "inter";
    Dummy().Interstitial()->RevenueDataObtained.Raise(ad, AdRevenueDTO{});
    EXPECT_EQ(Kestrow::InterstitialImpressionCount(), 1);
    EXPECT_THAT(Named(firebase->events, "adimpsx30"), ElementsAre("adimpsx30"));
    EXPECT_THAT(Named(adjust->events, "adimpsx30"), ElementsAre("adimpsx30"));
    ad.Id = "banner";
    // The banner has its own count, and its report sends the threshold event a second time. It
    // adds no ad_revenue_total, as the banner's list of custom events is empty by default.
    Dummy().Banner()->RevenueDataObtained.Raise(ad, AdRevenueDTO{});
    EXPECT_EQ(Kestrow::BannerImpressionCount(), 1);
    EXPECT_EQ(Named(firebase->events, "adimpsx30").size(), 2u);
    EXPECT_THAT(Named(firebase->events, "ad_revenue_total"), testing::SizeIs(1));
}

} // namespace services::testing_ads

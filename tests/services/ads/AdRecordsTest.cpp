/*
 * Checks the unit conversions of the ad revenue records and the initial values of a new ad record.
 */
#include "services/ads/AdDTO.h"
#include "services/ads/AdRevenueDTO.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <regex>

namespace services::testing_ads {

class AdRecordsTest : public framework_testing::FrameworkTest {};

TEST_F(AdRecordsTest, RevenueAndEcpmStayConsistent) {
    AdRevenueDTO revenue;
    revenue.SetRevenue(0.0123);
    // Ecpm is in hundredths of a dollar per thousand impressions: 0.0123 × 1000 × 100 = 1230, and
    // 12.3 in dollars. SetEcpm goes the other way: 250 / 100000 = 0.0025.
    EXPECT_DOUBLE_EQ(revenue.Ecpm(), 1230);
    EXPECT_DOUBLE_EQ(revenue.EcpmInDollar(), 12.3);
    revenue.SetEcpm(250);
    EXPECT_DOUBLE_EQ(revenue.Revenue(), 0.0025);
    AdDTO ad;
    // Unlike the setter above, this one takes the revenue of one impression and converts it: 0.002
    // × 100000 = 200.
    ad.SetEcpm(0.002);
    EXPECT_DOUBLE_EQ(ad.Ecpm(), 200);
}

TEST_F(AdRecordsTest, ANewRecordHasAFreshGuidAndEmptyTexts) {
    const AdDTO first;
    const AdDTO second;
    EXPECT_TRUE(std::regex_match(
        first.UID, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_NE(first.UID, second.UID);
    EXPECT_EQ(first.Id, "");
    EXPECT_EQ(first.LoadingDuration(), 0);
    EXPECT_EQ(first.WaterfallLatency, 0);
}

} // namespace services::testing_ads

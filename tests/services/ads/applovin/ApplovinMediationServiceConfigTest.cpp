/*
 * Checks how the AppLovin settings object turns raw fields into the values ad code asks for, how
 * remote keys are tied to those fields, and how the object is read from its resource. The table
 * tests fill a fresh settings object per row, so no row sees values left by an earlier one. The
 * remote test writes through the binding's store function into the fixture's config and reads the
 * result back from that same object. The load block, a small flag that postpones loads, is tested
 * last and needs no framework fixture.
 */
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"

#include "framework/core/TWUtility.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/remoteconfig/RemoteBoundAsset.h"
#include "services/remoteconfig/RemoteValue.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace services::testing_ads {

class ApplovinMediationServiceConfigTest : public framework_testing::FrameworkTest {
protected:
    // Scans the bound fields for a remote name and returns a pointer into `bound.fields`, so the
    // result must not outlive the fixture. Null means the name is not bound, which the tests use
    // both as a guard and as an expected answer.
    const RemoteSettingField* Bound(const std::string& key) const {
        for (const auto& field : *bound.fields)
            if (field.attribute.Name == key) return &field;
        return nullptr;
    }

    // Must stay declared before `bound`: members are initialised in declaration order, and the
    // binding is built from this pointer.
    std::shared_ptr<ApplovinMediationServiceConfig> config =
        std::make_shared<ApplovinMediationServiceConfig>();
    RemoteBoundAsset bound =
        RemoteBoundAsset::Of(config, &ApplovinMediationServiceConfig::DescribeRemote);
};

// The fast id is trimmed and goes first, while the main id stays exactly as stored. That is why a
// fast id of " main" still gives two entries: it becomes "main", which differs from the stored "
// main ".
TEST_F(ApplovinMediationServiceConfigTest, UnitListsPutABlankFreeFastIdInFront) {
    struct Row {
        const char* name;
        bool extraFeatures;
        std::string fastId;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"fast in use", true, " fast ", {"fast", " main "}},
        {"blank fast id", true, "   ", {" main "}},
        {"extra features off", false, "fast", {" main "}},
        {"fast equals main", true, " main", {"main", " main "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ApplovinMediationServiceConfig settings;
        // Both ad kinds get the same inputs, so one expected list serves the interstitial and the
        // rewarded getters and shows that they follow the same rule.
        settings._enableAndroidExtraInterstitialFeatures = row.extraFeatures;
        settings._enableAndroidExtraRewardedVideoFeatures = row.extraFeatures;
        settings._androidFastInterstitialAdUnitId = row.fastId;
        settings._androidFastRewardedVideoAdUnitId = row.fastId;
        settings._androidInterstitialAdUnitID = " main ";
        settings._androidRewardedVideoAdUnitID = " main ";
        EXPECT_EQ(settings.InterstitialAdUnitIds(), row.expected);
        EXPECT_EQ(settings.RewardedVideoAdUnitIds(), row.expected);
        // Revenue optimisation is on exactly when a fast id joined the main one: two entries for
        // "fast in use", one for a blank fast id or with the extra features off.
        EXPECT_EQ(settings.UseInterstitialRevenueOptimization(), row.expected.size() == 2);
        EXPECT_EQ(settings.UseRewardedVideoRevenueOptimization(), row.expected.size() == 2);
        EXPECT_EQ(settings.InterstitialID(), " main ");
    }
}

// Unlike the full-screen lists, the banner list trims the main id too and drops repeats: "main "
// and " main" both become "main" and leave one entry.
TEST_F(ApplovinMediationServiceConfigTest, BannerListIsTrimmedAndHoldsEachIdOnce) {
    struct Row {
        const char* name;
        bool extraFeatures;
        std::string fastId;
        std::vector<std::string> expected;
        // Kept apart from the list because its size does not give the answer: in "fast equals
        // main" the list has one entry, yet the fast banner counts as in use.
        bool useFast;
    };
    const std::vector<Row> rows = {
        {"fast in use", true, " fast ", {"fast", "main"}, true},
        {"extra features off", false, "fast", {"main"}, false},
        {"fast equals main", true, "main ", {"main"}, true},
        {"blank fast id", true, " \t", {"main"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ApplovinMediationServiceConfig settings;
        settings._enableAndroidExtraBannerFeatures = row.extraFeatures;
        settings.androidFastBannerAdUnitId = row.fastId;
        settings._androidBannerAdUnitID = " main";
        EXPECT_EQ(settings.BannerAdUnitIds(), row.expected);
        EXPECT_EQ(settings.UseFastBanner(), row.useFast);
        EXPECT_EQ(settings.UseBannerRevenueOptimization(), settings.UseFastBanner());
    }
}

// Zero and negative values both mean off. Of the three values tried, -1 and 0 switch the features
// off and 0.5 switches them on, so fractions of a second count.
TEST_F(ApplovinMediationServiceConfigTest, TimingSwitchesNeedAPositiveValue) {
    for (const float seconds : {-1.f, 0.f, 0.5f}) {
        SCOPED_TRACE(seconds);
        ApplovinMediationServiceConfig settings;
        settings._androidFirstInterstitialTimeout = seconds;
        settings._androidFirstRewardedVideoTimeout = seconds;
        settings._androidInterstitialForceSwitchInterval = seconds;
        settings._androidRewardedVideoForceSwitchInterval = seconds;
        settings.androidFastBannerTimeout = seconds;
        const bool on = seconds > 0;
        EXPECT_EQ(settings.UseFirstInterstitialTimeout(), on);
        EXPECT_EQ(settings.UseFirstRewardedVideoTimeout(), on);
        EXPECT_EQ(settings.InterstitialForceSwitchEnabled(), on);
        EXPECT_EQ(settings.RewardedVideoForceSwitchEnabled(), on);
        EXPECT_EQ(settings.FastBannerTimeoutEnabled(), on);
    }
}

TEST_F(ApplovinMediationServiceConfigTest, RemoteKeysBindTheirFieldsOnly) {
    const auto* placement = Bound("androidBannerPlacement");
    ASSERT_NE(placement, nullptr);
    // Stores through the binding, as a remote update would, and reads through the public getter,
    // so both the key's target field and the number's meaning are checked: 3 gives Centered.
    placement->store(config.get(), RemoteValue(std::int32_t{3}));
    EXPECT_EQ(config->BannerPlacement(), sdk::MaxBannerPosition::Centered);

    const auto* timeout = Bound("androidFirstInterstitialTimeout");
    ASSERT_NE(timeout, nullptr);
    // Zero turns the time-out off, so the getter's false answer shows that the value reached the
    // field.
    timeout->store(config.get(), RemoteValue(0.f));
    EXPECT_FALSE(config->UseFirstInterstitialTimeout());

    // The remote key differs from the member it writes, `AmazonAdapterEnabled`, so renaming one to
    // match the other would break the binding.
    const auto* adapter = Bound("applovinAmazonAdapterEnabled");
    ASSERT_NE(adapter, nullptr);
    adapter->store(config.get(), RemoteValue(false));
    EXPECT_FALSE(config->AmazonAdapterEnabled);

    for (const auto& field : *bound.fields)
        EXPECT_EQ(field.attribute.ParserType, RemoteSettingAttribute::Parser::None)
            << field.attribute.Name;
    // The SDK key must not be reachable remotely under either spelling, and the plain asset fields
    // must stay unbound as well.
    for (const char* unbound : {"_maxSdkKey", "MuteAudio", "AmazonVideoSize", "maxSdkKey"})
        EXPECT_EQ(Bound(unbound), nullptr) << unbound;
    // The iOS keys are bound alongside the Android ones, whatever platform the tests run as.
    EXPECT_NE(Bound("iosBannerPlacement"), nullptr);
}

TEST_F(ApplovinMediationServiceConfigTest, AssetReadsItsFieldsOverTheDefaults) {
    // Loading before the resource exists gives null, and that miss is not remembered: the same
    // call succeeds once the resource has been written.
    EXPECT_EQ(framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>(), nullptr);
    WriteResource("Config/ApplovinMediationServiceConfig",
                  {{"_maxSdkKey", "key"},
                   {"_amazonAndroidAppId", "amazon-app"},
                   {"AmazonVideoSize", {{"Width", 300}, {"Height", 250}}},
                   {"AmazonMraidPolicy", 1}});
    const auto loaded = framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ApplicationID(), "key");
    EXPECT_EQ(loaded->AmazonAppId(), "amazon-app");
    EXPECT_EQ(loaded->AmazonVideoSize, (AmazonAdSize{300, 250}));
    EXPECT_EQ(loaded->AmazonMraidPolicy, sdk::AmazonMraidPolicy::MOPUB);
    // From here on the fields are absent from the resource, so they must keep the defaults of the
    // class instead of being cleared by the read.
    EXPECT_EQ(loaded->AmazonBannerSize, (AmazonAdSize{320, 50}));
    EXPECT_THAT(loaded->AmazonMraidSupportedVersions, testing::ElementsAre("1.0", "2.0", "3.0"));
    EXPECT_EQ(loaded->BannerPlacement(), sdk::MaxBannerPosition::BottomCenter);
    EXPECT_FALSE(loaded->IsChildApp());
    // A second load returns the same shared object, not an equal copy, so code in different places
    // sees one set of settings.
    EXPECT_EQ(framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>(), loaded);
}

// `Defer` tells the caller whether to hold a load back and notes the request if so. `Unblock`
// tells it whether a held load must now run.
TEST(ApplovinLoadBlockTest, LoadsAskedForWhileBlockedCollapseIntoOne) {
    ApplovinLoadBlock block;
    // A request made while nothing is blocked is not noted, so the `Unblock` that follows reports
    // no load to run.
    EXPECT_FALSE(block.Defer());
    EXPECT_FALSE(block.Unblock()) << "no load was asked for";

    block.Block();
    block.Block();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(block.Defer());
    EXPECT_TRUE(block.Unblock()) << "one unblock undoes both blocks and runs one load";
    EXPECT_FALSE(block.Blocked());
    // The first `Unblock` also cleared the noted request, so the same load cannot be run twice.
    EXPECT_FALSE(block.Unblock());
    EXPECT_FALSE(block.Defer());
}

} // namespace services::testing_ads

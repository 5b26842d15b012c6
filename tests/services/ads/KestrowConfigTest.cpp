/*
 * Checks which config fields a remote key can replace, what a new config holds by default, and
 * what the settings checks answer. The fixture binds one config object to its remote description;
 * the first test writes through those bindings and reads the result back from the object. The
 * other tests leave that object alone and build their own or call the static checks.
 */
#include "services/ads/KestrowConfig.h"
#include "services/remoteconfig/RemoteBoundAsset.h"
#include "services/remoteconfig/RemoteValue.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace services::testing_ads {

class KestrowConfigTest : public framework_testing::FrameworkTest {
protected:
    // Matches the key exactly, case included, and returns null when no field has it. The pointer
    // leads into the list held through bound, so don't keep it beyond the fixture.
    const RemoteSettingField* Bound(const std::string& key) const {
        for (const auto& field : *bound.fields)
            if (field.attribute.Name == key) return &field;
        return nullptr;
    }

    // Must stay declared above bound, whose initializer uses it: members are built in declaration
    // order.
    std::shared_ptr<KestrowConfig> config = std::make_shared<KestrowConfig>();
    RemoteBoundAsset bound = RemoteBoundAsset::Of(config, &kestrow_config::DescribeRemote);
};

TEST_F(KestrowConfigTest, RemoteKeysReplaceTheirFieldsOnly) {
    const auto* cap = Bound("interstitialShowCap");
    ASSERT_NE(cap, nullptr);
    cap->store(config.get(), RemoteValue(std::int32_t{45}));
    EXPECT_EQ(config->InterstitialShowCap, 45);

    const auto* testers = Bound("adsTestDevices");
    ASSERT_NE(testers, nullptr);
    EXPECT_EQ(testers->attribute.ParserType, RemoteSettingAttribute::Parser::JSON);
    // The old entry tells replacing from appending: a parser that appended would leave three
    // items.
    config->TestDeviceIds = {"old"};
    testers->parse(config.get(), R"(["a","b"])");
    EXPECT_THAT(config->TestDeviceIds, testing::ElementsAre("a", "b"));

    for (const char* unbound : {"MaxEcpmThreshold", "CumulativeEcpmEvents", "maxEcpmThreshold"})
        EXPECT_EQ(Bound(unbound), nullptr) << unbound;
    EXPECT_TRUE(config->InternetRequired());
}

TEST_F(KestrowConfigTest, ListDefaultsAreFreshPerAsset) {
    KestrowConfig first;
    first.BannerEcpmEventThresholds.push_back(7);
    // Built after the first object's list was changed, so a default list shared between objects
    // would show the extra 7 here.
    const KestrowConfig second;
    EXPECT_THAT(second.BannerEcpmEventThresholds, testing::ElementsAre(100, 500, 1000));
    EXPECT_THAT(second.CustomBannerRevenueEventsToFirebase, testing::IsEmpty());
    EXPECT_THAT(second.CustomAppOpenRevenueEventsToFirebase,
                testing::ElementsAre("ad_revenue_total"));
}

} // namespace services::testing_ads

namespace services::testing_ads {

TEST_F(KestrowConfigTest, SettingsChecksNameWhatIsMissing) {
    WriteResource("Config/PellmorConfig",
                  {{"Enabled", true}, {"events", {{"ecpmGreaterThan100", nullptr}}}});
    std::string message;
    EditorMessageType kind = EditorMessageType::None;
    EXPECT_FALSE(KestrowConfig::ValidateNoAds(nullptr, message, kind));
    EXPECT_EQ(message, "NoAds Item is null.");

    // The resource above has an event for 100 but none for 500, so the message names 500 alone.
    const std::vector<int> thresholds{100, 500};
    EXPECT_FALSE(KestrowConfig::ValidateEcpmEvents(&thresholds, message, kind));
    EXPECT_EQ(message, "These events are missing in Pellmor.Events:\necpmGreaterThan500");
    EXPECT_EQ(kind, EditorMessageType::Error);

    // Both out values still hold the previous error, so this also shows that a call overwrites
    // them. An empty list answers false, yet as a warning, with two notices joined by a blank
    // line.
    const std::vector<int> empty;
    EXPECT_FALSE(KestrowConfig::ValidateCumulativeRevenueEvents(&empty, message, kind));
    EXPECT_EQ(message, "The list is empty. Thus, Cumulative Revenue events will not be sent for "
                       "this ad type.\n\nThe list is empty. Thus, Cumulative Revenue Count events "
                       "will not be sent for this ad type.");
    EXPECT_EQ(kind, EditorMessageType::Warning);
}

} // namespace services::testing_ads

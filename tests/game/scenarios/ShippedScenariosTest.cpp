/*
 * Checks the shipped scenario files against the code that reads them, without starting a scene.
 * One test merges each file of the scenarios directory over the default scenario. The other
 * gathers the addresses built from the shipped config assets and requires the default scenario's
 * network section to answer each of them with status 200.
 */
#include "engine/web/SimulatedNetwork.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "sdk/NetworkScenario.h"
#include "sdk/Scenario.h"
#include "tests/support/ShippedAssetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

using testing_support::ReadShippedJson;
using testing_support::ShippedAssets;

TEST(ShippedScenarios, EveryShippedScenarioReadsOverTheDefault) {
    const auto defaults = ReadShippedJson("scenarios/default.json");
    ASSERT_EQ(sdk::Scenario::Check(defaults), std::nullopt);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "scenarios")) {
        SCOPED_TRACE(entry.path().filename().string());
        // Set again for each file, so that values merged from one file cannot carry over into the
        // next.
        sdk::Scenario::Set(defaults);
        EXPECT_EQ(sdk::Scenario::MergeFile(entry.path()), std::nullopt);
        ++files;
    }
    sdk::Scenario::Reset();
    // An empty directory would pass the loop without a single check, so a least number of files is
    // required.
    EXPECT_GE(files, 5);
}

/// Every address the shipped settings fetch at start-up or before a purchase, when set.
std::vector<std::string> FetchedAddresses() {
    std::vector<std::string> addresses;
    const auto add = [&](std::string address, const char* path = "") {
        if (address.empty()) return;
        // A base of "host" or "host/" with the path "p" gives "host/p"; with no path the base
        // stays as written. Answers are looked up by the whole string, so a missing or doubled
        // slash would miss.
        if (*path && address.back() != '/') address += '/';
        addresses.push_back(address + path);
    };
    const auto consent = ReadShippedJson("Config/DataUsageConsentConfig.json");
    add(consent.value("GoogleGeoLocationAddress", ""), "getconfig/pubvendors");
    add(consent.value("EngineGeoLocationAddress", ""), "api/v1/user-lookup");
    const auto privacy = ReadShippedJson("Config/PrivacyPolicyConfig.json");
    // A missing section reads as an empty object and a missing url as empty text, which add()
    // drops.
    for (const char* key : {"privacyPolicyTextFetchURL", "termsAndConditionsTextFetchURL"})
        add(privacy.value(key, nlohmann::json::object()).value("url", ""));
    const auto subscription = ReadShippedJson("Config/SubscriptionConfig.json");
    add(subscription.value("connectivityProbeUrl", SubscriptionConfig{}.connectivityProbeUrl));
    return addresses;
}

TEST(ShippedScenarios, TheDefaultAnswersEveryAddressTheShippedSettingsFetch) {
    engine::SimulatedNetworkDefinition network;
    ASSERT_EQ(sdk::NetworkScenario::Read(
                  ReadShippedJson("scenarios/default.json").value("network", nlohmann::json()),
                  network),
              std::nullopt);
    for (const auto& address : FetchedAddresses()) {
        SCOPED_TRACE(address);
        // An assertion, because indexing the answers below is only meant for an address that is
        // there.
        ASSERT_TRUE(network.answers.contains(address)) << "the default scenario does not answer";
        EXPECT_EQ(network.answers[address].status, 200);
    }
}

} // namespace
} // namespace game

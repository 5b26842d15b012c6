/*
 * Runs the shipped remote configuration against simulated SDKs. One test checks the Dorvish config
 * for its listed assets and the provider of each key. The other loads a remote file and follows
 * its values through Firebase and Dorvish into the settings assets and the first inventory. Its
 * order of calls matters: the gate is connected before Holdra starts, so that the inventory has
 * something to wait for.
 */
#include "framework/holdra/Holdra.h"
#include "framework/core/TWUtility.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/services/crosspromo/CrossPromoSettings.h"
#include "sdk/Scenario.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/FirebaseRemoteConfigService.h"
#include "tests/services/remoteconfig/TestBridge.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace game {
namespace {

using framework::InitializationResult;
using services::Dorvish;
using services::FirebaseRemoteConfigService;

/// Remote configuration as the game ships it, over the simulated SDKs.
class ShippedRemoteConfigTest : public testing_support::ShippedFrameworkTest {
protected:
    // Remote values, the Firebase simulation and the scenario are static state, so they are reset
    // here to keep one test from feeding the next.
    ~ShippedRemoteConfigTest() override {
        sdk::RemoteValues::Clear();
        sdk::FirebaseRemoteConfig::Reset();
        sdk::Scenario::Reset();
    }
};

TEST_F(ShippedRemoteConfigTest, EveryBoundSettingsAssetIsListedWithAProviderForEachKey) {
    const auto config = Dorvish::Config();
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->AutoInitialize) << "the start-up sequencer starts it";
    std::vector<std::string> listed;
    for (const auto& asset : config->ConfigLists) {
        ASSERT_TRUE(asset.asset) << asset.name;
        listed.push_back(asset.name);
        // Each bound field needs an entry in the provider map under its attribute name, and that
        // entry must name the Firebase service.
        for (const auto& field : *asset.fields) {
            SCOPED_TRACE(field.attribute.Name);
            ASSERT_TRUE(config->settingProviderMap.contains(field.attribute.Name));
            EXPECT_EQ(config->settingProviderMap.at(field.attribute.Name),
                      FirebaseRemoteConfigService::kName);
        }
    }
    // Compared without regard to order, but a missing or an extra asset fails.
    EXPECT_THAT(listed, testing::UnorderedElementsAre("HoldraConfig", "FernvaleConfig",
                                                    "GameConfig", "SubscriptionConfig",
                                                    "DecisionLevelsContainerData",
                                                    "TriviaQuizLevelConfig",

                                                    "CrossPromoSettings"));
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
}

TEST_F(ShippedRemoteConfigTest, RemoteValuesOverrideTheAssetsBeforeTheFirstInventoryMerge) {
    // The file covers several value shapes: an inventory list, an integer, a switch, fractions,
    // and a list of cards that is itself JSON inside a string and so has to be parsed a second
    // time.
    const auto file = DataDirectory() / "remote.json";
    std::ofstream(file) << R"({"initialInventory": [{"itemId": "hints", "quantity": 7}],
        "rateUsLevelIndex": 6, "autoNextLevel": true, "LORClaimPanelDuration": 1.5,
        "crossPromoSettings": "[{\"displayIndex\": 5, \"isVideo\": false, \"volumeAmount\": 0, \"cardType\": 1}]",
        "halfPageCrossPromoCloseDuration": 3})";
    ASSERT_TRUE(sdk::RemoteValues::LoadFile(file, nullptr));
    testing_remoteconfig::TestBridge firebase;
    // The answer is prepared before the service gets the bridge and runs its hook, so Firebase can
    // report success without a further step.
    firebase.Answer(InitializationResult::Initialized);
    Dorvish::ConnectRemoteConfigurationGate();
    FirebaseRemoteConfigService::SetBridge(firebase);
    FirebaseRemoteConfigService::RunStartupHook();

    // Holdra is started ahead of Dorvish on purpose. A full second passes and it must still not be
    // ready, which shows the gate holding the first merge back.
    framework::Holdra::Instance().Initialize();
    RunFor(1.f);
    EXPECT_FALSE(framework::Holdra::Instance().Ready()) << "the first merge waits for Dorvish";
    // A returning player: the consent answer is stored, so no popup waits for one.
    services::DataUsageConsentManager::SetUserConsent(services::UserResponse::Yes);
    services::PrivacyPolicy::Instance().Initialize();
    services::DataUsageConsentManager::Instance().Initialize();
    Dorvish::RunStartupHook();
    Dorvish::Instance().Initialize();
    RunFor(1.f);
    // Both asserts guard what follows: the inventory and the assets are worth reading only once
    // Dorvish has finished and the merge has taken place.
    ASSERT_EQ(Dorvish::Instance().State().Value(), InitializationResult::Initialized);
    ASSERT_TRUE(framework::Holdra::Instance().Ready());
    std::map<std::string, int> owned;
    for (const auto& entry : framework::Holdra::GetEntries())
        owned[entry.item->Id()] = entry.quantity;
    // The whole inventory is compared, so an item other than the 7 remote hints would fail the
    // test. This shows that the remote list was in place when the merge ran.
    EXPECT_EQ(owned, (std::map<std::string, int>{{"hints", 7}}));
    // Read after initialisation, so these objects show the remote values: 6, true and 1.5 here,
    // and the parsed card with display index 5 below.
    const auto studio = FernvaleConfig::Load();
    EXPECT_EQ(studio->rateUsLevelIndex, 6);
    EXPECT_TRUE(studio->autoNextLevel);
    EXPECT_FLOAT_EQ(studio->lorClaimPanelDuration, 1.5f);
    const auto crossPromo = framework::TWUtility::LoadConfig<CrossPromoSettings>();
    ASSERT_EQ(crossPromo->CrossPromoDataList().size(), 1u);
    EXPECT_EQ(crossPromo->CrossPromoDataList()[0].displayIndex, 5);
    EXPECT_FLOAT_EQ(crossPromo->halfPageCrossPromoCloseDuration, 3.f);
}

} // namespace
} // namespace game

#pragma once

#include "engine/application/Application.h"
#include "framework/holdra/Holdra.h"
#include "services/ads/AppOpenAd.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Kestrow.h"
#include "services/ads/KestrowFullscreenAdWrapper.h"
#include "framework/log/LogManager.h"
#include "services/ads/MrecAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/dummy/DummyMediationService.h"
#include "services/analytics/Pellmor.h"
#include "services/remoteconfig/Dorvish.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/ads/RecordingAnalyticsServices.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services::testing_ads {

/// A fresh framework with an inventory that knows the "noads" item, the ad module's settings the
/// test writes over the defaults (no-ads item set, no automatic loads), recording Adjust and
/// Firebase services, and the simulated mediation service.
class AdsTest : public testing_analytics::AnalyticsTest {
protected:
    AdsTest() {
        WriteResource("Config/LoggerConfig",
                      {{"Loggers",
                        {{{"Name", Kestrow::kLoggerName}, {"Level", 0}},
                         {{"Name", DummyMediationService::kLoggerName}, {"Level", 0}},
                         {{"Name", KestrowFullscreenAdWrapper::kLoggerName}, {"Level", 0}}}}});
        framework::LogManager::SetGlobalLevel(framework::LogLevel::Debug);
        WriteResource("Items/NoAds", {{"id", "noads"}, {"title", "No Ads"}, {"maxQuantity", 1}});
        WriteResource("Config/HoldraConfig",
                      {{"Enabled", true}, {"itemDatabase", {{"noads", "Items/NoAds"}}}});
        WriteKestrowConfig();
        WriteDummyConfig();
        Pellmor::RegisterService(adjust);
        Pellmor::RegisterService(firebase);
    }

    /// Writes "Config/KestrowConfig": `changes` over an enabled module that loads nothing
    /// by itself.
    void WriteKestrowConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"Enabled", true},
                              {"NoAdsItem", "Items/NoAds"},
                              {"AutoLoadBannerAfterInit", false},
                              {"AutoLoadInterstitialAfterInit", false},
                              {"AutoLoadRewardedVideoAfterInit", false}};
        config.update(changes);
        WriteResource("Config/KestrowConfig", config);
    }
    void WriteDummyConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        WriteResource("Config/DummyMediationServiceConfig", changes);
    }

    /// Starts the inventory, remote configuration (which fails without settings: the ad module
    /// goes on either way), registers the simulated service and starts the ad module.
    void Start(bool registerService = true) {
        framework::Holdra::Instance().Initialize();
        Dorvish::Instance().Initialize();
        if (registerService) DummyMediationService::Instance().RegisterToModule();
        Kestrow::Instance().Initialize();
    }

    static DummyMediationService& Dummy() { return DummyMediationService::Instance(); }

    /// Whether `logger` wrote `line` since the last `TakeLines`, taking the lines.
    bool Logged(const std::string& logger, const std::string& line) {
        const auto lines = TakeLines(logger);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    /// Counts raises of an event without arguments.
    template <class... Args> static std::shared_ptr<int> Count(engine::Event<Args...>& event) {
        auto count = std::make_shared<int>(0);
        event.Subscribe([count](Args...) { ++*count; });
        return count;
    }

    std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
};

} // namespace services::testing_ads

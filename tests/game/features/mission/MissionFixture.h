#pragma once

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/DateTime.h"
#include "framework/holdra/Holdra.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/LiveEventClock.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "tests/support/LevelFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace testing_mission {

/// The game scene on the test levels with the mission switched on remotely (start level 5
/// unless said otherwise) and Firebase analytics recording what the game sends.
class MissionTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        framework::Holdra::Instance().Initialize(); // hints are counted in the inventory
        sdk::FirebaseApp::DefaultInstance();
        services::Pellmor::RegisterService(std::shared_ptr<services::IAnalyticsService>(
            std::shared_ptr<void>(), &services::FirebaseAnalyticsService::Instance()));
    }
    void TearDown() override {
        LevelTest::TearDown();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::DateTime::SetClockOffset({});
        sdk::FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
    }

    /// Serves the remote values (the level order and the mission's switches, `extra` on top),
    /// builds the scene and runs its first frame.
    void Start(const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json values = {
            {"LevelOrderText: 1",
             nlohmann::json{{"NewList", {"LV_1", "JB_2", "SB_3", "LV_10", "LV_11", "LV_12"}}}
                 .dump()},
            {"IsQuimblyMissionActive", true},
            {"QuimblyMissionStartLevel", 5}};
        values.update(extra);
        sdk::RemoteValues::Set(values);
        LoadGameScene();
        Frame();
    }
    /// A mission stored as running with `count` levels counted and `timeLeft` to its end.
    static void StoreRunningMission(int count, engine::TimeSpan timeLeft) {
        engine::StoredPreferences::SetInt("IsEventActive", 1);
        engine::StoredPreferences::SetInt("LevelPastAfterChristmasEventStarted", count);
        engine::StoredPreferences::SetString("EventTimerDate",
                                             game::LiveEventClock::EndText(timeLeft));
        engine::StoredPreferences::SetString("EventTimerHours", timeLeft.ToString());
    }
    /// The names of the mission's reward events Firebase analytics logged, in order (the level
    /// analytics events are left out).
    static std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        for (const auto& event : sdk::FirebaseAnalytics::Events()) {
            if (event.name.starts_with("EventReward_")) names.push_back(event.name);
        }
        return names;
    }

    game::ChristmasEventManager& Mission() { return *Root().ChristmasEventManager; }
};

} // namespace testing_mission

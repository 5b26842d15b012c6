/*
 * Checks when the offline switch asks for the no-internet popup, given a starting level, a
 * frequency and an on/off value from the remote values. Start prepares the scene, the network
 * state and the level; after that each Load is one call of the switch's level-load handler, and
 * the popups list keeps the number of the load that asked. The last test goes through the real
 * event instead, to check when the switch begins to listen.
 */
#include "game/services/update/NoInternetTest_AB.h"

#include "engine/application/Application.h"
#include "game/core/popups/PopupManager.h"
#include "game/levels/LevelManager.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using game::PopupType;

/// The game scene started offline, at a chosen level, with the no-internet switch's remote
/// values served; `Load()` is one level load as the switch sees it.
class NoInternetSwitch : public testing_support::GameSceneTest {
protected:
    // The network is put back first, so the base teardown already runs online.
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
    }
    // The remote values must be set before the scene starts. The wait of 1.1 seconds gives the
    // switch time to read them, and the level number, counted from 1, becomes an index counted
    // from 0.
    void Start(const nlohmann::json& remote, int levelNumber) {
        sdk::RemoteValues::Set(remote);
        StartGameScene();
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        Hub().OnShowPopup.Subscribe([this](PopupType type) {
            if (type == PopupType::InternetConnection) popups.push_back(loads);
        });
        RunFor(1.1f);
        Root().LevelManager->SetCurrentLevelIndex(levelNumber - 1);
    }
    // The number goes up before the handler runs, so a popup is filed under the load that caused
    // it, the first being 1. The handler is called directly, without raising the event for its
    // other listeners.
    void Load() {
        ++loads;
        Switch().EventManagerOnOnLoadLevelAsset();
    }
    game::NoInternetTest_AB& Switch() { return *game::NoInternetTest_AB::Instance(); }

    int loads = 0;
    /// The load numbers at which the popup was asked for.
    std::vector<int> popups;
};

TEST_F(NoInternetSwitch, WithTheDefaultsEverySixthOfflineLoadFromLevelTenOpensThePopup) {
    Start(nlohmann::json::object(), 12);
    EXPECT_TRUE(Switch().IsNoInternetTestEnabled);
    EXPECT_EQ(Switch().NoInternetTestStartingLevel, 10);
    for (int i = 0; i < 12; ++i) Load();
    EXPECT_THAT(popups, testing::ElementsAre(6, 12));
    EXPECT_TRUE(Root().popupManager->IsOpen(PopupType::InternetConnection));
}

TEST_F(NoInternetSwitch, CountsFromTheRemoteStartingLevelWithTheRemoteFrequency) {
    Start({{"NoInternetTestStartingLevel", 3}, {"NoInternetTestFrequencyValue", 2}}, 2);
    Load();
    Load();
    // The counter still holds the frequency of 2, its starting value.
    EXPECT_EQ(Switch()._noInternetControlCounter, 2) << "below the starting level nothing moves";
    // Index 2 is level 3, the starting level itself, which already qualifies. Loads 3 and 4 use up
    // the counter and 5 opens the popup; 6 and 7 pass again and 8 opens it.
    Root().LevelManager->SetCurrentLevelIndex(2);
    for (int i = 0; i < 6; ++i) Load();
    EXPECT_THAT(popups, testing::ElementsAre(5, 8));
}

TEST_F(NoInternetSwitch, AFrequencyOfZeroOpensOnEveryQualifyingLoad) {
    Start({{"NoInternetTestFrequencyValue", 0}}, 10);
    for (int i = 0; i < 3; ++i) Load();
    EXPECT_THAT(popups, testing::ElementsAre(1, 2, 3));
}

TEST_F(NoInternetSwitch, SwitchedOffOrOnlineNothingHappens) {
    // With a frequency of 0 a qualifying load would open the popup at once, so an empty list shows
    // that being switched off and being online each block it alone.
    Start({{"NoInternetTest", false}, {"NoInternetTestFrequencyValue", 0}}, 20);
    Load();
    Switch().IsNoInternetTestEnabled = true;
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Load();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(Switch()._noInternetControlCounter, 0);
}

TEST_F(NoInternetSwitch, ListensToLevelLoadsOnlyOnceTheRemoteValuesAreRead) {
    // From the first level on, so the level manager's own handling of the load does not matter.
    sdk::RemoteValues::Set(
        {{"NoInternetTestStartingLevel", 1}, {"NoInternetTestFrequencyValue", 0}});
    StartGameScene();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Hub().OnShowPopup.Subscribe([this](PopupType type) {
        if (type == PopupType::InternetConnection) popups.push_back(0);
    });
    // Raised before the 1.1 seconds have passed, which is why this test cannot use Start: that
    // helper waits first.
    Hub().OnLoadLevelAsset.Raise();
    EXPECT_TRUE(popups.empty()) << "not counted before the remote values arrive";
    RunFor(1.1f);
    Hub().OnLoadLevelAsset.Raise();
    EXPECT_EQ(popups.size(), 1u);
}

} // namespace

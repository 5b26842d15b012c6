// The mission on the game scene: its start, the counted levels, a due reward from the level's
// completion to the hand-out, the countdown and the restarts.

#include "engine/tween/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/ChristmasEventCounterPanel.h"
#include "game/features/mission/ChristmasEventDatas.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/features/mission/ChristmasProgressionMenuPanelConnector.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/features/mission/InGameNoAdsPricePanel.h"
#include "game/features/timed/TimeLevelEventController.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/services/hints/HintManager.h"
#include "tests/game/features/mission/MissionFixture.h"

#include <algorithm>

namespace {

using engine::StoredPreferences;
using engine::TimeSpan;

// Gives the tests short access to the counter, the menu and the hints of the running scene. Tests
// seed the preferences first, then call Start, and drive the mission through level loads,
// completions and simulated time.
class ChristmasEventManagerTest : public testing_mission::MissionTest {
protected:
    game::ChristmasEventCounterPanel& Counter() { return *Ui().ChristmasEventCounterPanel; }
    game::ChristmasProgressionMenuPanel& Menu() { return *Ui().ChristmasProgressionMenuPanel; }
    int Hints() { return Root().hintManager->CurrentHintAmount(); }
    // Parses the stored text afresh instead of asking the manager, so it proves that the grant was
    // saved. A track that does not parse counts as not granted. The reward id is also the position
    // in the list.
    static bool StoredGranted(int rewardId) {
        const auto track = game::ChristmasEventDatas::FromJson(
            StoredPreferences::GetString("ChristmasEventsJson"));
        return track && track->ChristmasEventDataList.at(rewardId).IsRewardGranted;
    }
    /// Loads as the hub does, with the level manager's index at `indexRead`.
    void LoadReading(int indexRead) {
        // The index must be set before the call, because the load decides by it whether the
        // mission starts.
        Levels().currentLevelIndex = indexRead;
        Mission().LevelLoadedWithType(game::CurrentLevelType::Normal);
    }
};

TEST_F(ChristmasEventManagerTest, StartsOnlyAtTheLoadThatReadsTheStartLevel) {
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    // The default track is stored by the scene start already, before the mission itself runs.
    EXPECT_EQ(StoredPreferences::GetString("ChristmasEventsJson"),
              game::ChristmasEventDatas::DefaultTrack().ToJson());
    // The values lie on both sides of 5. That 6 does not start the mission shows that the index
    // must equal the start level, not merely reach it.
    for (int indexRead : {0, 4, 6}) {
        SCOPED_TRACE(indexRead);
        LoadReading(indexRead);
        EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 0), 0);
        EXPECT_FALSE(Counter().IsObjectActive());
        EXPECT_FALSE(Menu().IsObjectActive());
    }
    LoadReading(5);
    EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 0), 1);
    EXPECT_TRUE(Counter().IsObjectActive());
    EXPECT_TRUE(Menu().IsObjectActive());
    // Hours() is only the hour part, so the days are added: just under 48 hours is 1 day and 23
    // hours, and 24 + 23 = 47.
    EXPECT_EQ(Mission().EventTimerHoursCached().Hours() +
                  24 * Mission().EventTimerHoursCached().Days(),
              47)
        << "48 hours less the moment it took";
    const auto end = engine::DateTime::Parse(StoredPreferences::GetString("EventTimerDate"));
    ASSERT_TRUE(end);
    // The stored end is a point in time, so it is compared with the clock. The tolerance of 0.01
    // hours is 36 seconds.
    EXPECT_NEAR((*end - engine::DateTime::Now()).TotalHours(), 48.0, 0.01);

    // The menu of the start shows no reward: closing it raises nothing.
    int closed = 0;
    engine::ScopedSubscription closing(Menu().OnEventPanelClosed, [&closed] { ++closed; });
    Menu().CloseMenu();
    // Longer than the roughly two seconds after which closing a menu with a reward raises the
    // event, so a late call would still be caught.
    RunFor(3.f);
    EXPECT_EQ(closed, 0);
}

TEST_F(ChristmasEventManagerTest, TheFiftiethLevelIsAnnouncedAtOnceAndRewardedAfterTheMenuCloses) {
    // One level short of the first reward: the next completion makes 50.
    StoreRunningMission(49, TimeSpan::FromHours(10));
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_TRUE(Counter().IsObjectActive());
    const int hints = Hints();

    ASSERT_TRUE(TapLevel()); // completes with a delay of 1 s
    // Count, event and granted flag are checked before any time runs, so they must change within
    // the completion itself and not wait for the menu.
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 50);
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"EventReward_3AddHint"}));
    EXPECT_TRUE(Mission().IsRewardGranted());

    // The menu is due at 1 + 0.5 = 1.5 s. The checks at 1.4 s and 1.6 s enclose that moment.
    RunFor(1.4f);
    EXPECT_FALSE(Menu().IsObjectActive()) << "opens 0.5 s after the completion delay";
    RunFor(0.2f);
    ASSERT_TRUE(Menu().IsObjectActive());
    EXPECT_TRUE(Menu()._connectorList[0]->IsAnimationTriggered);
    EXPECT_EQ(Hints(), hints);

    RunFor(5.f);
    EXPECT_FALSE(Ui().NextLevelPanel->IsShown()) << "the next-level panel waits for the close";
    Menu().CloseMenu();
    // The hand-out must fall between 1.9 s and 2.1 s after the close. Hints and the stored grant
    // are checked on both sides, so they have to change together.
    RunFor(1.9f);
    EXPECT_EQ(Hints(), hints) << "the star plays first";
    EXPECT_FALSE(StoredGranted(0));
    RunFor(0.2f);
    EXPECT_EQ(Hints(), hints + 3);
    EXPECT_TRUE(StoredGranted(0));
    RunFor(2.f);
    EXPECT_TRUE(Ui().NextLevelPanel->IsShown());
    // The event was sent at the completion, and the hand-out must not send it a second time.
    EXPECT_EQ(SentEvents().size(), 1u);
}

TEST_F(ChristmasEventManagerTest, TheLastRewardEndsTheMissionYetItsMenuOpensAndItsNoAdsFollow) {
    // The next completion makes 450, which reaches the fifth and last reward.
    StoreRunningMission(449, TimeSpan::FromHours(10));
    auto track = game::ChristmasEventDatas::DefaultTrack();
    // Marks the first four rewards as handed out, which leaves only index 4 due. Otherwise the
    // earlier ones would be pending at the start as well.
    for (int i = 0; i < 4; ++i) track.ChristmasEventDataList[i].IsRewardGranted = true;
    StoredPreferences::SetString("ChristmasEventsJson", track.ToJson());
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());

    ASSERT_TRUE(TapLevel());
    // The default of 1 makes a missing key fail, so the flag must really have been written as 0.
    // It drops at the completion, while the menu and the hand-out are still to come.
    EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 1), 0);
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"EventReward_6HoursNoAds"}));
    RunFor(1.6f);
    ASSERT_TRUE(Menu().IsObjectActive());
    Menu().CloseMenu();
    RunFor(2.1f);
    EXPECT_EQ(game::InGameNoAdsPriceManager::IsInGameNoAdsPriceActive(), 1);
    EXPECT_NEAR(Root().InGameNoAdsPriceManager->InGameNoAdsTimerHoursCached().TotalHours(), 6.0,
                0.001);
    EXPECT_TRUE(StoredGranted(4));
    EXPECT_TRUE(Ui().InGameNoAdsPricePanel->IsShown());
}

TEST_F(ChristmasEventManagerTest, ARewardPendingAtCloseIsHandedOutAtStartWithoutMenuOrEvent) {
    // The count has reached 50 while the track still says not granted, which is the state left
    // when the game closes between completion and hand-out.
    StoreRunningMission(50, TimeSpan::FromHours(10));
    Start();
    // Checked before any level plays, so the hand-out belongs to the start itself.
    EXPECT_TRUE(StoredGranted(0));
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_EQ(Log().Count("Reward Grant: 50"), 1);
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_FALSE(Menu().IsObjectActive());
    EXPECT_FALSE(Mission().IsRewardGranted()) << "cleared by the level load";
}

TEST_F(ChristmasEventManagerTest, SpecialLevelsAndLevelsAfterAnOfflineLoadAreNotCounted) {
    StoreRunningMission(10, TimeSpan::FromHours(10));
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    // Raising the completion event directly tests the counting without playing levels: the special
    // one leaves 10, the two normal ones make 12.
    auto& completed = game::LevelBase::OnShowNextLevelPanelWithLevelType();
    completed.Raise(game::LevelMode::Special, 1.f);
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 10);
    completed.Raise(game::LevelMode::Normal, 1.f);
    completed.Raise(game::LevelMode::Normal, 1.f);
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 12)
        << "a replayed level counts again";

    // The connection has to be gone at the moment of the load, since that is when the mission
    // stops listening.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Hub().OnLevelLoadedWithType.Raise(game::CurrentLevelType::Normal);
    EXPECT_FALSE(Counter().IsObjectActive());
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Back online, neither a completion nor another load resumes the counting, so the value stays
    // at 12.
    completed.Raise(game::LevelMode::Normal, 1.f);
    Hub().OnLevelLoadedWithType.Raise(game::CurrentLevelType::Normal);
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 12);
    EXPECT_FALSE(Counter().IsObjectActive()) << "not listening until the next start";
}

TEST_F(ChristmasEventManagerTest, TheCountdownTicksEachSecondOfGameTimeAndEndsTheMission) {
    // With 120 levels the last reward was at 100, so the bar shows 20 of the next 50 and is filled
    // to 20 / 50 = 0.4.
    StoreRunningMission(120, TimeSpan::FromSeconds(10));
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    ASSERT_TRUE(Counter().IsObjectActive());
    EXPECT_EQ(Counter()._completedLevelCountText->GetText(), "20");
    EXPECT_EQ(Counter()._totalLevelCountText->GetText(), "/ 50");
    EXPECT_FLOAT_EQ(Counter()._completedLevelCountFillImage->FillAmount(), 0.4f);

    // Taken after the level began to play, since some of the ten seconds may have run by then.
    const auto before = Mission().EventTimerHoursCached();
    // Three ticks fit into 3.05 s, and the extra 0.05 s keeps the third from falling on the edge.
    // Each tick also updates the stored time left.
    RunFor(3.05f);
    EXPECT_EQ(Mission().EventTimerHoursCached(), before - TimeSpan::FromSeconds(3));
    EXPECT_EQ(StoredPreferences::GetString("EventTimerHours"),
              (before - TimeSpan::FromSeconds(3)).ToString());
    // Together with the first wait this makes 11.05 s, which is past the ten seconds the mission
    // had.
    RunFor(8.f);
    EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 1), 0);
    EXPECT_FALSE(Counter().IsObjectActive());
    EXPECT_FALSE(StoredPreferences::GetString("EventTimerDate").empty()) << "the end stays stored";
}

TEST_F(ChristmasEventManagerTest, AtStartTheTimeLeftIsTheSmallerOfTheEndAndTheStoredTimeLeft) {
    struct Row {
        const char* name;
        TimeSpan toEnd;
        const char* storedTimeLeft;
        double expectedHours;
    };
    // The smaller value wins: 5 h to the end against 2 h stored gives 2, and 1 h against 3 h gives
    // 1. Where the stored text does not parse, the end alone decides, giving 4.
    const Row rows[] = {
        {"clock turned back", TimeSpan::FromHours(5), "02:00:00", 2.0},
        {"time spent outside", TimeSpan::FromHours(1), "03:00:00", 1.0},
        {"stored time left unreadable", TimeSpan::FromHours(4), "soon", 4.0},
    };
    // The scene starts once without a mission. Each row then overwrites the stored values and
    // calls the timer handling directly, so no row depends on the one before.
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StoreRunningMission(0, row.toEnd);
        StoredPreferences::SetString("EventTimerHours", row.storedTimeLeft);
        Mission().HandleEventTimer();
        EXPECT_NEAR(Mission().EventTimerHoursCached().TotalHours(), row.expectedHours, 0.001);
        // The result is written back in every row, which also replaces the unreadable text.
        EXPECT_EQ(StoredPreferences::GetString("EventTimerHours"),
                  Mission().EventTimerHoursCached().ToString());
    }
}

TEST_F(ChristmasEventManagerTest, AnEndThatNoLongerReadsEndsTheMissionAtTheFirstFrame) {
    StoreRunningMission(10, TimeSpan::FromHours(10));
    // Must follow StoreRunningMission, which stores a readable end that this line overwrites.
    StoredPreferences::SetString("EventTimerDate", "29.12.2026 07:00:00");
    Start();
    EXPECT_EQ(Log().Count("\"EventTimerDate\" does not read as a date"), 1);
    // No frame is run by the test after Start, so the mission has to be over by the time Start
    // returns.
    EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 1), 0);
}

TEST_F(ChristmasEventManagerTest, WithTheSwitchOffNothingIsTouched) {
    StoreRunningMission(10, TimeSpan::FromHours(10));
    Start({{"IsQuimblyMissionActive", false}});
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(Log().Count("IsEventActive:False"), 2) << "the mission's and the bar's";
    // A normal start would have stored the default track here.
    EXPECT_TRUE(StoredPreferences::GetString("ChristmasEventsJson").empty());
    ASSERT_TRUE(TapLevel());
    // The level is completed, yet the count stays at 10 and the flag at 1: the switch pauses a
    // stored mission without ending or clearing it.
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 10);
    EXPECT_EQ(StoredPreferences::GetInt("IsEventActive", 0), 1);
    EXPECT_FALSE(Counter().IsObjectActive());
}

TEST_F(ChristmasEventManagerTest, AChallengeThatEndsLeavesARunningMissionRunning) {
    StoreRunningMission(10, TimeSpan::FromHours(10));
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    auto& challenge = *Root().TimeLevelEventController;
    // Starts a challenge and ends it at once. Its reset must not clear the mission's flag, or the
    // completion below would not bring the count from 10 to 11.
    challenge.RequestEvent();
    challenge.ResetEventData();
    EXPECT_FALSE(game::TimeLevelEventController::IsChallengeRunning());
    game::LevelBase::OnShowNextLevelPanelWithLevelType().Raise(game::LevelMode::Normal, 1.f);
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 11);
    // Index 6 is not the start level, so a visible counter can only come from the mission that was
    // already running.
    LoadReading(6);
    EXPECT_TRUE(Counter().IsObjectActive());
}

// Runs its test once with a challenge accepted in the running scene and once with one found in the
// preferences.
class ARunningChallengeAlone : public ChristmasEventManagerTest,
                               public testing::WithParamInterface<bool> {};

TEST_P(ARunningChallengeAlone, CountsNoMissionLevelAndLetsTheMissionStart) {
    const bool storedByAnOlderBuild = GetParam();
    // The stored variant has to be seeded before the start, while the other needs the running
    // scene to request its challenge.
    if (storedByAnOlderBuild) {
        // An older build set the flag for the challenge as well.
        StoredPreferences::SetInt("IsEventActive", 1);
        StoredPreferences::SetString("TimeSaveJson", engine::DateTime::Now().ToString());
    }
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    if (!storedByAnOlderBuild) Root().TimeLevelEventController->RequestEvent();
    EXPECT_TRUE(game::TimeLevelEventController::IsChallengeRunning());
    // In the stored variant the active flag is already 1, and still this level must not count for
    // the mission.
    game::LevelBase::OnShowNextLevelPanelWithLevelType().Raise(game::LevelMode::Normal, 1.f);
    LoadReading(4);
    EXPECT_EQ(StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0), 0);
    EXPECT_FALSE(Counter().IsObjectActive());
    EXPECT_TRUE(StoredPreferences::GetString("EventTimerDate").empty());

    // The flag left by the challenge must not make the mission look started already, or it would
    // be skipped here.
    LoadReading(5);
    EXPECT_TRUE(Counter().IsObjectActive()) << "the mission still starts at its level";
    EXPECT_EQ(game::ChristmasEventManager::IsEventActive(), 1);
}

INSTANTIATE_TEST_SUITE_P(AcceptedNowOrStoredByAnOlderBuild, ARunningChallengeAlone,
                         testing::Bool());

class ChristmasProgressionMenuTest : public testing_mission::MissionTest {
protected:
    game::ChristmasProgressionMenuPanel& Menu() { return *Ui().ChristmasProgressionMenuPanel; }
    static bool IsActive(const engine::Ref<engine::Component>& component) {
        return component->GetSceneObject()->ActiveSelf();
    }
};

TEST_F(ChristmasProgressionMenuTest, ShowsHandedOutRewardsOpenAndShakesTheNewOnesLockOpen) {
    // 100 levels make the second reward the newest one. The time left is shown as days, hours and
    // minutes, "1:03:07", and the 30 seconds keep the minute from changing while the test runs.
    StoreRunningMission(100, TimeSpan::FromDays(1) + TimeSpan::FromHours(3) +
                                 TimeSpan::FromMinutes(7) + TimeSpan::FromSeconds(30));
    auto track = game::ChristmasEventDatas::DefaultTrack();
    track.ChristmasEventDataList[0].IsRewardGranted = true;
    engine::StoredPreferences::SetString("ChristmasEventsJson", track.ToJson());
    Start();
    auto& connectors = Menu()._connectorList;
    ASSERT_EQ(connectors.size(), track.ChristmasEventDataList.size());
    // A sprite with a name of its own lets the swap be recognised later by that name.
    connectors[1]->_recentlyUnlockedSprite = engine::Sprite{.name = "OpenLock", .size = {}};
    // Switched off beforehand, so that finding it enabled after CloseMenu proves that the close
    // turned it on.
    Menu()._connectorStarAnimators[1]->SetEnabled(false);

    // Opens the menu for reward 1 as the new one. Reward 0 shows its number and green light at
    // once, while reward 1 still looks locked, like those after it, until its shaking ends.
    Ui().ChristmasEventCounterPanel->OpenEventMenu(1, [] {});
    EXPECT_EQ(Menu()._eventTimeLeftText->GetText(), "1:03:07");
    EXPECT_TRUE(IsActive(connectors[0]->_numberText));
    EXPECT_EQ(connectors[0]->_numberText->GetText(), "1");
    EXPECT_TRUE(connectors[0]->_greenLightImage->Enabled());
    EXPECT_FALSE(IsActive(connectors[0]->_lockedImage));
    for (std::size_t i = 1; i < connectors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsActive(connectors[i]->_lockedImage));
        EXPECT_FALSE(IsActive(connectors[i]->_numberText));
        EXPECT_FALSE(connectors[i]->_greenLightImage->Enabled());
    }
    EXPECT_TRUE(connectors[1]->IsAnimationTriggered);
    EXPECT_FALSE(connectors[2]->IsAnimationTriggered);

    // The lock still shakes after 1 s and is open by 2.1 s, with its rotation back at zero.
    RunFor(1.f);
    EXPECT_NE(connectors[1]->_lockedImage->GetSprite().name, "OpenLock") << "still shaking";
    RunFor(1.1f);
    EXPECT_EQ(connectors[1]->_lockedImage->GetSprite().name, "OpenLock");
    EXPECT_TRUE(IsActive(connectors[1]->_greenLightImage));
    EXPECT_NEAR(connectors[1]->_lockedImage->GetTransform()->LocalEulerAngles().z, 0.f, 0.01f)
        << "back at rest";

    int closed = 0;
    engine::ScopedSubscription closing(Menu().OnEventPanelClosed, [&closed] { ++closed; });
    // The star is enabled and the trigger cleared within the call. The background is gone by 0.6
    // s, and by 2.1 s the event has been raised exactly once and the star is off again.
    Menu().CloseMenu();
    EXPECT_TRUE(Menu()._connectorStarAnimators[1]->Enabled());
    EXPECT_FALSE(connectors[1]->IsAnimationTriggered);
    RunFor(0.6f);
    EXPECT_FALSE(Menu()._bgTransform->ActiveSelf()) << "shrunk away";
    RunFor(1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Menu()._connectorStarAnimators[1]->Enabled());
    EXPECT_TRUE(Mission().GetChristmasEventDatas().ChristmasEventDataList[1].IsRewardGranted);
}

} // namespace

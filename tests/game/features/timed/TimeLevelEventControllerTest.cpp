/*
 * Checks a timed challenge in which 30 levels have to be completed before a deadline. Accepting it
 * stores a start time and a count, and completed levels raise the count while time remains. The
 * last level in time opens the reward page, and a level completed too late opens the fail page.
 * Tests raise the completion event without playing, and move the device clock by an offset to
 * reach the deadline. Ending the challenge empties both stored texts, and a restart picks up
 * whatever they still hold.
 */
#include "game/features/timed/TimeLevelEventController.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/DateTime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/holdra/Holdra.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/features/timed/TimeEventCompletePage.h"
#include "game/features/timed/TimeEventFailPage.h"
#include "game/features/timed/TimeEventOfferPage.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/services/hints/HintManager.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <string>
#include <vector>

namespace {

using engine::TimeSpan;

/// The game scene with the challenge controller; the device clock is moved by the tests.
class TimeLevelEventControllerTest : public testing_support::LevelTest {
protected:
    // The clock offset is global and would carry over into the next test. Subscriptions go before
    // the scene, while the events they are attached to still exist.
    void TearDown() override {
        engine::DateTime::SetClockOffset(TimeSpan());
        subscriptions.clear();
        LevelTest::TearDown();
    }

    void Start() {
        framework::Holdra::Instance().Initialize(); // hints are counted in the inventory
        StartWithOrder({"LV_1"});
        // The controller exists once the scene has started, so an end raised during the start
        // itself is not recorded in the list.
        subscriptions.emplace_back(Controller().OnEventEnded,
                                   [this](bool succeeded) { ended.push_back(succeeded); });
    }
    /// Starts the scene and accepts a challenge.
    void StartChallenge() {
        Start();
        Controller().RequestEvent();
    }
    // Raises the completion event directly, which keeps 30 completions within a moment of clock
    // time.
    void CompleteLevels(int count) {
        for (int i = 0; i < count; ++i) Hub().CompleteLevel();
    }
    /// The clock moved so that `left` of the challenge's time remains.
    void LeaveTime(TimeSpan left) {
        // Assumes the challenge was started with the clock unmoved. A duration of 24 hours with
        // one hour left would give an offset of 23 hours, and a negative rest puts the clock past
        // the deadline.
        engine::DateTime::SetClockOffset(TimeSpan::FromHours(Controller()._eventHour) - left);
    }
    /// The page of that type open under the panel's page parent, or none.
    template <class Page> engine::Ref<Page> OpenPage() {
        const auto parent = Ui().TimeEventPanel->_popupParent;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const auto page = parent->GetChild(i)->GetSceneObject()->GetComponent<Page>();
            // A page that is closing can still be a child of the parent, so its own mark decides
            // whether it counts as open.
            if (page && !page->IsPageDestroyed()) return page;
        }
        return {};
    }
    /// What a challenge started `ago` with `count` levels done leaves stored (as an older
    /// build stored it, with "IsEventActive" set too).
    static void StoreRunningChallenge(TimeSpan ago, int count) {
        // Has to run before the scene starts, since the controller restores from these values
        // while starting.
        engine::StoredPreferences::SetInt("IsEventActive", 1);
        engine::StoredPreferences::SetString("TimeSaveJson",
                                             (engine::DateTime::Now() - ago).ToString());
        game::EventData data;
        data.CompletedLevelCount = count;
        engine::StoredPreferences::SetString("EventSaveDataJson", data.ToJson());
    }
    static void Click(const engine::Ref<game::CustomButton>& button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    game::TimeLevelEventController& Controller() { return *Root().TimeLevelEventController; }
    int Hints() { return Root().hintManager->CurrentHintAmount(); }
    // A challenge counts as ended when both texts are empty. "IsEventActive" is left out, as it
    // does not decide whether a challenge runs.
    static bool IsStoredAsEnded() {
        return engine::StoredPreferences::GetString("EventSaveDataJson").empty() &&
               engine::StoredPreferences::GetString("TimeSaveJson").empty();
    }

    std::vector<bool> ended;
    // Declared after the list its callbacks write to, so it is destroyed first.
    std::vector<engine::ScopedSubscription> subscriptions;
};

struct DeadlineRow {
    const char* name;
    // Time left when the 30th level is completed; below zero means the deadline has passed.
    TimeSpan leftAtTheLast;
    bool succeeded;
    // Count expected at the end: a late level is not added, so it stays at 29.
    int count;
};

class TheLastLevel : public TimeLevelEventControllerTest,
                     public testing::WithParamInterface<DeadlineRow> {};

TEST_P(TheLastLevel, InTimeOpensTheRewardAndLateFailsAt29) {
    const auto& row = GetParam();
    StartChallenge();
    CompleteLevels(29);
    // 29 levels alone end nothing. The outcome is decided by the 30th together with the clock.
    EXPECT_TRUE(ended.empty());
    LeaveTime(row.leftAtTheLast);
    CompleteLevels(1);
    // Comparing the whole list also proves that the end was reported exactly once.
    EXPECT_EQ(ended, std::vector<bool>{row.succeeded});
    EXPECT_EQ(Controller().Data().CompletedLevelCount, row.count);
    EXPECT_EQ(Controller().IsRewardReady, row.succeeded);
    EXPECT_EQ(static_cast<bool>(OpenPage<game::TimeEventCompletePage>()), row.succeeded);
    const auto fail = OpenPage<game::TimeEventFailPage>();
    EXPECT_EQ(static_cast<bool>(fail), !row.succeeded);
    if (fail) EXPECT_EQ(fail->_progressText->GetText(), "29/30");
    // One more completion after the outcome must not move the count, or the pages would show
    // numbers beyond the result.
    CompleteLevels(1);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, row.count) << "counting has stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Deadline, TheLastLevel,
    testing::Values(DeadlineRow{"OneSecondLeft", TimeSpan::FromSeconds(1.5), true, 30},
                    DeadlineRow{"OneSecondLate", TimeSpan::FromSeconds(-1), false, 29}),
    [](const auto& info) { return std::string(info.param.name); });

class TheReward : public TimeLevelEventControllerTest, public testing::WithParamInterface<bool> {};

// No video is loaded here, so the ad button earns nothing, yet it ends the challenge just as the
// plain button does with its three hints. The parameter selects the button.
TEST_P(TheReward, IsThreeHintsOrEndsAtOnceWhenTheVideoIsNotWatched) {
    const bool withAd = GetParam();
    StartChallenge();
    // An hour left keeps all 30 completions inside the deadline.
    LeaveTime(TimeSpan::FromHours(1));
    CompleteLevels(30);
    const auto page = OpenPage<game::TimeEventCompletePage>();
    ASSERT_TRUE(page);
    // Read after the page has opened, so the difference covers what the button grants and nothing
    // earlier.
    const int hints = Hints();
    Click(withAd ? page->_getRewardWithAdButton : page->_getRewardButton);
    EXPECT_EQ(Hints(), hints + (withAd ? 0 : 3));
    EXPECT_TRUE(IsStoredAsEnded());
    EXPECT_FALSE(Controller().IsRewardReady);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 0);
    EXPECT_TRUE(page->IsPageDestroyed());
}

INSTANTIATE_TEST_SUITE_P(Buttons, TheReward, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "WithAnAbortedAd" : "Plain");
});

// A reward that was earned but not yet collected is paid out at quit at the plain rate of three
// hints. Otherwise closing the game on the reward page would lose it.
TEST_F(TimeLevelEventControllerTest, QuittingWithTheRewardReadyGrantsThreeHintsAndEndsIt) {
    StartChallenge();
    LeaveTime(TimeSpan::FromHours(1));
    CompleteLevels(30);
    const int hints = Hints();
    engine::Application::Quit();
    Frame();
    EXPECT_EQ(Hints(), hints + 3);
    EXPECT_TRUE(IsStoredAsEnded());
}

TEST_F(TimeLevelEventControllerTest, TheFailPageEndsTheChallengeOrKeepsItWithoutAWatchedVideo) {
    StartChallenge();
    // One second late, so the single completion below opens the fail page instead of being
    // counted.
    LeaveTime(TimeSpan::FromSeconds(-1));
    CompleteLevels(1);
    auto page = OpenPage<game::TimeEventFailPage>();
    ASSERT_TRUE(page);
    // The page closes although no time was added. The challenge goes on with its time used up, so
    // the fail page can be asked for again.
    Click(page->_addExtraTimeButton);
    EXPECT_TRUE(game::TimeLevelEventController::IsChallengeRunning());
    EXPECT_FALSE(Controller().CheckTime()) << "no video was watched: the time stays up";
    EXPECT_TRUE(page->IsPageDestroyed());

    Ui().TimeEventPanel->RequestPage(game::TimeEventPageType::Fail);
    page = OpenPage<game::TimeEventFailPage>();
    ASSERT_TRUE(page);
    // Continuing without extra time gives the challenge up and clears what was stored.
    Click(page->_continueButton);
    EXPECT_TRUE(IsStoredAsEnded());
}

/// The challenge with a rewarded video ready: every video shown is watched.
class WatchedVideo : public testing_support::WithRewardedVideo<TimeLevelEventControllerTest> {};

TEST_F(WatchedVideo, TheRewardWithAnAdEndsTheChallengeBeforeItsSixHintsArrive) {
    StartChallenge();
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    LeaveTime(TimeSpan::FromHours(1));
    CompleteLevels(30);
    const auto page = OpenPage<game::TimeEventCompletePage>();
    ASSERT_TRUE(page);
    const int hints = Hints();
    // Holds the stored state at each update of the hint text, which is the moment the hints
    // arrive.
    std::vector<bool> endedAtTheGrant;
    subscriptions.emplace_back(Root().hintManager->onUpdateText, [this, &endedAtTheGrant] {
        endedAtTheGrant.push_back(IsStoredAsEnded() && !Controller().IsRewardReady);
    });
    Click(page->_getRewardWithAdButton);
    EXPECT_EQ(Hints(), hints + 6);
    // A single entry means the six hints came in one update, and its value means the challenge had
    // already ended. With that order, a stop right after the grant cannot pay the reward twice.
    EXPECT_EQ(endedAtTheGrant, std::vector<bool>{true});
    EXPECT_TRUE(IsStoredAsEnded());
}

TEST_F(WatchedVideo, ExtraTimeIsAFreshHourFromTheVideoWithTheCountKept) {
    StartChallenge();
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    CompleteLevels(5);
    // Two hours late: one hour added to the old period would still be over.
    LeaveTime(-TimeSpan::FromHours(2));
    // This level comes too late: it opens the fail page and the count stays at 5.
    CompleteLevels(1);
    const auto page = OpenPage<game::TimeEventFailPage>();
    ASSERT_TRUE(page);
    Click(page->_addExtraTimeButton);
    EXPECT_TRUE(Controller().CheckTime());
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 5);
    EXPECT_TRUE(game::TimeLevelEventController::IsChallengeRunning());
    // Without the new start in storage, a restart would bring back the old one and the challenge
    // would be over again.
    EXPECT_EQ(engine::StoredPreferences::GetString("TimeSaveJson"),
              Controller()._startDateTime.ToString())
        << "the new start survives a restart";

    CompleteLevels(1);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 6) << "levels count again";
    // The clock is still far ahead, so the next moves are added to the present offset. The extra
    // hour holds at 59 minutes and is gone at 61.
    const auto offset = engine::DateTime::ClockOffset();
    engine::DateTime::SetClockOffset(offset + TimeSpan::FromMinutes(59));
    EXPECT_TRUE(Controller().CheckTime());
    engine::DateTime::SetClockOffset(offset + TimeSpan::FromMinutes(61));
    EXPECT_FALSE(Controller().CheckTime());
}

TEST_F(TimeLevelEventControllerTest, TheCountdownShowsWholeHoursMinutesAndSeconds) {
    StartChallenge();
    // 27 hours must show as 27 and not wrap into a day and three hours. The half second is cut
    // off, and it also gives the frame time to run before the display would fall to 08.
    LeaveTime(TimeSpan::FromHours(27) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9.5));
    Frame();
    EXPECT_EQ(Ui().TimeEventPanel->_timeText->GetText(), "27:05:09");
    CompleteLevels(3);
    EXPECT_EQ(Ui().TimeEventPanel->_completedLevelCounterText->GetText(), "3/30");
}

TEST_F(TimeLevelEventControllerTest, TheIconShowsFromALevelsCompletionUntilTheNextLevelIsCreated) {
    Start();
    // Held once for the whole test: without a challenge a completion leaves the icon hidden, with
    // one it shows it, and the creation of the next level hides it.
    const auto icon = Ui().TimeEventPanel->_eventIcon;
    CompleteLevels(1);
    EXPECT_FALSE(icon->ActiveSelf()) << "no challenge runs";
    Controller().RequestEvent();
    CompleteLevels(1);
    EXPECT_TRUE(icon->ActiveSelf());
    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    EXPECT_FALSE(icon->ActiveSelf());
}

// Walks through the offer twice. A refusal leaves the controller idle and able to offer again, and
// an acceptance starts the counting from zero.
TEST_F(TimeLevelEventControllerTest, TheOfferPageStartsOrRejectsTheChallenge) {
    Start();
    int started = 0;
    int rejected = 0;
    subscriptions.emplace_back(Controller().OnEventStarted, [&started] { ++started; });
    subscriptions.emplace_back(Controller().OnEventOfferRejected, [&rejected] { ++rejected; });
    // Completed before any acceptance, so these two levels must not be credited to a challenge
    // started later.
    CompleteLevels(2);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 0) << "idle: nothing counts";

    Controller().RequestOfferPanelWithButton();
    auto offer = OpenPage<game::TimeEventOfferPage>();
    ASSERT_TRUE(offer);
    Click(offer->_noThanksButton);
    EXPECT_EQ(rejected, 1);
    EXPECT_FALSE(game::TimeLevelEventController::IsChallengeRunning());

    Controller().RequestOfferPanelWithButton();
    offer = OpenPage<game::TimeEventOfferPage>();
    ASSERT_TRUE(offer);
    Click(offer->_startButton);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game::TimeLevelEventController::IsChallengeRunning());
    CompleteLevels(2);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 2);
}

// Restoring has to bring back the stored 5 as it is. The next completion then makes it 6, which
// shows that the start itself did not count as a level.
TEST_F(TimeLevelEventControllerTest, ARestartRestoresTheChallengeWithoutCountingALevel) {
    StoreRunningChallenge(TimeSpan::FromHours(1), 5);
    Start();
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 5);
    EXPECT_TRUE(Controller().CheckTime());
    CompleteLevels(1);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 6);

    // Dropped before the root is destroyed, because the controller that owns the event goes with
    // it. The frame afterwards lets the destruction take place.
    subscriptions.clear();
    engine::Destroy(Root().GetSceneObject());
    Frame();
    EXPECT_EQ(engine::StoredPreferences::GetString("EventSaveDataJson"),
              R"({"CompletedLevelCount":6,"RequestedLevelCount":30})");
}

// The start time lies 1000 hours back, so the fail page opens during the start, without any level
// being completed, and shows the stored 29.
TEST_F(TimeLevelEventControllerTest, ARestartAfterTheDeadlineOpensTheFailPageWithTheStoredCount) {
    StoreRunningChallenge(TimeSpan::FromHours(1000), 29);
    Start();
    const auto fail = OpenPage<game::TimeEventFailPage>();
    ASSERT_TRUE(fail);
    EXPECT_EQ(fail->_progressText->GetText(), "29/30");
}

// The flag is shared with the mission, so on its own, without a stored start time, it must not
// bring a challenge to life.
TEST_F(TimeLevelEventControllerTest, TheMissionsFlagAloneIsNotAChallenge) {
    engine::StoredPreferences::SetInt("IsEventActive", 1);
    Start();
    EXPECT_FALSE(game::TimeLevelEventController::IsChallengeRunning());
    CompleteLevels(3);
    EXPECT_EQ(Controller().Data().CompletedLevelCount, 0);
    EXPECT_FALSE(OpenPage<game::TimeEventFailPage>());
    EXPECT_FALSE(OpenPage<game::TimeEventCompletePage>());
    // Losing focus and quitting are moments at which a running challenge could be stored. An idle
    // controller must write no start time and must leave the mission's flag alone.
    Engine().SetApplicationFocused(false);
    engine::Application::Quit();
    Frame();
    EXPECT_EQ(engine::StoredPreferences::GetInt("IsEventActive", 0), 1) << "left to the mission";
    EXPECT_TRUE(engine::StoredPreferences::GetString("TimeSaveJson").empty());
}

struct LevelListRow {
    const char* name;
    // Null leaves the remote value unset, so the built-in list applies.
    const char* text;
    std::vector<int> levels;
    int formatErrors;
};

class TheRemoteLevelList : public TimeLevelEventControllerTest,
                           public testing::WithParamInterface<LevelListRow> {};

// One bad entry rejects the whole text: "4,x,8" gives an empty list with one logged error, neither
// 4 and 8 nor the default levels. The value has to be set before the scene loads, because the list
// is read while loading.
TEST_P(TheRemoteLevelList, IsReadOrRejectedWhole) {
    const auto& row = GetParam();
    ServeOrder({"LV_1"});
    if (row.text) {
        auto values = sdk::RemoteValues::All();
        values["EventLevelsJson"] = row.text;
        sdk::RemoteValues::Set(values);
    }
    LoadGameScene();
    EXPECT_EQ(Controller().EventLevelNumbers(), row.levels);
    EXPECT_EQ(Log().Count("FORMAT ERROR"), row.formatErrors);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TheRemoteLevelList,
    testing::Values(LevelListRow{"Default", nullptr, {2, 15, 25, 35, 45, 55}, 0},
                    LevelListRow{"TwoLevels", "4,8", {4, 8}, 0},
                    LevelListRow{"NotANumber", "4,x,8", {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no scene, since the record is plain data.
TEST(EventData, ReadsOnlyARecordOfWholeNumbersThatFit) {
    const auto data =
        game::EventData::FromJson(R"({"CompletedLevelCount":7,"RequestedLevelCount":30})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CompletedLevelCount, 7);
    EXPECT_EQ(data->ToJson(), R"({"CompletedLevelCount":7,"RequestedLevelCount":30})");
    // Rejected in turn: no text, a list instead of an object, a count given as a string, a missing
    // field, and two numbers that do not fit. 99999999999 is above 2147483647, the largest 32-bit
    // int, and has to be refused instead of being cut down.
    for (const char* bad : {"", "[]", R"({"CompletedLevelCount":"7","RequestedLevelCount":30})",
                            R"({"CompletedLevelCount":7})",
                            R"({"CompletedLevelCount":1e30,"RequestedLevelCount":30})",
                            R"({"CompletedLevelCount":99999999999,"RequestedLevelCount":30})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(game::EventData::FromJson(bad));
    }
}

} // namespace

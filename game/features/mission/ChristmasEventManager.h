#pragma once

#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "game/core/CurrentLevelType.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/mission/ChristmasEventDatas.h"
#include "game/features/mission/LevelFlowSubscriptions.h"
#include "game/features/mission/LiveEventClock.h"
#include "game/levels/LevelMode.h"

#include <functional>
#include <string>

namespace game {

/// The mission: a seasonal live event under the remote switch "IsQuimblyMissionActive". It
/// starts at the level load whose index read equals the remote start level, then runs for the
/// remote time limit; every normal level completed meanwhile counts toward a track of five
/// rewards. A due reward opens the progression menu over the finished level, and is handed out
/// once the player has closed the menu and the star animation has run.
///
/// The running flag "IsEventActive" is the mission's own; the timed level challenge keeps its
/// running state in its stored start time.
class ChristmasEventManager : public CustomBehaviour {
public:
    /// Hands a reward out.
    using RewardDelegate = std::function<void()>;

    /// Base caching; with the remote switch on: loads or creates the track, subscribes the
    /// level-load and completion handlers, resumes the timer of a running mission and hands out
    /// rewards that became due before the app was last closed.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// The hub's loaded-with-type handler; runs before the level manager advances its index.
    void LevelLoadedWithType(CurrentLevelType levelType);
    /// The level base's completion handler: counts a normal level while the mission runs.
    void LevelCompleted(LevelMode levelMode, float duration);
    /// Decides the record's reward: with `isGiveInstant` the menu opens after the completion
    /// delay and the reward follows its closing; otherwise it is handed out at once.
    void DecideGrantingEventReward(const ChristmasEventData& christmasEventData,
                                   bool isGiveInstant);
    /// Waits the completion delay plus 0.5 s of game time, then opens the menu for the reward.
    engine::Routine OpenEventMenuAfterGrantCo(int rewardId, RewardDelegate rewardDelegate);
    /// Sets up the end and the time left, which only ever shrinks.
    void HandleEventTimer();

    const ChristmasEventDatas& GetChristmasEventDatas() const { return _christmasEventDatas; }
    ChristmasEventDatas& GetChristmasEventDatas() { return _christmasEventDatas; }
    /// Writes the track to "ChristmasEventsJson".
    void SaveChristmasEventDatas();
    /// Marks the record at `index` granted, when there is one, and saves the track.
    void MarkRewardGranted(int index);

    /// "IsEventActive": 1 while the mission runs. Read as set only with the mission's end
    /// ("EventTimerDate") stored: older builds also set it for the timed challenge alone.
    static int IsEventActive();
    static void SetIsEventActive(int value);
    /// "EventTimerDate": the mission's end, as local date-and-time text.
    static std::string EventTimerDate();
    static void SetEventTimerDate(const std::string& value);
    /// "EventTimerHours": the mission's time left, as invariant time-span text.
    static std::string EventTimerHours();
    static void SetEventTimerHours(const std::string& value);
    /// "LevelPastAfterChristmasEventStarted": normal levels completed while the mission ran.
    static int LevelPastAfterChristmasEventStarted();
    static void SetLevelPastAfterChristmasEventStarted(int value);
    /// "SpecialLevelUnlockBonus": free special-chapter unlocks held.
    static int SpecialLevelUnlockBonus();
    static void SetSpecialLevelUnlockBonus(int value);
    /// "ChristmasEventsJson": the stored track.
    static std::string ChristmasEventsJson();
    static void SetChristmasEventsJson(const std::string& value);

    /// True from the moment a reward becomes due until the next level load.
    bool IsRewardGranted() const { return isRewardGranted_; }
    /// The time left while the app runs.
    engine::TimeSpan EventTimerHoursCached() const { return eventTimerHoursCached_; }
    /// The reward action last decided.
    RewardDelegate RewardDel;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    /// The countdown, on game time.
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The reward action of a type.
    static RewardDelegate RewardOf(ChristmasRewardType type);
    /// Decides each ungranted reward that `completedLevels` has made due, in track order.
    void DecideDueRewards(int completedLevels, bool isGiveInstant);
    /// Both handlers on or off together.
    void SetListening(bool isListening);
    void SetCounterPanelActive(bool isActive);
    void PopulateCounterPanel();

    bool isRewardGranted_ = false;
    bool _isEventTimerHandled = false;
    bool _isTimerStarted = false;
    engine::TimeSpan eventTimerHoursCached_;
    ChristmasEventDatas _christmasEventDatas;
    SecondTicker _inGameClockTicker;
    float _currentDuration = 0.f;
    engine::RoutineHandle _rewardGrantRoutine;
    LevelFlowSubscriptions levelFlow_;
};

} // namespace game

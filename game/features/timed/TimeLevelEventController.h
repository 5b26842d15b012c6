#pragma once

#include "engine/assets/OperationList.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/timed/EventData.h"

#include <string>
#include <vector>

namespace game {

/// The remote challenge text as it was read; nothing reads it.
struct EventLevels {
    std::string json;
};

/// The level numbers of the remote "EventLevelsJson"; nothing else reads them.
struct EventLevelsFromJson {
    std::vector<int> Levels;
};

/// The timed level challenge: once accepted, every completed level counts; reaching the goal
/// within `_eventHour` hours opens the reward page (3 hints, or 6 after a rewarded video),
/// running out of time the fail page (end, or one more hour after a rewarded video). The
/// challenge survives restarts in "EventSaveDataJson" and "TimeSaveJson" and runs on
/// wall-clock time, also while the game is closed.
///
/// A challenge runs while its start time ("TimeSaveJson") is stored: it is stored when a
/// challenge starts or gets extra time and cleared when the challenge ends. The stored
/// "IsEventActive" is the mission event's alone; older builds also set it for a challenge,
/// which always stored its start time with it, so such a save still reads as running.
class TimeLevelEventController : public CustomBehaviour {
public:
    /// Reads the remote level list, then restores a running challenge (and checks it once,
    /// without counting a level) or waits idle.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// The idle level-creation handler: does nothing.
    void RequestOffer() {}
    /// Opens the offer page.
    void RequestOfferPanelWithButton();
    /// Starts a challenge: a full period from now, the flag stored, counting on.
    void RequestEvent();
    /// Counts a completed level while time remains; ends the challenge when the goal is
    /// reached (complete page) or the time is up (fail page; that level does not count).
    void CheckEventCompletion();
    /// Duration − (now − start), never below zero.
    engine::TimeSpan GetRemainingTime() const;
    bool CheckTime() const;
    /// 3 hints, or 6 after a watched video; the challenge ends at once either way.
    void GetReward(bool withAd);
    /// After a watched video: a fresh period of `hours` from that moment, counting again.
    void AddExtraTime(float hours);
    /// Ends the challenge: a fresh record, nothing stored.
    void ResetEventData();
    /// Stores the start time and the record while a challenge runs.
    void SaveTime();
    void PopulateDataFromExistingSave();
    void InitDateTime();
    void EventStartedNotif();
    void EventOfferRejectedNotif();
    void EventEndedNotif(bool isSucceeded);

    /// The fail page's extra time.
    static constexpr float kExtraTimeHours = 1.f;

    /// A start time is stored.
    static bool IsChallengeRunning();
    /// A challenge was started or restored and has not ended (kept in memory).
    bool IsRunning() const { return isRunning_; }

    const game::EventData& Data() const { return EventData; }
    const std::vector<int>& EventLevelNumbers() const { return _eventLevels.Levels; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("_eventHour", &TimeLevelEventController::_eventHour);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        list.Add("RequestOfferPanelWithButton",
                 &TimeLevelEventController::RequestOfferPanelWithButton);
    }

    /// The challenge length in hours.
    int _eventHour = 24;
    engine::DateTime _startDateTime;
    engine::TimeSpan _challengeDuration;
    EventLevels _eventJson;
    EventLevelsFromJson _eventLevels;
    game::EventData EventData;
    engine::TimeSpan CurrentDuration;
    engine::Event<> OnEventStarted;
    engine::Event<> OnEventOfferRejected;
    engine::Event<bool> OnEventEnded;
    /// The remote text last read.
    std::string json;
    /// The goal was reached and the reward not yet taken.
    bool IsRewardReady = false;

protected:
    /// Stores the challenge when the application loses focus.
    void OnApplicationFocus(bool focused) override;
    /// With the reward ready, the plain reward is granted and the challenge ends.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void ParseEventLevels();
    /// The completion check; `countsLevel` is false for the start-up check, where no level was
    /// just played.
    void EvaluateEvent(bool countsLevel);
    void SubscribeCompletion();
    void RefreshCounter();

    /// A challenge was started or restored and has not ended.
    bool isRunning_ = false;
    engine::ScopedSubscription completionSubscription_;
    engine::ScopedSubscription offerSubscription_;
};

} // namespace game

/*
 * Runs a timed challenge from start to reward and keeps it across restarts. Initialize looks for a
 * stored start time: if there is one, it restores the record and the clock and judges the
 * challenge once; otherwise the controller waits until RequestEvent starts one. While it runs,
 * each level completion leads to EvaluateEvent, which counts the level or ends the challenge with
 * a page and an event. The in-memory running flag decides whether SaveTime writes, so it must be
 * set before saving and cleared when the stored data is cleared.
 */
#include "game/features/timed/TimeLevelEventController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/TextFormat.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/UIManager.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/services/hints/HintManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"

#include <charconv>
#include <sstream>

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeLevelEventController);

namespace time_level_event_controller {
// Holds the record with the level counts; the start time is stored apart from it, through
// EventData::SetTimeSaveJson.
constexpr const char* kEventSaveDataKey = "EventSaveDataJson";
constexpr int kPlainRewardHints = 3;
constexpr int kAdRewardHints = 6;
} // namespace time_level_event_controller

namespace tlec = time_level_event_controller;

void TimeLevelEventController::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    json = RemoteConfigManager::EventLevelsJson();
    engine::EngineLog::Log("EVENT STRING : " + json + " ");
    ParseEventLevels();
    EventData = game::EventData();
    if (IsChallengeRunning()) {
        isRunning_ = true;
        // The duration must be in place before EvaluateEvent, because the remaining time is worked
        // out from it and the start time set by InitDateTime.
        _challengeDuration = engine::TimeSpan::FromHours(_eventHour);
        PopulateDataFromExistingSave();
        InitDateTime();
        // Subscribing comes before the check: EvaluateEvent disconnects this subscription when it
        // ends the challenge, so the other order would leave an ended challenge still listening.
        SubscribeCompletion();
        // A challenge whose time ran out while the game was closed fails here, and one that
        // reached its goal in time opens its reward page again.
        EvaluateEvent(false);
    } else {
        offerSubscription_ =
            engine::ScopedSubscription(EventManager->OnCreateLevel,
                                       WeakAction(*this, &TimeLevelEventController::RequestOffer));
    }
}

// Reads comma-separated whole numbers into a local list first, so one bad piece rejects the whole
// text: "4,8,x" adds nothing, not even 4 and 8. An empty text has no pieces and adds nothing.
void TimeLevelEventController::ParseEventLevels() {
    std::vector<int> levels;
    std::stringstream pieces(json);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The second test demands that the number fills the piece. "12a" is refused, and so is "
        // 12", because from_chars does not skip spaces; a number too large for int gives an error.
        if (error != std::errc() || end != piece.data() + piece.size()) {
            engine::EngineLog::Warning("FORMAT ERROR");
            return;
        }
        levels.push_back(value);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        engine::EngineLog::Log(engine::TextFormat::FormatInvariant("EVENT ORDER INDEX {0} : {1}",
                                                                   static_cast<int>(i), levels[i]));
        _eventLevels.Levels.push_back(levels[i]);
    }
}

void TimeLevelEventController::RequestOfferPanelWithButton() {
    if (UiManager && UiManager->TimeEventPanel) {
        UiManager->TimeEventPanel->RequestPage(TimeEventPageType::Offer);
    }
}

void TimeLevelEventController::RequestEvent() {
    _challengeDuration = engine::TimeSpan::FromHours(_eventHour);
    _startDateTime = engine::DateTime::Now();
    // Must precede SaveTime, which writes nothing while this flag is false.
    isRunning_ = true;
    // Stored at once: the stored start time is what says a challenge runs.
    SaveTime();
    EventStartedNotif();
    offerSubscription_.Disconnect();
    SubscribeCompletion();
}

void TimeLevelEventController::CheckEventCompletion() {
    EvaluateEvent(true);
}

// Judges the challenge: time first, then the count. With a goal of 5, the fifth level completed in
// time raises the count from 4 to 5, 5 < 5 is false, and the reward page opens. A level completed
// after the time is up fails the challenge uncounted.
void TimeLevelEventController::EvaluateEvent(bool countsLevel) {
    const auto panel = UiManager ? UiManager->TimeEventPanel : engine::Ref<TimeEventPanel>();
    if (CheckTime()) {
        if (countsLevel) ++EventData.CompletedLevelCount;
        if (EventData.CompletedLevelCount < EventData.RequestedLevelCount) {
            RefreshCounter();
            return;
        }
        engine::EngineLog::Log("EVENT COMPLETED");
        IsRewardReady = true;
        if (panel) panel->RequestPage(TimeEventPageType::Complete);
        EventEndedNotif(true);
    } else {
        engine::EngineLog::Log("EVENT FAILED");
        if (panel) panel->RequestPage(TimeEventPageType::Fail);
        EventEndedNotif(false);
    }
    // Both endings reach this line, so later levels no longer count. The running flag and stored
    // start time stay until ResetEventData, which lets a failed challenge still be extended.
    completionSubscription_.Disconnect();
    RefreshCounter();
}

engine::TimeSpan TimeLevelEventController::GetRemainingTime() const {
    // With 24 hours and a start 20 hours ago, 4 hours remain; with a start 30 hours ago the result
    // is -6 hours and zero is returned.
    const auto remaining = _challengeDuration - (engine::DateTime::Now() - _startDateTime);
    return remaining > engine::TimeSpan() ? remaining : engine::TimeSpan();
}

bool TimeLevelEventController::CheckTime() const {
    return GetRemainingTime() > engine::TimeSpan();
}

void TimeLevelEventController::GetReward(bool withAd) {
    const auto hints = GameManager ? GameManager->hintManager : engine::Ref<HintManager>();
    // Before any video result, which may come during the request: an aborted video grants
    // nothing and the challenge is over.
    ResetEventData();
    if (withAd) {
        // Captures the hint manager rather than this controller, so the grant does not depend on
        // the challenge data that was just reset.
        auto grant = [hints] {
            if (hints) hints->AddHint(tlec::kAdRewardHints);
        };
        services::Kestrow::RewardedVideo().Show(grant, {}, std::string("EVENT_HINT"));
    } else if (hints) {
        hints->AddHint(tlec::kPlainRewardHints);
    }
}

void TimeLevelEventController::AddExtraTime(float hours) {
    // The new period starts when the grant runs, not when the video is requested, so watching
    // costs no time. The completed count is kept, and the completion handler is connected again
    // because the failure disconnected it.
    auto grant = WeakAction(*this, [hours](TimeLevelEventController& self) {
        self._challengeDuration = engine::TimeSpan::FromHours(hours);
        self._startDateTime = engine::DateTime::Now();
        self.SaveTime();
        self.SubscribeCompletion();
    });
    services::Kestrow::RewardedVideo().Show(grant, {}, std::string("EVENT_EXTRATIME"));
}

void TimeLevelEventController::ResetEventData() {
    EventData = game::EventData();
    IsRewardReady = false;
    // Without this, the next SaveTime, on focus loss or destruction, would write the ended
    // challenge back to storage.
    isRunning_ = false;
    completionSubscription_.Disconnect();
    engine::StoredPreferences::SetString(tlec::kEventSaveDataKey, "");
    game::EventData::SetTimeSaveJson("");
}

void TimeLevelEventController::SaveTime() {
    // Idle, nothing is stored: a stored start time means a running challenge.
    if (!isRunning_) return;
    game::EventData::SetTimeSaveJson(_startDateTime.ToString());
    engine::StoredPreferences::SetString(tlec::kEventSaveDataKey, EventData.ToJson());
}

// A record that does not read costs only the level count; the start time is stored separately and
// the challenge goes on.
void TimeLevelEventController::PopulateDataFromExistingSave() {
    const auto text = engine::StoredPreferences::GetString(tlec::kEventSaveDataKey, "");
    if (auto data = game::EventData::FromJson(text)) {
        EventData = *data;
    } else {
        engine::EngineLog::Warning("TimeLevelEventController: the stored challenge record does "
                                   "not read; the count starts again.");
        EventData = game::EventData();
    }
}

void TimeLevelEventController::InitDateTime() {
    if (const auto start = engine::DateTime::Parse(game::EventData::TimeSaveJson())) {
        _startDateTime = *start;
        return;
    }
    // With no readable start time, the full duration counts from now.
    _startDateTime = engine::DateTime::Now();
}

void TimeLevelEventController::EventStartedNotif() {
    OnEventStarted.Raise();
}

void TimeLevelEventController::EventOfferRejectedNotif() {
    OnEventOfferRejected.Raise();
}

void TimeLevelEventController::EventEndedNotif(bool isSucceeded) {
    OnEventEnded.Raise(isSucceeded);
}

bool TimeLevelEventController::IsChallengeRunning() {
    return !game::EventData::TimeSaveJson().empty();
}

void TimeLevelEventController::SubscribeCompletion() {
    completionSubscription_ = engine::ScopedSubscription(
        EventManager->OnCompleteLevel,
        WeakAction(*this, &TimeLevelEventController::CheckEventCompletion));
}

void TimeLevelEventController::RefreshCounter() {
    if (UiManager && UiManager->TimeEventPanel)
        UiManager->TimeEventPanel->PopulateIconLevelCounter();
}

void TimeLevelEventController::OnApplicationFocus(bool focused) {
    // Levels counted since the last save reach storage here or in OnDestroy; a mobile system may
    // end an app in the background without further notice.
    if (!focused) SaveTime();
}

void TimeLevelEventController::OnApplicationQuit() {
    // Grants the unclaimed reward and clears the challenge, so the SaveTime in a later OnDestroy
    // has nothing to write.
    if (IsRewardReady) GetReward(false);
}

void TimeLevelEventController::OnDestroy() {
    SaveTime();
    completionSubscription_.Disconnect();
    offerSubscription_.Disconnect();
    CustomBehaviour::OnDestroy();
}

} // namespace game

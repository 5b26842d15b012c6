/*
 * Runs a timed mission that counts completed levels and hands out the track's rewards. Initialize
 * restores the track and timer and settles rewards still owed; after that, level events start the
 * mission, count levels and decide rewards, while OnFrame counts the time down and ends the
 * mission at zero. Flag, end, time left, count and track live in stored preferences, so they
 * outlast a restart, and the cached time left is the working copy. The end must be stored before
 * the flag counts as set.
 */
#include "game/features/mission/ChristmasEventManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/ChristmasEventCounterPanel.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasEventManager);

namespace ChristmasEventManagerDetail {

const char* AnalyticsEventOf(ChristmasRewardType type) {
    switch (type) {
    case ChristmasRewardType::FreeHints3:
        return "EventReward_3AddHint";
    case ChristmasRewardType::SpecialLevelPacks2:
        return "EventReward_2SpecialLevelUnlockBonus";
    case ChristmasRewardType::FreeHint3AndSpecialLevelPacks3:
        return "EventReward_3AddHint+3SpecialLevelUnlockBonus";
    case ChristmasRewardType::NoAdsForMinutes10:
        return "EventReward_10MinutesNoAds";
    case ChristmasRewardType::NoAdsForHours6:
        return "EventReward_6HoursNoAds";
    }
    return "";
}

void AddHints(int amount) {
    const auto& root = GameManager::Instance;
    if (root && root->hintManager) root->hintManager->AddHint(amount);
}

// Adds to the stored bonus, so unused unlocks from earlier rewards are kept.
void AddSpecialLevelUnlockBonus(int amount) {
    ChristmasEventManager::SetSpecialLevelUnlockBonus(
        ChristmasEventManager::SpecialLevelUnlockBonus() + amount);
}

void StartNoAds(engine::TimeSpan span) {
    const auto& root = GameManager::Instance;
    if (root && root->InGameNoAdsPriceManager) {
        root->InGameNoAdsPriceManager->StartInGameNoAdsPriceTimer(span);
    }
}

} // namespace ChristmasEventManagerDetail

void ChristmasEventManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (!RemoteConfigManager::IsQuimblyMissionActive()) {
        engine::EngineLog::Log("IsEventActive:False");
        return;
    }
    const std::string stored = ChristmasEventsJson();
    if (stored.empty()) {
        _christmasEventDatas = ChristmasEventDatas::DefaultTrack();
        SaveChristmasEventDatas();
    } else if (auto track = ChristmasEventDatas::FromJson(stored)) {
        _christmasEventDatas = std::move(*track);
    } else {
        // Kept as stored until the track is next saved.
        engine::EngineLog::Error("\"ChristmasEventsJson\" does not read as a reward track; the "
                                 "default track is used");
        _christmasEventDatas = ChristmasEventDatas::DefaultTrack();
    }
    SetListening(true);
    if (IsEventActive() == 1) HandleEventTimer();
    // Hands out rewards that became due earlier but were never marked, for instance when the game
    // closed before the menu opened. It does not depend on the mission being active: the six-hour
    // reward clears the flag before it is handed out, so such a check would lose it.
    DecideDueRewards(LevelPastAfterChristmasEventStarted(), false);
}

void ChristmasEventManager::SetListening(bool isListening) {
    if (!isListening) {
        levelFlow_.Stop();
        return;
    }
    levelFlow_.Listen(*this, *EventManager, &ChristmasEventManager::LevelLoadedWithType,
                      &ChristmasEventManager::LevelCompleted);
}

// Sets up the time left, either for a first start or from a stored end. A stored end is not
// replaced, so starting the mission again goes on from the old end and does not grant a new limit.
// An end that cannot be read counts as no time left, and OnFrame then ends the mission.
void ChristmasEventManager::HandleEventTimer() {
    const std::string storedEnd = EventTimerDate();
    if (storedEnd.empty()) {
        const auto limit =
            engine::TimeSpan::FromHours(RemoteConfigManager::QuimblyMissionTimeLimitHours());
        SetEventTimerDate(LiveEventClock::EndText(limit));
        // Read back from the stored text, so the time left is measured against the same end that a
        // later start will read.
        const auto end = LiveEventClock::ReadEnd(EventTimerDate(), "EventTimerDate");
        SetEventTimerHours(LiveEventClock::TimeLeftText(end ? *end - engine::DateTime::Now()
                                                            : engine::TimeSpan()));
    } else {
        const auto end = LiveEventClock::ReadEnd(storedEnd, "EventTimerDate");
        SetEventTimerHours(LiveEventClock::TimeLeftText(
            end ? LiveEventClock::TimeLeftAtStart(*end, EventTimerHours()) : engine::TimeSpan()));
    }
    eventTimerHoursCached_ =
        LiveEventClock::ReadTimeLeft(EventTimerHours()).value_or(engine::TimeSpan());
    // From here on OnFrame may trust the cached time.
    _isEventTimerHandled = true;
}

void ChristmasEventManager::LevelLoadedWithType(CurrentLevelType) {
    isRewardGranted_ = false;
    // Without a connection the counter is hidden and levels stop counting; within this class only
    // Initialize starts listening again.
    if (!GenericTools::isThereInternet()) {
        SetCounterPanelActive(false);
        SetListening(false);
        return;
    }
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) return;
    // The mission starts when exactly this level is loaded, not any later one.
    if (levels->currentLevelIndex == RemoteConfigManager::QuimblyMissionStartLevel() &&
        IsEventActive() != 1) {
        // The end first: the flag counts as the mission's only with an end stored.
        HandleEventTimer();
        SetIsEventActive(1);
        SetCounterPanelActive(true);
        PopulateCounterPanel();
        if (UiManager->ChristmasEventCounterPanel)
            UiManager->ChristmasEventCounterPanel->OpenEventMenu();
    }
    // Reads the flag again, so a mission started just above goes straight on to its running state.
    // The clock starts with a loaded level, and keeps running in modes where the counter is
    // hidden.
    if (IsEventActive() == 1) {
        _isTimerStarted = true;
        const bool isNormal = levels->currentLevelMode == LevelMode::Normal;
        SetCounterPanelActive(isNormal);
        if (isNormal) PopulateCounterPanel();
    } else {
        SetCounterPanelActive(false);
    }
}

void ChristmasEventManager::LevelCompleted(LevelMode levelMode, float duration) {
    // Special levels do not count toward rewards; the other modes do.
    if (levelMode == LevelMode::Special || IsEventActive() != 1) return;
    // Must be set before the rewards are decided, because the routine started there waits for this
    // long.
    _currentDuration = duration;
    const int count = LevelPastAfterChristmasEventStarted() + 1;
    // Stored before the rewards are decided, so a reward interrupted now is still found due at the
    // next start. Going from 49 to 50 makes the default track's first reward due.
    SetLevelPastAfterChristmasEventStarted(count);
    DecideDueRewards(count, true);
}

void ChristmasEventManager::DecideDueRewards(int completedLevels, bool isGiveInstant) {
    // Deciding marks records but never adds or removes one.
    for (const auto& record : _christmasEventDatas.ChristmasEventDataList) {
        // Compares with "at most" and not "equal", so missed rewards are caught up in track order:
        // with a count of 120 and nothing granted, the default records at 50 and 100 are both
        // decided.
        if (record.NeededLevelsForGrant <= completedLevels && !record.IsRewardGranted) {
            DecideGrantingEventReward(record, isGiveInstant);
        }
    }
}

// Settles one due record in one of two ways. With isGiveInstant the menu is opened later with the
// delegate, and the record stays unmarked here, so it is found due again until MarkRewardGranted
// is called for it. Otherwise the reward is handed out and marked at once, with no menu.
void ChristmasEventManager::DecideGrantingEventReward(const ChristmasEventData& christmasEventData,
                                                      bool isGiveInstant) {
    if (christmasEventData.IsRewardGranted) return;
    engine::EngineLog::Log("Reward Grant: " +
                           std::to_string(christmasEventData.NeededLevelsForGrant));
    isRewardGranted_ = true;
    const auto type = christmasEventData.ChristmasRewardType;
    RewardDel = RewardOf(type);
    // A reward handed out at start-up was announced when it became due.
    if (isGiveInstant) {
        if (auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
            firebase->SendCustom(ChristmasEventManagerDetail::AnalyticsEventOf(type));
        }
    }
    // This reward closes the mission, so later levels no longer count and the clock stops.
    if (type == ChristmasRewardType::NoAdsForHours6) {
        SetIsEventActive(0);
        _isTimerStarted = false;
    }
    // The menu is given the number of the reward type, not the record's RewardId.
    const int rewardId = static_cast<int>(type);
    const auto& track = _christmasEventDatas.ChristmasEventDataList;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // Finds the record's index, which MarkRewardGranted needs. Ids must be unique within the
        // track, as the loop stops at the first ungranted match.
        if (track[i].RewardId != christmasEventData.RewardId || track[i].IsRewardGranted) continue;
        if (isGiveInstant) {
            _rewardGrantRoutine = StartRoutine(OpenEventMenuAfterGrantCo(rewardId, RewardDel));
            SaveChristmasEventDatas();
        } else {
            // Handed out before it is marked, so an interruption between the two repeats the
            // reward and does not lose it.
            RewardDel();
            MarkRewardGranted(static_cast<int>(i));
        }
        break;
    }
}

// The delegates capture nothing and look their managers up when run, so they can be kept and
// called later. A manager missing at that moment makes its part do nothing.
ChristmasEventManager::RewardDelegate ChristmasEventManager::RewardOf(ChristmasRewardType type) {
    using namespace ChristmasEventManagerDetail;
    switch (type) {
    case ChristmasRewardType::FreeHints3:
        return [] { AddHints(3); };
    case ChristmasRewardType::SpecialLevelPacks2:
        return [] { AddSpecialLevelUnlockBonus(2); };
    case ChristmasRewardType::FreeHint3AndSpecialLevelPacks3:
        return [] {
            AddHints(3);
            AddSpecialLevelUnlockBonus(3);
        };
    case ChristmasRewardType::NoAdsForMinutes10:
        return [] { StartNoAds(engine::TimeSpan::FromMinutes(10)); };
    case ChristmasRewardType::NoAdsForHours6:
        return [] { StartNoAds(engine::TimeSpan::FromHours(6)); };
    }
    // A callable that does nothing, since calling an empty std::function throws.
    return [] {};
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// a reference could dangle after the wait.
engine::Routine ChristmasEventManager::OpenEventMenuAfterGrantCo(int rewardId,
                                                                 RewardDelegate rewardDelegate) {
    co_await engine::WaitSeconds(_currentDuration + Duration_05);
    if (UiManager && UiManager->ChristmasEventCounterPanel) {
        UiManager->ChristmasEventCounterPanel->OpenEventMenu(rewardId, rewardDelegate);
    }
    _rewardGrantRoutine = {};
}

void ChristmasEventManager::OnFrame() {
    // Before the timer is set up the cached time is not yet meaningful, and the zero test below
    // could end a running mission.
    if (!_isEventTimerHandled) return;
    if (_isTimerStarted &&
        _inGameClockTicker.CountDown(eventTimerHoursCached_, engine::Time::Delta())) {
        // Storing and redrawing happen when CountDown reports true, not on every frame.
        SetEventTimerHours(LiveEventClock::TimeLeftText(eventTimerHoursCached_));
        PopulateCounterPanel();
    }
    // Stands outside the countdown, so a mission whose time ran out while the game was closed ends
    // even before a level starts the clock.
    if (eventTimerHoursCached_ <= engine::TimeSpan()) {
        // This branch repeats each frame once the time is up, so the flag is written only while it
        // is still set; SetCounterPanelActive likewise skips a panel already in the wanted state.
        if (IsEventActive() != 0) SetIsEventActive(0);
        _isTimerStarted = false;
        SetCounterPanelActive(false);
    }
}

void ChristmasEventManager::SetCounterPanelActive(bool isActive) {
    const auto& panel = UiManager ? UiManager->ChristmasEventCounterPanel
                                  : engine::Ref<game::ChristmasEventCounterPanel>();
    if (panel && panel->IsObjectActive() != isActive) panel->SetObjectActive(isActive);
}

void ChristmasEventManager::PopulateCounterPanel() {
    if (UiManager && UiManager->ChristmasEventCounterPanel) {
        UiManager->ChristmasEventCounterPanel->PopulateView();
    }
}

void ChristmasEventManager::MarkRewardGranted(int index) {
    auto& track = _christmasEventDatas.ChristmasEventDataList;
    // An index outside the track marks nothing, but the track is saved all the same.
    if (index >= 0 && index < static_cast<int>(track.size())) track[index].IsRewardGranted = true;
    SaveChristmasEventDatas();
}

void ChristmasEventManager::SaveChristmasEventDatas() {
    SetChristmasEventsJson(_christmasEventDatas.ToJson());
}

int ChristmasEventManager::IsEventActive() {
    // Older builds also stored the timed challenge's running state here. A mission always
    // stores its end when it starts, so a set flag without one was never the mission's.
    const bool isSet = engine::StoredPreferences::GetInt("IsEventActive", 0) == 1;
    return isSet && !EventTimerDate().empty() ? 1 : 0;
}
// Setting 1 with no end stored still reads back as 0 from IsEventActive.
void ChristmasEventManager::SetIsEventActive(int value) {
    engine::StoredPreferences::SetInt("IsEventActive", value);
}
std::string ChristmasEventManager::EventTimerDate() {
    return engine::StoredPreferences::GetString("EventTimerDate");
}
void ChristmasEventManager::SetEventTimerDate(const std::string& value) {
    engine::StoredPreferences::SetString("EventTimerDate", value);
}
std::string ChristmasEventManager::EventTimerHours() {
    return engine::StoredPreferences::GetString("EventTimerHours");
}
void ChristmasEventManager::SetEventTimerHours(const std::string& value) {
    engine::StoredPreferences::SetString("EventTimerHours", value);
}
int ChristmasEventManager::LevelPastAfterChristmasEventStarted() {
    return engine::StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0);
}
void ChristmasEventManager::SetLevelPastAfterChristmasEventStarted(int value) {
    engine::StoredPreferences::SetInt("LevelPastAfterChristmasEventStarted", value);
}
int ChristmasEventManager::SpecialLevelUnlockBonus() {
    return engine::StoredPreferences::GetInt("SpecialLevelUnlockBonus", 0);
}
void ChristmasEventManager::SetSpecialLevelUnlockBonus(int value) {
    engine::StoredPreferences::SetInt("SpecialLevelUnlockBonus", value);
}
std::string ChristmasEventManager::ChristmasEventsJson() {
    return engine::StoredPreferences::GetString("ChristmasEventsJson");
}
void ChristmasEventManager::SetChristmasEventsJson(const std::string& value) {
    engine::StoredPreferences::SetString("ChristmasEventsJson", value);
}

void ChristmasEventManager::OnDestroy() {
    // Drops the kept delegate; a waiting routine holds its own copy.
    RewardDel = nullptr;
    CustomBehaviour::OnDestroy();
}

} // namespace game

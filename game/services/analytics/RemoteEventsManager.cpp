/*
 * Reports level starts, completions, hints and playing time to analytics. Game events lead to
 * SendLevelEvent, which picks the normal or special sender by level mode; that sender builds a
 * name, claims it in stored preferences and passes it to Adjust and then Firebase. A claimed name
 * is not sent again, so replaying a level adds no level events. Playing duration takes another
 * path, straight to the Firebase SDK and without a claim. The public-style fields such as Token
 * and LevelStartTime carry values between these steps.
 */
#include "game/services/analytics/RemoteEventsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/StringTools.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/LevelManager.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorUtility.h"


namespace game {

QUIMBLY_REGISTER_COMPONENT(RemoteEventsManager);

void RemoteEventsManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // Without the event hub nothing is subscribed, and level events then come only through
    // DoOnClickHintButton.
    if (!EventManager) return;
    auto& hub = *EventManager;
    // Wraps a member function as a callback. The returned closure copies both this and the
    // pointer, so it stays valid after the helper goes out of scope.
    const auto self = [this](void (RemoteEventsManager::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    subscriptions_.emplace_back(hub.OnCreateLevel, self(&RemoteEventsManager::OnCreateLevel));
    // Kept apart from the start event, which may be sent frames later: playing time counts from
    // creation even when the level order is still being fetched.
    subscriptions_.emplace_back(hub.OnCreateLevel,
                                [this] { LevelStartTime = engine::Time::Elapsed(); });
    subscriptions_.emplace_back(hub.OnCompleteLevel,
                                [this] { SendLevelEvent(RemoteEventType::complete); });
    subscriptions_.emplace_back(hub.OnShowNextLevelPanel,
                                self(&RemoteEventsManager::SendPlayingDuration));
}

void RemoteEventsManager::OnDestroy() {
    // The handlers capture this, so they are dropped before the base teardown.
    subscriptions_.clear();
    CustomBehaviour::OnDestroy();
}

void RemoteEventsManager::OnCreateLevel() {
    const auto levels = GameManager ? GameManager->LevelManager : engine::Ref<game::LevelManager>();
    // The level manager picks the level only once it has the level order; until then its index
    // still names the previous level.
    if (levels && !levels->IsFetchedLevels()) {
        StartRoutine(SendStartOnceTheLevelIsPicked());
        return;
    }
    SendLevelEvent(RemoteEventType::start);
}

// Holds the start event back until the level index names the new level; sending earlier would
// claim and report the previous level's name.
engine::Routine RemoteEventsManager::SendStartOnceTheLevelIsPicked() {
    const auto levels = GameManager->LevelManager;
    // Capturing by reference works because levels lives in the coroutine frame, which survives the
    // waits. A null level manager ends the wait at once, and SendLevelEvent then sends nothing.
    const auto picked = [&levels] { return !levels || levels->IsFetchedLevels(); };
    co_await engine::Until(picked);
    // The level manager's own wait on the same condition resumes first, in this frame.
    co_await engine::NextFrame();
    SendLevelEvent(RemoteEventType::start);
}

void RemoteEventsManager::DoOnClickHintButton() {
    SendLevelEvent(RemoteEventType::hint);
}

void RemoteEventsManager::SendLevelEvent(RemoteEventType type) {
    const auto levels = GameManager ? GameManager->LevelManager : engine::Ref<game::LevelManager>();
    // Both senders dereference the level manager without a test of their own, so they rely on this
    // one.
    if (!levels) return;
    if (levels->currentLevelMode == LevelMode::Special) {
        SendSpecialLevelEvent(type);
    } else {
        SendNormalLevelEvent(type);
    }
}

// Claims a name for good: the first call stores the key and returns true, later calls return
// false, also after a restart. Only the key's presence counts, not the stored 1. The claim comes
// before sending, so an event that fails to go out is not tried again.
bool RemoteEventsManager::ClaimOnce(const std::string& eventName) {
    if (engine::StoredPreferences::HasKey(eventName)) return false;
    engine::StoredPreferences::SetInt(eventName, 1);
    return true;
}

// Sets Token even when no Adjust service exists. Both senders log Token afterwards, so this call
// has to come before their log lines.
void RemoteEventsManager::SendAdjustEvent(const std::string& eventName) {
    TokenName = eventName;
    Token = services::PellmorUtility::GetToken<services::IAdjustAnalyticsService>(eventName);
    if (auto adjust = services::Pellmor::Service<services::IAdjustAnalyticsService>()) {
        adjust->SendCustom(eventName);
    }
}

void RemoteEventsManager::SendNormalLevelEvent(RemoteEventType type) {
    const auto& levels = *GameManager->LevelManager;
    // Level index 0 is reported as level 1. The field below is updated before the claim, so it
    // follows the current level on replays too.
    const int level = levels.CurrentLevelIndex() + 1;
    CurrentLevelIndexPO = level;
    const std::string typeName = EnumName(type);
    const std::string eventName = services::PellmorUtility::GetLevelEventName(level, typeName);
    if (!ClaimOnce(eventName)) return;
    SendAdjustEvent(eventName);
    if (auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        // The Firebase name leaves the level out, for example "LevelComplete", and carries the
        // number in the "Value" parameter. The Adjust name is built from the level number itself.
        const std::string firebaseName = "Level" + StringTools::ToUpperFirst(typeName);
        firebase->SendCustom(firebaseName, services::AnalyticsParameters{
                                               {"LevelIndexName", "Index"}, {"Value", level}});
    }
    engine::EngineLog::Log("Remote event " + eventName + " sent, token: " + Token);
}

void RemoteEventsManager::SendSpecialLevelEvent(RemoteEventType type) {
    const auto& levels = *GameManager->LevelManager;
    const auto& chapter = levels.currentSpecialLevelChapter;
    // The chapter index is used as it is, while the level index is shifted to start at 1. Chapter
    // index 2 with level index 4 gives "sc2_level5_start"; without a chapter the name begins with
    // "sc0".
    currentSpecialChapterIndex = chapter ? chapter->index : 0;
    currentSpecialLevelIndex = levels.CurrentSpecialChapterLevelIndex() + 1;
    engine::EngineLog::Log("Special level number: " + std::to_string(currentSpecialLevelIndex));
    const std::string typeName = EnumName(type);
    const std::string eventName = "sc" + std::to_string(currentSpecialChapterIndex) + "_level" +
                                  std::to_string(currentSpecialLevelIndex) + "_" + typeName;
    if (!ClaimOnce(eventName)) return;
    SendAdjustEvent(eventName);
    if (auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        // Differs from the normal sender: the kind stays in lower case, as in "SpecialLevel_hint",
        // and the numbers go out as text.
        firebase->SendCustom("SpecialLevel_" + typeName,
                             services::AnalyticsParameters{
                                 {"ChapterIndex", std::to_string(currentSpecialChapterIndex)},
                                 {"LevelIndex", std::to_string(currentSpecialLevelIndex)}});
    }
    engine::EngineLog::Log("Remote event " + eventName + " (" + typeName +
                           ") sent, token: " + Token);
}

// Runs when the next-level panel shows, so the time between completion and the panel is included.
// There is no claim, so replays are reported as well. Without a level manager the level is sent as
// 0.
void RemoteEventsManager::SendPlayingDuration() {
    const auto levels = GameManager ? GameManager->LevelManager : engine::Ref<game::LevelManager>();
    // The explicit integer and double types decide which kind of value each Firebase parameter
    // holds.
    const auto level = static_cast<std::int64_t>(levels ? levels->CurrentLevelIndexPO() : 0);
    const double duration = static_cast<double>(engine::Time::Elapsed() - LevelStartTime);
    SendLogToFirebase("LevelPlayingDuration",
                      {{"LevelIndex", level}, {"LevelPlayingDuration", duration}});
}

void RemoteEventsManager::SendLogToFirebase(const std::string& name) {
    // Only the not-ready error is handled: the event is dropped with a warning and not queued.
    // Other exceptions reach the caller.
    try {
        sdk::FirebaseAnalytics::LogEvent(name);
        engine::EngineLog::Log("Firebase event " + name + " sent");
    } catch (const sdk::FirebaseAnalytics::NotReadyError& error) {
        engine::EngineLog::Warning("Firebase event " + name + " not sent: " + error.what());
    }
}

void RemoteEventsManager::SendLogToFirebase(
    const std::string& name, const std::vector<sdk::FirebaseAnalytics::Parameter>& parameters) {
    // Same handling as the overload without parameters, so a duration reported before Firebase is
    // ready is lost without disturbing the level flow.
    try {
        sdk::FirebaseAnalytics::LogEvent(name, parameters);
        engine::EngineLog::Log("Firebase event " + name + " sent");
    } catch (const sdk::FirebaseAnalytics::NotReadyError& error) {
        engine::EngineLog::Warning("Firebase event " + name + " not sent: " + error.what());
    }
}

} // namespace game

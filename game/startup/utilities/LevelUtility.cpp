/*
 * Holds the current level, counts level-ups, sends level analytics and times play, all on one
 * process-wide state. Loading needs an empty current-level slot, and unloading frees it once the
 * level calls back. Callers fill the extra parameters before the matching event, which uses them
 * up. The timer goes from start to stop, with app pauses collected in between and taken off the
 * result.
 */
#include "game/startup/utilities/LevelUtility.h"

#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "framework/runtime/PauseStateManager.h"
#include "game/startup/GameConfig.h"
#include "game/startup/PlayerDataManager.h"
#include "game/startup/utilities/PlayerData.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorUtility.h"

#include <ctime>

namespace game::GameUtilities {

namespace LevelUtilityState {

// Shared by the static methods; the pause times are set while a pause is being measured and become
// an interval on resume.
struct State {
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<LevelBase> currentLevel;
    services::AnalyticsParameters levelUp, levelStart, levelComplete, levelFail;
    bool timingInitialized = false;
    LevelTimeStat levelTimeStat;
    std::optional<LevelTimeStat::TimePoint> pauseStart;
    std::optional<LevelTimeStat::TimePoint> pauseEnd;
};

// The object stays at one address and a reset assigns a fresh State into it, so references remain
// valid but their contents start over, including the timer's subscription flag.
State& Get() {
    static auto* state = [] {
        auto* made = new State();
        framework::StaticState::Register([made] { *made = State(); });
        return made;
    }();
    return *state;
}

const framework::Logger& Log() {
    static const auto logger = framework::LogManager::GetLogger("LevelUtility");
    return *logger;
}

/// The local time of `time` in the general date-and-time form.
std::string General(LevelTimeStat::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // The time is broken down in UTC, and the text carries no zone mark.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

std::string LevelName(std::uint64_t level) {
    return "level" + std::to_string(level);
}

// Without the Adjust service the event is dropped silently; the Firebase senders below treat their
// service the same way.
void SendAdjust(std::uint64_t level, const std::string& type) {
    if (auto adjust = services::Pellmor::Service<services::IAdjustAnalyticsService>()) {
        adjust->SendCustom(services::PellmorUtility::GetLevelEventName(level, type));
    }
}

std::shared_ptr<services::IFirebaseAnalyticsService> Firebase() {
    return services::Pellmor::Service<services::IFirebaseAnalyticsService>();
}

/// The parameters for the next event; the kept set is cleared.
services::AnalyticsParameters Take(services::AnalyticsParameters& kept) {
    auto taken = std::move(kept);
    // A moved-from object may still hold values, so a new empty set is assigned to keep one
    // event's extras out of the next.
    kept = services::AnalyticsParameters();
    return taken;
}

} // namespace LevelUtilityState

// Refuses while another level is current; neither callback runs then. A null level is accepted but
// loads nothing, leaves the slot empty and drops onLoaded.
void LevelUtility::LoadLevel(const std::shared_ptr<LevelBase>& levelBase,
                             LevelBase::Callback onLoaded, const LevelBase::Callback& onLoading) {
    auto& state = LevelUtilityState::Get();
    if (state.currentLevel) {
        LevelUtilityState::Log().Error("Current Level is not unloaded!");
        return;
    }
    // Set before Load runs, so that a root component created during loading finds this level
    // through CurrentLevel.
    state.currentLevel = levelBase;
    if (levelBase) levelBase->Load(std::move(onLoaded), onLoading);
}

void LevelUtility::UnloadCurrentLevel(LevelBase::Callback onUnloaded,
                                      const LevelBase::Callback& onUnloading) {
    auto& state = LevelUtilityState::Get();
    if (!state.currentLevel) {
        LevelUtilityState::Log().Error("CurrentLevel is already null");
        return;
    }
    // The level stays current until it calls the callback it is given here; until then LoadLevel
    // keeps refusing. The slot is cleared before onUnloaded runs, so that callback may load the
    // next level straight away.
    state.currentLevel->Unload(
        [onUnloaded = std::move(onUnloaded)] {
            LevelUtilityState::Get().currentLevel.reset();
            if (onUnloaded) onUnloaded();
        },
        onUnloading);
}

const std::shared_ptr<LevelBase>& LevelUtility::CurrentLevel() {
    return LevelUtilityState::Get().currentLevel;
}

// Raises the stored level by one and reports the new number: from 4, the log and both analytics
// services get 5. The level is saved, if asked, before any event goes out.
void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
    auto& state = LevelUtilityState::Get();
    if (!state.config) state.config = GameConfig::Load();
    const std::uint64_t level = PlayerData::Level() + 1;
    PlayerData::SetLevel(level);
    LevelUtilityState::Log().InfoFormat("Level is now {0}", {level});
    if (autoSave) PlayerDataManager::Save();
    // Taken before the sendEvent check, so the extras are used up even when no event is sent and
    // cannot leak into a later level-up.
    auto extra = LevelUtilityState::Take(state.levelUp);
    if (!sendEvent) return;
    LevelUtilityState::SendAdjust(level, "up");
    if (auto firebase = LevelUtilityState::Firebase()) {
        firebase->SendLevelUp(static_cast<std::int64_t>(level), extra);
    }
}

void LevelUtility::SendLevelStartEvents(std::uint64_t level) {
    auto extra = LevelUtilityState::Take(LevelUtilityState::Get().levelStart);
    LevelUtilityState::SendAdjust(level, "start");
    if (auto firebase = LevelUtilityState::Firebase()) {
        firebase->SendLevelStart(LevelUtilityState::LevelName(level), extra);
    }
}

// Completion and failure both end the level in Firebase, told apart by the boolean, while Adjust
// gets a separate event name for each. Level 7 goes to Firebase as "level7".
void LevelUtility::SendLevelCompleteEvents(std::uint64_t level) {
    auto extra = LevelUtilityState::Take(LevelUtilityState::Get().levelComplete);
    LevelUtilityState::SendAdjust(level, "complete");
    if (auto firebase = LevelUtilityState::Firebase()) {
        firebase->SendLevelEnd(LevelUtilityState::LevelName(level), true, extra);
    }
}

void LevelUtility::SendLevelFailEvents(std::uint64_t level) {
    auto extra = LevelUtilityState::Take(LevelUtilityState::Get().levelFail);
    LevelUtilityState::SendAdjust(level, "fail");
    if (auto firebase = LevelUtilityState::Firebase()) {
        firebase->SendLevelEnd(LevelUtilityState::LevelName(level), false, extra);
    }
}

// These four accessors return the live sets, so callers add to them in place; the matching send
// empties the set.
services::AnalyticsParameters& LevelUtility::LevelUpExtraParameters() {
    return LevelUtilityState::Get().levelUp;
}
services::AnalyticsParameters& LevelUtility::LevelStartExtraParameters() {
    return LevelUtilityState::Get().levelStart;
}
services::AnalyticsParameters& LevelUtility::LevelCompleteExtraParameters() {
    return LevelUtilityState::Get().levelComplete;
}
services::AnalyticsParameters& LevelUtility::LevelFailExtraParameters() {
    return LevelUtilityState::Get().levelFail;
}

void LevelUtility::InitializeTimer() {
    auto& state = LevelUtilityState::Get();
    // The flag keeps the pause subscription single: a second one would record each pause twice and
    // subtract it twice.
    if (state.timingInitialized) return;
    state.levelTimeStat = LevelTimeStat();
    state.timingInitialized = true;
    framework::PauseStateManager::Paused().Subscribe([](bool init, bool paused) {
        // Notifications marked as initial are skipped, since they are not a change of pause state.
        if (!init) OnPausedChanged(paused);
    });
}

void LevelUtility::OnPausedChanged(bool paused) {
    auto& state = LevelUtilityState::Get();
    // Pauses count only while a level is being timed, as stopping the timer clears the start time.
    if (!state.levelTimeStat.StartTime) return;
    const auto now = framework::DeviceClock::UtcNow();
    if (paused) {
        state.pauseStart = now;
        return;
    }
    state.pauseEnd = now;
    // A resume without a recorded pause, as when the timer started during one, adds no interval. A
    // pause at 10 s and a resume at 25 s add one pair and log 15 seconds.
    if (!state.pauseStart) return;
    state.levelTimeStat.PauseIntervals.emplace_back(*state.pauseStart, *state.pauseEnd);
    LevelUtilityState::Log().InfoFormat(
        "Level had been paused for {0} seconds.",
        {framework::DeviceClock::SecondsBetween(*state.pauseStart, *state.pauseEnd)});
    state.pauseStart.reset();
    state.pauseEnd.reset();
}

void LevelUtility::StartLevelTimer() {
    InitializeTimer();
    const auto now = framework::DeviceClock::UtcNow();
    LevelUtilityState::Get().levelTimeStat.StartTime = now;
    LevelUtilityState::Log().Info("Timer has started at " + LevelUtilityState::General(now) + ".");
}

// Returns 0 with an error when the timer was never set up. After an earlier stop the start time is
// missing, so a second stop also returns 0, but without the error.
double LevelUtility::StopLevelTimer() {
    auto& state = LevelUtilityState::Get();
    if (!state.timingInitialized) {
        LevelUtilityState::Log().Error("Timer has not been started.");
        return 0.0;
    }
    const auto now = framework::DeviceClock::UtcNow();
    state.levelTimeStat.EndTime = now;
    const double duration = state.levelTimeStat.Duration();
    LevelUtilityState::Log().InfoFormat("Timer has stopped at {0}. Duration: {1}",
                                        {LevelUtilityState::General(now), duration});
    // Clears the times and pauses for the next level after the duration is read; the pause
    // subscription stays.
    state.levelTimeStat = LevelTimeStat();
    return duration;
}

// Refers to the live record, which StopLevelTimer empties, so copy it beforehand if the values are
// needed later.
const LevelTimeStat& LevelUtility::CurrentLevelTimeStat() {
    return LevelUtilityState::Get().levelTimeStat;
}

} // namespace game::GameUtilities

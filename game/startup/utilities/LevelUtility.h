#pragma once

#include "game/startup/utilities/LevelBase.h"
#include "game/startup/utilities/LevelTimeStat.h"
#include "services/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <memory>

namespace game::GameUtilities {

/// The publisher's level helpers: one current level, level-up and level analytics (Adjust and
/// Firebase through the analytics module), and a level timer that leaves out the time the app
/// spent paused. Main thread only.
class LevelUtility {
public:
    LevelUtility() = delete;

    /// Loads `levelBase` as the current level; an Error and nothing when one is still loaded.
    static void LoadLevel(const std::shared_ptr<LevelBase>& levelBase,
                          LevelBase::Callback onLoaded = {},
                          const LevelBase::Callback& onLoading = {});
    /// Unloads the current level; it is cleared before `onUnloaded` runs.
    static void UnloadCurrentLevel(LevelBase::Callback onUnloaded = {},
                                   const LevelBase::Callback& onUnloading = {});
    static const std::shared_ptr<LevelBase>& CurrentLevel();

    /// `PlayerData.Level` + 1; saves when `autoSave`; sends the level-up events when `sendEvent`.
    static void LevelUp(bool sendEvent = true, bool autoSave = false);
    static void SendLevelStartEvents(std::uint64_t level);
    static void SendLevelCompleteEvents(std::uint64_t level);
    static void SendLevelFailEvents(std::uint64_t level);

    /// Each attached to the next event of its kind, then cleared.
    static services::AnalyticsParameters& LevelUpExtraParameters();
    static services::AnalyticsParameters& LevelStartExtraParameters();
    static services::AnalyticsParameters& LevelCompleteExtraParameters();
    static services::AnalyticsParameters& LevelFailExtraParameters();

    /// Once per process: a fresh record and the pause tracking.
    static void InitializeTimer();
    static void StartLevelTimer();
    /// The level's seconds without its pauses; 0 (with an Error) before any start.
    static double StopLevelTimer();
    static const LevelTimeStat& CurrentLevelTimeStat();

private:
    static void OnPausedChanged(bool paused);
};

} // namespace game::GameUtilities

#pragma once

#include "engine/routine/Routine.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/haptics/VibrationSequence.h"
#include "services/haptics/VibrationType.h"
#include "services/haptics/VibratorConfig.h"
#include "services/haptics/VibratorDebugger.h"

#include <memory>
#include <vector>

namespace services {

/// Short tactile feedback by strength or by notification pattern: on Android the vibrator
/// service and the view haptic feedback, on iOS the taptic engine, elsewhere a debug line.
///
/// The operations need no start; they obey only the module's switch `Enabled`, which the first
/// read fixes from the settings for the rest of the process. The player's haptics setting is
/// the callers' to test.
class Vibrator : public framework::Module<Vibrator, VibratorConfig, VibratorDebugger> {
public:
    static constexpr const char* kLoggerName = "Vibrator";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using Module::Initialize;

    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// True only on Android when the device has a vibrator.
    static bool CanVibrate();

    static void Vibrate(VibrationType type);
    static void VibratePreset(VibrationPreset preset);
    /// Starts playing the steps on the main thread and returns at once; each step waits its
    /// `Delay` of real time after the one before, and the waits end with the routine host.
    static void VibrateSequence(std::vector<VibrationSequence> sequence);

    /// The start-up hook before the first scene: the debug page, and the start when the
    /// settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Vibrator>;
    Vibrator() = default;

    /// The settings, or the defaults without an asset.
    static std::shared_ptr<VibratorConfig> Settings();
    static void VibrateAndroid(const VibratorConfig& settings, VibrationType type);
    static engine::Routine PlaySequence(std::vector<VibrationSequence> sequence);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services

/*
 * Turns a strength, a preset or a list of steps into platform feedback, with the tables of
 * `VibratorConfig` choosing the concrete effect. A single strength goes straight to the platform
 * call. An Android preset becomes a sequence, whose routine comes back to `Vibrate` for each step,
 * while iOS has one notification call for the whole preset. These paths test the process-wide
 * switch, which is filled from the settings on first use.
 */
#include "services/haptics/Vibrator.h"

#include "engine/application/Application.h"
#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/Coroutines.h"
#include "services/haptics/android/HapticFeedback.h"
#include "services/haptics/android/VibrationEffect.h"

#include <optional>

namespace services {

namespace vibrator {

/// The process-wide switch; unset until its first read.
std::optional<bool>& Switch() {
    // The value is allocated once and never freed, so it stays usable while other statics are
    // destroyed. The registered callback unsets it, after which the next `Enabled` reads the
    // settings again.
    static auto* value = [] {
        auto* made = new std::optional<bool>();
        framework::StaticState::Register([made] { made->reset(); });
        return made;
    }();
    return *value;
}

template <class Map, class Fallback>
auto Lookup(const Map& map, const std::string& key, Fallback fallback) {
    // The `auto` return type yields a copy, so the result stays valid after the map is gone.
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace vibrator

void Vibrator::Initialize(SetResult setResult) {
    setResult(framework::InitializationResult::Initialized);
}

bool Vibrator::Enabled() {
    auto& value = vibrator::Switch();
    // Without a config the answer is false, and that is kept as well until `SetEnabled` or a reset
    // changes it.
    if (!value) {
        auto config = Config();
        value = config && config->Enabled();
    }
    return *value;
}

void Vibrator::SetEnabled(bool enabled) {
    // A call before the first `Enabled` means the settings are not consulted for the switch.
    vibrator::Switch() = enabled;
}

bool Vibrator::CanVibrate() {
    return engine::Application::Platform() == engine::RuntimePlatform::Android &&
           VibrationEffect::CanVibrate();
}

std::shared_ptr<VibratorConfig> Vibrator::Settings() {
    if (auto config = Config()) return config;
    return std::make_shared<VibratorConfig>();
}

void Vibrator::Vibrate(VibrationType type) {
    if (!Enabled()) return;
    const auto settings = Settings();
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        TapticEngine::Impact(
            vibrator::Lookup(settings->IOSImpactFeedbacks, EnumName(type), ImpactFeedback::Light));
        break;
    case engine::RuntimePlatform::Android:
        VibrateAndroid(*settings, type);
        break;
    default:
        Instance().logger_->Debug("Vibrated: " + EnumName(type));
        break;
    }
}

void Vibrator::VibrateAndroid(const VibratorConfig& settings, VibrationType type) {
    // With the default tables `Light` gives `EFFECT_TICK`. If the predefined effect reports false,
    // that effect's number becomes the text key "2", which gives `LONG_PRESS`. The second table is
    // thus keyed by effect, not by strength.
    const auto effect = vibrator::Lookup(settings.AndroidVibrationEffectFallbacks, EnumName(type),
                                         VibrationEffectConstants::EFFECT_TICK);
    if (VibrationEffect::VibratePredefined(static_cast<int>(effect))) return;
    const auto key = vibrator::Lookup(settings.AndroidHapticFeedbackFallbacks,
                                      std::to_string(static_cast<int>(effect)),
                                      HapticFeedbackConstants::LONG_PRESS);
    if (HapticFeedback::Feedback(key))
        VibrationEffect::VibrateOneShot(settings.DefaultVibrationDuration,
                                        VibrationEffect::DEFAULT_AMPLITUDE);
}

void Vibrator::VibratePreset(VibrationPreset preset) {
    if (!Enabled()) return;
    const auto settings = Settings();
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        TapticEngine::Notify(vibrator::Lookup(settings->IOSNotificationFeedbacks, EnumName(preset),
                                              NotificationFeedback::Success));
        break;
    case engine::RuntimePlatform::Android:
        // A preset missing from the table gives an empty sequence, so nothing vibrates.
        VibrateSequence(vibrator::Lookup(settings->AndroidVibrationPresetFallbacks,
                                         EnumName(preset),
                                         VibratorConfig::VibrationSequenceStorage{})
                            .sequence);
        break;
    default:
        Instance().logger_->Debug("Vibration preset: " + EnumName(preset));
        break;
    }
}

void Vibrator::VibrateSequence(std::vector<VibrationSequence> sequence) {
    framework::Coroutines::Extensions::Start(PlaySequence(std::move(sequence)));
}

// The steps are taken by value because the routine can outlive its caller, and a reference could
// dangle across a wait.
engine::Routine Vibrator::PlaySequence(std::vector<VibrationSequence> sequence) {
    if (!Enabled()) co_return;
    for (const auto& step : sequence) {
        if (step.Delay > 0.f) co_await engine::WaitRealtime(step.Delay);
        // `Vibrate` tests the switch again, so turning it off during a wait silences the remaining
        // steps, although their delays still run.
        Vibrate(step.VibrationType);
    }
}

void Vibrator::RunStartupHook() {
    Module::RunStartupHook();
}

void Vibrator::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Vibrator::RunStartupHook);
}

} // namespace services

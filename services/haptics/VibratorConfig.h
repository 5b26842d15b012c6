/*
 * Holds the haptics switch, the tables from names to feedback and the one-shot duration, with
 * defaults that serve when there is no settings asset. On iOS one lookup by name gives the
 * feedback. On Android a strength gives an effect, and that effect's number is the key to a second
 * table, used when the effect cannot be played. A new strength or preset needs an entry in the
 * tables for both platforms, or `Vibrator` uses its built-in fallback.
 */
#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/haptics/VibrationSequence.h"
#include "services/haptics/android/HapticConstants.h"
#include "services/haptics/ios/TapticEngine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace services {

/// The haptics module's settings, read from "Config/VibratorConfig". The tables are keyed by
/// the member names of `VibrationType` and `VibrationPreset` ("Light", "Success").
struct VibratorConfig : framework::ModuleConfig {
    /// A preset's steps.
    struct VibrationSequenceStorage {
        // Played from front to back, so the order of the elements is the order of the pattern.
        std::vector<VibrationSequence> sequence;

        static void DescribeFields(engine::FieldList<VibrationSequenceStorage>& list) {
            list.Add("sequence", &VibrationSequenceStorage::sequence);
        }
    };

    // `Vibrator` copies this into its process-wide switch on first use; later changes here do not
    // reach a switch already set.
    bool IsEnabled = true;
    // A strength without an entry is played as `Light`.
    std::map<std::string, ImpactFeedback> IOSImpactFeedbacks{
        {"Soft", ImpactFeedback::Soft},   {"Selection", ImpactFeedback::Selection},
        {"Light", ImpactFeedback::Light}, {"Medium", ImpactFeedback::Medium},
        {"Rigid", ImpactFeedback::Rigid}, {"Heavy", ImpactFeedback::Heavy}};
    // A preset without an entry is played as `Success`.
    std::map<std::string, NotificationFeedback> IOSNotificationFeedbacks{
        {"Warning", NotificationFeedback::Warning},
        {"Error", NotificationFeedback::Error},
        {"Success", NotificationFeedback::Success}};
    // Each delay counts from the step before, not from the start: the three steps of "Error" with
    // 0, 0.15 and 0.15 come at about 0, 0.15 and 0.30 seconds.
    std::map<std::string, VibrationSequenceStorage> AndroidVibrationPresetFallbacks{
        {"Success", {{{VibrationType::Light, 0.f}, {VibrationType::Heavy, 0.15f}}}},
        {"Warning", {{{VibrationType::Heavy, 0.f}, {VibrationType::Light, 0.15f}}}},
        {"Error",
         {{{VibrationType::Heavy, 0.f},
           {VibrationType::Heavy, 0.15f},
           {VibrationType::Heavy, 0.15f}}}}};
    // Six strengths share three effects, so `Soft`, `Selection` and `Light` feel the same with
    // these defaults. A missing name gives `EFFECT_TICK`.
    std::map<std::string, VibrationEffectConstants> AndroidVibrationEffectFallbacks{
        {"Soft", VibrationEffectConstants::EFFECT_TICK},
        {"Selection", VibrationEffectConstants::EFFECT_TICK},
        {"Light", VibrationEffectConstants::EFFECT_TICK},
        {"Medium", VibrationEffectConstants::EFFECT_CLICK},
        {"Rigid", VibrationEffectConstants::EFFECT_HEAVY_CLICK},
        {"Heavy", VibrationEffectConstants::EFFECT_HEAVY_CLICK}};
    /// Keyed by the effect id's number ("2" for `EFFECT_TICK`).
    std::map<std::string, HapticFeedbackConstants> AndroidHapticFeedbackFallbacks{
        {"2", HapticFeedbackConstants::LONG_PRESS},
        {"1", HapticFeedbackConstants::VIRTUAL_KEY},
        {"0", HapticFeedbackConstants::VIRTUAL_KEY},
        {"5", HapticFeedbackConstants::VIRTUAL_KEY}};
    /// Milliseconds.
    std::int64_t DefaultVibrationDuration = 150;

    bool Enabled() const override { return IsEnabled; }
    // Changes this object only; `Vibrator::SetEnabled` writes the separate process-wide switch.
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<VibratorConfig>& list) {
        // The base class's fields must be added here, since this static method hides the base's
        // own.
        ModuleConfig::DescribeFields(list);
        // The stored name is "Enabled", but the member has to be called `IsEnabled` because a
        // method already uses the other name.
        list.Add("Enabled", &VibratorConfig::IsEnabled)
            .Add("IOSImpactFeedbacks", &VibratorConfig::IOSImpactFeedbacks)
            .Add("IOSNotificationFeedbacks", &VibratorConfig::IOSNotificationFeedbacks)
            .Add("AndroidVibrationPresetFallbacks",
                 &VibratorConfig::AndroidVibrationPresetFallbacks)
            .Add("AndroidVibrationEffectFallbacks",
                 &VibratorConfig::AndroidVibrationEffectFallbacks)
            .Add("AndroidHapticFeedbackFallbacks", &VibratorConfig::AndroidHapticFeedbackFallbacks)
            .Add("DefaultVibrationDuration", &VibratorConfig::DefaultVibrationDuration);
    }
};

} // namespace services

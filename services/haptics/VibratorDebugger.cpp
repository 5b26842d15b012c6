/*
 * Fills the module's debug page with one view of the device's ability to vibrate and a button for
 * each kind of feedback. The first two groups of buttons go through `Vibrator` and so obey its
 * switch and tables. The other two call the Android wrappers directly, which lets a single effect
 * be tried without the switch or the fallbacks. Each group starts at its own priority number.
 */
#include "services/haptics/VibratorDebugger.h"

#include "services/haptics/Vibrator.h"
#include "services/haptics/android/HapticConstants.h"
#include "services/haptics/android/HapticFeedback.h"
#include "services/haptics/android/VibrationEffect.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace services {

void VibratorDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // The value is read through a callback, not stored here as a fixed result. Its priority lies
    // just above the smallest int, far below those of the optional buttons.
    AddRequiredView<bool>(
        "CanVibrate", [] { return Vibrator::CanVibrate(); }, {},
        std::numeric_limits<int>::min() + 5);
}

void VibratorDebugger::InitializeOptionalParameters() {
    // The six strengths take priorities 1 to 6, which leaves 7 to 9 free before the presets.
    int priority = 1;
    for (const auto type : {VibrationType::Soft, VibrationType::Selection, VibrationType::Light,
                            VibrationType::Medium, VibrationType::Rigid, VibrationType::Heavy})
        AddOptionalButton("Vibrate" + EnumName(type), [type] { Vibrator::Vibrate(type); },
                          priority++);
    // The three presets take 10 to 12.
    priority = 10;
    for (const auto preset :
         {VibrationPreset::Success, VibrationPreset::Warning, VibrationPreset::Error})
        AddOptionalButton("VibratePreset" + EnumName(preset),
                          [preset] { Vibrator::VibratePreset(preset); }, priority++);
    // The four effects take 20 to 23.
    priority = 20;
    const std::vector<std::pair<std::string, VibrationEffectConstants>> effects{
        {"EFFECT_CLICK", VibrationEffectConstants::EFFECT_CLICK},
        {"EFFECT_TICK", VibrationEffectConstants::EFFECT_TICK},
        {"EFFECT_HEAVY_CLICK", VibrationEffectConstants::EFFECT_HEAVY_CLICK},
        {"EFFECT_DOUBLE_CLICK", VibrationEffectConstants::EFFECT_DOUBLE_CLICK}};
    // The capture copies the effect into the callback, because the local list is gone by the time
    // a button is pressed.
    for (const auto& [name, effect] : effects)
        AddOptionalButton(
            name,
            [effect = effect] { VibrationEffect::VibratePredefined(static_cast<int>(effect)); },
            priority++);
    // The twelve feedbacks take 30 to 41. As the last group they can grow without running into
    // another range, while a longer group above would overlap the next once it used up its gap.
    priority = 30;
    using H = HapticFeedbackConstants;
    const std::vector<std::pair<std::string, H>> feedbacks{
        {"HF_LONG_PRESS", H::LONG_PRESS},         {"HF_VIRTUAL_KEY", H::VIRTUAL_KEY},
        {"HF_CONTEXT_CLICK", H::CONTEXT_CLICK},   {"HF_KEYBOARD_TAP", H::KEYBOARD_TAP},
        {"HF_CLOCK_TICK", H::CLOCK_TICK},         {"HF_KEYBOARD_RELEASE", H::KEYBOARD_RELEASE},
        {"HF_TEXT_HANDLE_MOVE", H::TEXT_HANDLE_MOVE}, {"HF_GESTURE_START", H::GESTURE_START},
        {"HF_GESTURE_END", H::GESTURE_END},       {"HF_CONFIRM", H::CONFIRM},
        {"HF_REJECT", H::REJECT},                 {"HF_VIRTUAL_KEY_RELEASE", H::VIRTUAL_KEY_RELEASE}};
    // The returned result is ignored, so a button gives only this feedback and never the one-shot
    // vibration that `Vibrator` may add.
    for (const auto& [name, feedback] : feedbacks)
        AddOptionalButton(
            name, [feedback = feedback] { HapticFeedback::Feedback(feedback); }, priority++);
}

} // namespace services

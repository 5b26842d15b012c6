/*
 * Builds platform effects by factory name and hands them to the vibrator service. The public calls
 * check or adapt their arguments, then go through the private `VibrateInternal`; one-shots and
 * plain waveforms turn to `LegacyVibration` when that answers false. Native failures are thrown,
 * not answered as false, so they do not trigger the fallback.
 */
#include "services/haptics/android/VibrationEffect.h"

#include "services/haptics/android/CommonClasses.h"
#include "services/haptics/android/LegacyVibration.h"

#include <stdexcept>

namespace services {

using engine::NativeBridge;

bool VibrationEffect::VibrateInternal(std::string_view function,
                                      std::vector<engine::NativeValue> args) {
    if (CommonClasses::SDKVersion() < 26 || !CommonClasses::HasVibrator()) return false;
    const auto effect =
        CommonClasses::Checked(NativeBridge::Invoke({engine::NativeCallKind::CallStatic,
                                                     CommonClasses::VibrationEffectClass(),
                                                     std::string(function),
                                                     {},
                                                     std::move(args)}))
            .AsObject();
    CommonClasses::Checked(NativeBridge::Call(CommonClasses::VibratorService(), "vibrate", effect));
    NativeBridge::Release(effect);
    return true;
}

// Both bounds are allowed: -1 and 255 pass, -2 and 256 throw.
void VibrationEffect::CheckAmplitude(int amplitude) {
    if (amplitude < DEFAULT_AMPLITUDE || amplitude > kMaxAmplitude)
        throw std::out_of_range("amplitude: amplitude must be between -1 and 255");
}

bool VibrationEffect::VibratePredefined(int effectID) {
    if (!CommonClasses::SupportPredefinedEffect()) return false;
    VibrateInternal("createPredefined", {effectID});
    return true;
}

bool VibrationEffect::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    CheckAmplitude(amplitude);
    // Without amplitude control a request for 40 is sent as 255. The check above runs first, so a
    // bad amplitude throws on such devices too.
    const int sent = CommonClasses::HasAmplitudeControl() ? amplitude : kMaxAmplitude;
    return VibrateInternal("createOneShot", {milliseconds, sent}) ||
           LegacyVibration::VibrateInternal(milliseconds);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
    return VibrateInternal("createWaveform", {timings, repeat}) ||
           LegacyVibration::VibrateInternal(timings, repeat);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings,
                                      const std::vector<int>& amplitudes, int repeat) {
    // Here the amplitudes are dropped and only the timings are played, which brings the legacy
    // fallback back into reach.
    if (!CommonClasses::HasAmplitudeControl()) return VibrateWaveform(timings, repeat);
    for (int amplitude : amplitudes) CheckAmplitude(amplitude);
    // Amplitude control already implies API level 26 and a vibrator, the two conditions whose
    // absence makes this call answer false.
    return VibrateInternal(
        "createWaveform",
        {timings, std::vector<std::int64_t>(amplitudes.begin(), amplitudes.end()), repeat});
}

void VibrationEffect::Cancel() {
    CommonClasses::Checked(NativeBridge::Call(CommonClasses::VibratorService(), "cancel"));
}

bool VibrationEffect::CanVibrate() {
    return CommonClasses::HasVibrator();
}

} // namespace services

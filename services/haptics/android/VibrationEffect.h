#pragma once

#include "engine/native/NativeValue.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace services {

/// The platform's vibration effects (API level 26 and above), with the legacy service calls as
/// fallback. Each vibrating call answers whether the request reached the vibrator.
class VibrationEffect {
public:
    /// The amplitude that lets the device choose.
    static constexpr int DEFAULT_AMPLITUDE = -1;
    static constexpr int kMaxAmplitude = 255;

    VibrationEffect() = delete;

    /// Above API level 28 plays the predefined effect and answers true whatever the call
    /// answered; false below without a call.
    static bool VibratePredefined(int effectID);
    /// Throws `std::out_of_range` for an amplitude outside -1 to 255.
    static bool VibrateOneShot(std::int64_t milliseconds, int amplitude);
    static bool VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat);
    /// With amplitude control: every amplitude checked as for a one-shot, no legacy fallback.
    static bool VibrateWaveform(const std::vector<std::int64_t>& timings,
                                const std::vector<int>& amplitudes, int repeat);
    static void Cancel();
    static bool CanVibrate();

private:
    /// Below API level 26 or without a vibrator: false. Otherwise makes the effect with the
    /// factory `function`, hands it to the vibrator and releases it.
    static bool VibrateInternal(std::string_view function, std::vector<engine::NativeValue> args);
    static void CheckAmplitude(int amplitude);
};

} // namespace services

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One vibration of the device.
struct Vibration {
    /// Seconds since the engine started, unscaled and scaled.
    double unscaledTime = 0;
    double scaledTime = 0;
    std::uint64_t frame = 0;
};

/// The device's plain vibration. Headless, a vibration is recorded per engine.
class Handheld {
public:
    Handheld() = delete;

    /// Vibrates the device once, briefly. Only a handheld device vibrates: on any other device
    /// type (see Application::Device) nothing happens and nothing is recorded.
    static void Vibrate();
    /// The current engine's vibrations, in order.
    static const std::vector<Vibration>& Vibrations();
};

} // namespace engine

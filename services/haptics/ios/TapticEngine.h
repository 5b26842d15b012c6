#pragma once

#include <cstdint>

namespace services {

enum class ImpactFeedback : std::int32_t {
    Soft = 0,
    Selection = 1,
    Light = 2,
    Medium = 3,
    Rigid = 4,
    Heavy = 5
};
enum class NotificationFeedback : std::int32_t { Warning = 0, Error = 1, Success = 2 };

/// The iOS taptic engine. Its native entry points are empty in this build, so nothing vibrates.
class TapticEngine {
public:
    TapticEngine() = delete;

    static void Impact(ImpactFeedback feedback);
    static void Notify(NotificationFeedback feedback);
    static bool CanVibrate() { return false; }
};

} // namespace services

#pragma once

#include <vector>

namespace engine {

/// The crash reporter's switch for capturing exceptions, kept per engine: on when the engine
/// starts. Headless, nothing is reported; the switch and its changes are kept for tests and the
/// app's report.
class CrashReportCapture {
public:
    CrashReportCapture() = delete;

    struct Change {
        bool enabled = true;
        /// Seconds since the engine started, unscaled.
        double unscaledTime = 0;
    };

    static bool IsEnabled();
    /// Sets the switch; each call is recorded, even one that leaves it as it was.
    static void SetEnabled(bool enabled);
    /// Every call of SetEnabled on the current engine, in order.
    static const std::vector<Change>& Changes();
};

} // namespace engine

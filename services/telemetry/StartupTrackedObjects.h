#pragma once

#include "framework/module/IInitializeHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace services {

/// One module or service whose start start-up telemetry reports.
struct StartupTrackedObject {
    std::string typeName;
    /// Reaches the object's instance, creating it when it does not exist yet.
    std::function<framework::IInitializeHandler&()> instance;
};

/// The objects start-up telemetry tracks, in the fixed order it tracks them. Each module fills
/// its own row with `Tracked<Type>()` in the .cpp.
class StartupTrackedObjects {
public:
    StartupTrackedObjects() = delete;

    static const std::vector<StartupTrackedObject>& All();

private:
    template <class T> static StartupTrackedObject Tracked();
};

} // namespace services

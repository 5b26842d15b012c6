#pragma once

#include "services/ads/AdDTO.h"
#include "services/ads/IAd.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

/// The delayed load the simulated ads share: a new record, then `finish` after the delay in
/// real time, unless the ad (`alive`) is gone by then.
class DummyLoad {
public:
    static bool Offline();
    /// Makes the load's record and schedules `finish`.
    static std::shared_ptr<AdDTO> Start(const std::string& format, int delaySeconds,
                                        std::weak_ptr<bool> alive, std::function<void()> finish);
    /// Ends the load: stamps the record's end, logs the outcome and raises it on `ad`
    /// (`Loaded` and `LoadedStatusChanged`, or `FailedToLoad`); a success sets `isLoaded`.
    static void Finish(IAd& ad, AdDTO& record, bool succeeded, bool& isLoaded,
                       const std::string& loadedLine, const std::string& loadFailedLine);
};

} // namespace services

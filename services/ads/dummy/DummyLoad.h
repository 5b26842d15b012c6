#pragma once

#include "services/ads/AdDTO.h"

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
    /// Stamps the record's end and logs the outcome; answers `succeeded`.
    static bool Finish(AdDTO& record, bool succeeded, const std::string& loadedLine,
                       const std::string& loadFailedLine);
};

} // namespace services

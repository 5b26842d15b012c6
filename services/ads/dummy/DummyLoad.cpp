/*
 * Provides the load steps shared by the simulated ads: an offline check, a delayed start and a
 * common ending.
 */
#include "services/ads/dummy/DummyLoad.h"

#include "engine/routine/Scheduler.h"
#include "framework/clock/DateTimeUtility.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/ads/dummy/DummyMediationService.h"

namespace services {

bool DummyLoad::Offline() {
    return framework::InternetConnectionManager::NetworkReachability() ==
           engine::NetworkReachability::NotReachable;
}

std::shared_ptr<AdDTO> DummyLoad::Start(const std::string& format, int delaySeconds,
                                        std::weak_ptr<bool> alive, std::function<void()> finish) {
    auto record = std::make_shared<AdDTO>();
    record->Format = format;
    record->MediationSource = "Dummy";
    engine::Scheduler::Current().CallAfter(
        delaySeconds,
        [alive = std::move(alive), finish = std::move(finish)] {
            // The finish callbacks capture a raw ad pointer, so it is touched only while the token
            // still exists. An ad that is destroyed, or that replaces its token, silences the
            // pending load.
            if (alive.lock()) finish();
        },
        engine::Scheduler::TimeBase::Realtime);
    return record;
}

void DummyLoad::Finish(IAd& ad, AdDTO& record, bool succeeded, bool& isLoaded,
                       const std::string& loadedLine, const std::string& loadFailedLine) {
    record.EndLoadingTime = framework::DateTimeUtility::UtcNow();
    const auto& log = DummyMediationService::Instance().Logger();
    if (!succeeded) {
        log.Error(loadFailedLine);
        ad.FailedToLoad.Raise();
        return;
    }
    log.Info(loadedLine);
    // Set through the reference into the ad before the events, so a Loaded handler already sees
    // IsLoaded() as true. The failure path leaves the flag as the caller set it.
    isLoaded = true;
    ad.Loaded.Raise();
    ad.LoadedStatusChanged.Raise();
}

} // namespace services

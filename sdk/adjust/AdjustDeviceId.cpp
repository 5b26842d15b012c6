#include "sdk/adjust/AdjustDeviceId.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

namespace sdk {

namespace adjust_device_id {

constexpr const char* kSection = "adjust";

int& Queries() {
    static int queries = 0;
    return queries;
}

/// Delivers the scenario's text under `key` (else `fallback`) after the adid latency.
void Deliver(const char* key, const char* fallback,
             std::function<void(const std::string&)> callback) {
    std::string value = fallback;
    const auto& section = Scenario::Section(kSection);
    if (auto it = section.find(key); it != section.end() && it->is_string())
        value = it->get<std::string>();
    const double latency = Scenario::Number(kSection, "adidSeconds", 0.0);
    engine::Scheduler::Current().CallAfter(
        latency, [callback = std::move(callback), value = std::move(value)] {
            if (callback) callback(value);
        });
}

} // namespace adjust_device_id

void AdjustDeviceId::GetAdid(std::function<void(const std::string& adid)> callback) {
    ++adjust_device_id::Queries();
    adjust_device_id::Deliver("adid", kDefaultAdid, std::move(callback));
}

void AdjustDeviceId::GetGoogleAdId(std::function<void(const std::string& googleAdId)> callback) {
    adjust_device_id::Deliver("googleAdId", kDefaultGoogleAdId, std::move(callback));
}

int AdjustDeviceId::Queries() {
    return adjust_device_id::Queries();
}

void AdjustDeviceId::Reset() {
    adjust_device_id::Queries() = 0;
}

} // namespace sdk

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

} // namespace adjust_device_id

void AdjustDeviceId::GetAdid(std::function<void(const std::string& adid)> callback) {
    ++adjust_device_id::Queries();
    std::string adid = kDefaultAdid;
    const auto& section = Scenario::Section(adjust_device_id::kSection);
    if (auto it = section.find("adid"); it != section.end() && it->is_string())
        adid = it->get<std::string>();
    const double latency = Scenario::Number(adjust_device_id::kSection, "adidSeconds", 0.0);
    engine::Scheduler::Current().CallAfter(
        latency, [callback = std::move(callback), adid = std::move(adid)] {
            if (callback) callback(adid);
        });
}

int AdjustDeviceId::Queries() {
    return adjust_device_id::Queries();
}

void AdjustDeviceId::Reset() {
    adjust_device_id::Queries() = 0;
}

} // namespace sdk

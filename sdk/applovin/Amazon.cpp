#include "sdk/applovin/Amazon.h"

#include <mutex>

namespace sdk {

namespace amazon {

struct State {
    std::mutex mutex;
    std::vector<std::string> calls;
};

State& Current() {
    static State state;
    return state;
}

void Record(std::string call) {
    std::lock_guard lock(Current().mutex);
    Current().calls.push_back(std::move(call));
}

std::string Flag(bool value) { return value ? "true" : "false"; }

} // namespace amazon

void Amazon::Initialize(const std::string& appId) { amazon::Record("Initialize(" + appId + ")"); }

void Amazon::EnableTesting(bool enabled) {
    amazon::Record("EnableTesting(" + amazon::Flag(enabled) + ")");
}

void Amazon::EnableLogging(bool enabled) {
    amazon::Record("EnableLogging(" + amazon::Flag(enabled) + ")");
}

void Amazon::UseGeoLocation(bool enabled) {
    amazon::Record("UseGeoLocation(" + amazon::Flag(enabled) + ")");
}

void Amazon::SetMRAIDPolicy(AmazonMraidPolicy policy) {
    amazon::Record("SetMRAIDPolicy(" + std::to_string(static_cast<int>(policy)) + ")");
}

void Amazon::SetAdNetworkInfo(AmazonAdNetwork network) {
    amazon::Record("SetAdNetworkInfo(" + std::to_string(static_cast<int>(network)) + ")");
}

void Amazon::SetMRAIDSupportedVersions(const std::vector<std::string>& versions) {
    std::string list;
    for (const auto& version : versions) list += (list.empty() ? "" : ", ") + version;
    amazon::Record("SetMRAIDSupportedVersions(" + list + ")");
}

std::vector<std::string> Amazon::Calls() {
    std::lock_guard lock(amazon::Current().mutex);
    return amazon::Current().calls;
}

void Amazon::Reset() {
    std::lock_guard lock(amazon::Current().mutex);
    amazon::Current().calls.clear();
}

} // namespace sdk

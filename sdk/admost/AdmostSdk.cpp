#include "sdk/admost/AdmostSdk.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

namespace sdk {

namespace admost_sdk {

constexpr const char* kSection = "admost";

struct State {
    std::vector<AdmostSdk::Configuration> starts;
    std::string adjustUserId;
};

State& Current() {
    static State state;
    return state;
}

} // namespace admost_sdk

void AdmostSdk::Start(const Configuration& configuration, Completion completion) {
    admost_sdk::Current().starts.push_back(configuration);
    const double latency = Scenario::Number(admost_sdk::kSection, "startSeconds", 0.0);
    const bool fails = Scenario::Flag(admost_sdk::kSection, "startFails", false);
    std::string error = "Admost initialization failed";
    const auto& section = Scenario::Section(admost_sdk::kSection);
    if (auto it = section.find("startError"); it != section.end() && it->is_string())
        error = it->get<std::string>();
    engine::Scheduler::Current().CallAfter(
        latency, [completion = std::move(completion), fails, error = std::move(error)] {
            if (completion) completion(!fails, fails ? error : std::string());
        });
}

void AdmostSdk::SetAdjustUserId(const std::string& adjustUserId) {
    admost_sdk::Current().adjustUserId = adjustUserId;
}

const std::string& AdmostSdk::AdjustUserId() {
    return admost_sdk::Current().adjustUserId;
}

const std::vector<AdmostSdk::Configuration>& AdmostSdk::Starts() {
    return admost_sdk::Current().starts;
}

void AdmostSdk::Reset() {
    admost_sdk::Current() = admost_sdk::State{};
}

} // namespace sdk

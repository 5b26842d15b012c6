#include "sdk/applovin/AmazonAdRequest.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

#include <mutex>
#include <thread>

namespace sdk {

namespace amazon_ad_request {

constexpr const char* kSection = "amazon";

struct State {
    std::mutex mutex;
    std::vector<std::string> loads;
};

State& Current() {
    static State state;
    return state;
}

} // namespace amazon_ad_request

AmazonAdRequest::AmazonAdRequest(int width, int height, std::string slotId)
    : width_(width), height_(height), slotId_(std::move(slotId)) {}

void AmazonAdRequest::LoadAd() {
    namespace request = amazon_ad_request;
    {
        std::lock_guard lock(request::Current().mutex);
        request::Current().loads.push_back(slotId_);
    }
    if (Scenario::Flag(request::kSection, "bidNeverAnswers", false)) return;
    const bool fails = Scenario::Flag(request::kSection, "bidFails", false);
    const std::string answer = (fails ? "no-bid:" : "bid:") + slotId_ + ":" +
                               std::to_string(width_) + "x" + std::to_string(height_);
    engine::Scheduler::Current().CallAfter(
        Scenario::Number(request::kSection, "bidSeconds", 0.5),
        [success = OnSuccess, failure = OnFailure, fails, answer, destroyed = destroyed_] {
            if (*destroyed) return;
            std::thread([&] {
                if (fails && failure) failure(Error{answer});
                if (!fails && success) success(Response{answer});
            }).join();
        });
}

void AmazonAdRequest::DestroyFetchManager() { *destroyed_ = true; }

std::vector<std::string> AmazonAdRequest::Loads() {
    auto& state = amazon_ad_request::Current();
    std::lock_guard lock(state.mutex);
    return state.loads;
}

void AmazonAdRequest::Reset() {
    auto& state = amazon_ad_request::Current();
    std::lock_guard lock(state.mutex);
    state.loads.clear();
}

} // namespace sdk

#include "sdk/facebook/FacebookSdk.h"

#include "sdk/Scenario.h"

namespace sdk {

namespace facebook_sdk {
struct State {
    bool initialized = false;
    bool initSucceeds = true;
    bool tracking = false;
    std::vector<std::string> calls;
};
State& Current() {
    static State state;
    return state;
}
} // namespace facebook_sdk

std::string FacebookSdk::AppId() {
    return Scenario::Text("facebook", "appId", "");
}

bool FacebookSdk::IsInitialized() {
    return facebook_sdk::Current().initialized;
}

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    auto& state = facebook_sdk::Current();
    state.calls.emplace_back("Init");
    if (state.initSucceeds) state.initialized = true;
    if (onInitComplete) onInitComplete();
}

void FacebookSdk::ActivateApp() {
    facebook_sdk::Current().calls.emplace_back("ActivateApp");
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    auto& state = facebook_sdk::Current();
    state.tracking = enabled;
    state.calls.push_back(std::string("SetAdvertiserTrackingEnabled(") +
                          (enabled ? "true" : "false") + ")");
}

bool FacebookSdk::AdvertiserTrackingEnabled() {
    return facebook_sdk::Current().tracking;
}

const std::vector<std::string>& FacebookSdk::Calls() {
    return facebook_sdk::Current().calls;
}

void FacebookSdk::SimulateInitSucceeds(bool succeeds) {
    facebook_sdk::Current().initSucceeds = succeeds;
}

void FacebookSdk::Reset() {
    facebook_sdk::Current() = {};
}

} // namespace sdk

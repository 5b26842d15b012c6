#include "engine/application/Application.h"

#include "engine/log/EngineLog.h"

namespace engine {

namespace {

struct RuntimeState {
    ApplicationFacts facts;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool backKeyQueued = false;
    bool backKeyThisFrame = false;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    Event<> quitting;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

} // namespace

const ApplicationFacts& Application::Facts() {
    return State().facts;
}

void Application::Reset(ApplicationFacts facts) {
    auto& state = State();
    state.reachability = facts.reachability;
    state.facts = std::move(facts);
    state.targetFrameRate = -1;
    state.vSyncCount = 1;
    state.backKeyQueued = false;
    state.backKeyThisFrame = false;
    state.quitRequested = false;
    state.openedUrls.clear();
    state.quitting.Clear();
}

NetworkReachability Application::InternetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
    return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    State().vSyncCount = count;
}

bool Application::BackKeyPressed() {
    return State().backKeyThisFrame;
}
void Application::PressBackKey() {
    State().backKeyQueued = true;
}

void Application::EndFrame() {
    auto& state = State();
    state.backKeyThisFrame = state.backKeyQueued;
    state.backKeyQueued = false;
}

void Application::OpenUrl(std::string_view url) {
    State().openedUrls.emplace_back(url);
    EngineLog::Log("Open URL: " + std::string(url));
}

const std::vector<std::string>& Application::OpenedUrls() {
    return State().openedUrls;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}
Event<>& Application::Quitting() {
    return State().quitting;
}

} // namespace engine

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
    std::string absoluteUrl;
    Event<const std::string&> deepLinkActivated;
    Event<> quitting;
};

RuntimeState& Runtime() {
    static RuntimeState state;
    return state;
}

} // namespace

const ApplicationFacts& Application::Facts() {
    return Runtime().facts;
}

void Application::Reset(ApplicationFacts facts) {
    auto& state = Runtime();
    state.reachability = facts.reachability;
    state.facts = std::move(facts);
    state.targetFrameRate = -1;
    state.vSyncCount = 1;
    state.backKeyQueued = false;
    state.backKeyThisFrame = false;
    state.quitRequested = false;
    state.openedUrls.clear();
    state.absoluteUrl.clear();
    state.deepLinkActivated.Clear();
    state.quitting.Clear();
}

const std::string& Application::AbsoluteUrl() {
    return Runtime().absoluteUrl;
}
void Application::ActivateDeepLink(const std::string& url) {
    Runtime().absoluteUrl = url;
    Runtime().deepLinkActivated.Raise(url);
}
Event<const std::string&>& Application::DeepLinkActivated() {
    return Runtime().deepLinkActivated;
}

NetworkReachability Application::InternetReachability() {
    return Runtime().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    Runtime().reachability = reachability;
}

int Application::TargetFrameRate() {
    return Runtime().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime().targetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
    return Runtime().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    Runtime().vSyncCount = count;
}

bool Application::BackKeyPressed() {
    return Runtime().backKeyThisFrame;
}
void Application::PressBackKey() {
    Runtime().backKeyQueued = true;
}

void Application::EndFrame() {
    auto& state = Runtime();
    state.backKeyThisFrame = state.backKeyQueued;
    state.backKeyQueued = false;
}

void Application::OpenUrl(std::string_view url) {
    Runtime().openedUrls.emplace_back(url);
    EngineLog::Log("Open URL: " + std::string(url));
}

const std::vector<std::string>& Application::OpenedUrls() {
    return Runtime().openedUrls;
}

void Application::Quit() {
    Runtime().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return Runtime().quitRequested;
}
Event<>& Application::Quitting() {
    return Runtime().quitting;
}

} // namespace engine

#include "engine/device/CrashReportCapture.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct CaptureSwitch {
    bool enabled = true;
    std::vector<CrashReportCapture::Change> changes;
};

CaptureSwitch& Switch() {
    return Engine::Current().GetSystem<CaptureSwitch>();
}

} // namespace

bool CrashReportCapture::IsEnabled() {
    return Switch().enabled;
}

void CrashReportCapture::SetEnabled(bool enabled) {
    auto& state = Switch();
    state.enabled = enabled;
    state.changes.push_back(Change{.enabled = enabled, .unscaledTime = Time::UnscaledElapsed()});
}

const std::vector<CrashReportCapture::Change>& CrashReportCapture::Changes() {
    return Switch().changes;
}

} // namespace engine

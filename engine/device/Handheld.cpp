#include "engine/device/Handheld.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct VibrationLog {
    std::vector<Vibration> vibrations;
};

} // namespace

void Handheld::Vibrate() {
    if (Application::Device() != DeviceType::Handheld) return;
    Engine::Current().GetSystem<VibrationLog>().vibrations.push_back(Vibration{
        .unscaledTime = Time::UnscaledElapsed(),
        .scaledTime = Time::ElapsedPrecise(),
        .frame = Time::FrameCount(),
    });
}

const std::vector<Vibration>& Handheld::Vibrations() {
    return Engine::Current().GetSystem<VibrationLog>().vibrations;
}

} // namespace engine

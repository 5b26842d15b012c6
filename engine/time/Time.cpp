#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

TimeState* TimeState::current = nullptr;

namespace {
const TimeState& Clock() {
    static const TimeState idle;
    return TimeState::current ? *TimeState::current : idle;
}
} // namespace

float Time::Elapsed() {
    return static_cast<float>(Clock().elapsed);
}
double Time::ElapsedPrecise() {
    return Clock().elapsed;
}
float Time::UnscaledElapsed() {
    return static_cast<float>(Clock().unscaledElapsed);
}
float Time::Delta() {
    return Clock().inPhysicsStep ? Clock().physicsStep : Clock().delta;
}
float Time::UnscaledDelta() {
    return Clock().unscaledDelta;
}
std::uint64_t Time::FrameCount() {
    return Clock().frameCount;
}
float Time::Scale() {
    return Clock().scale;
}
void Time::SetScale(float scale) {
    if (TimeState::current) TimeState::current->scale = std::max(0.f, scale);
}
float Time::PhysicsStep() {
    return Clock().physicsStep;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Clock().realtime);
}
double Time::RealtimeSinceStartupPrecise() {
    return Clock().realtime;
}

} // namespace engine

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

TimeState* TimeState::current = nullptr;

namespace {
const TimeState& State() {
    static const TimeState idle;
    return TimeState::current ? *TimeState::current : idle;
}
} // namespace

float Time::Elapsed() {
    return static_cast<float>(State().elapsed);
}
double Time::ElapsedPrecise() {
    return State().elapsed;
}
float Time::UnscaledElapsed() {
    return static_cast<float>(State().unscaledElapsed);
}
float Time::Delta() {
    return State().inPhysicsStep ? State().physicsStep : State().delta;
}
float Time::UnscaledDelta() {
    return State().unscaledDelta;
}
std::uint64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::Scale() {
    return State().scale;
}
void Time::SetScale(float scale) {
    if (TimeState::current) TimeState::current->scale = std::max(0.f, scale);
}
float Time::PhysicsStep() {
    return State().physicsStep;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
double Time::RealtimeSinceStartupPrecise() {
    return State().realtime;
}

} // namespace engine

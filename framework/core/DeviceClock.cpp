#include "framework/core/DeviceClock.h"

#include "engine/time/WallClock.h"
#include "framework/core/StaticState.h"

#include <mutex>

namespace framework {

namespace {

struct Source {
    std::mutex mutex;
    std::function<DeviceClock::TimePoint()> now;
};

Source& CurrentSource() {
    static auto* source = [] {
        auto* made = new Source();
        StaticState::Register([made] {
            std::lock_guard lock(made->mutex);
            made->now = nullptr;
        });
        return made;
    }();
    return *source;
}

} // namespace

DeviceClock::TimePoint DeviceClock::UtcNow() {
    std::function<TimePoint()> now;
    {
        std::lock_guard lock(CurrentSource().mutex);
        now = CurrentSource().now;
    }
    return now ? now() : engine::WallClock::UtcNow();
}

void DeviceClock::SetSource(std::function<TimePoint()> source) {
    std::lock_guard lock(CurrentSource().mutex);
    CurrentSource().now = std::move(source);
}

double DeviceClock::SecondsBetween(TimePoint from, TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace framework

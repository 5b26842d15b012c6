#pragma once

#include "engine/time/Time.h"

namespace game {

/// Measures real seconds on the engine's monotonic clock, so device clock changes do not move
/// it. Starts stopped at zero.
class Stopwatch {
public:
    void Start() {
        if (running_) return;
        startedAt_ = engine::Time::RealtimeSinceStartupPrecise();
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        banked_ += engine::Time::RealtimeSinceStartupPrecise() - startedAt_;
        running_ = false;
    }
    /// Zero, running.
    void Restart() {
        banked_ = 0.0;
        running_ = false;
        Start();
    }
    double ElapsedSeconds() const {
        return banked_ + (running_ ? engine::Time::RealtimeSinceStartupPrecise() - startedAt_ : 0.0);
    }
    bool IsRunning() const { return running_; }

private:
    double banked_ = 0.0;
    double startedAt_ = 0.0;
    bool running_ = false;
};

} // namespace game

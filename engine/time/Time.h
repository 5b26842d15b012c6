#pragma once

#include <cstdint>

namespace engine {

/// The engine's clock as game code reads it. Scaled time follows the time scale; unscaled
/// and real time do not. During a physics step `Delta()` answers the physics step.
class Time {
public:
    /// Seconds of scaled time since the engine started.
    static float Elapsed();
    static double ElapsedPrecise();
    static float UnscaledElapsed();
    /// Scaled seconds of the current frame (the physics step inside physics callbacks).
    static float Delta();
    static float UnscaledDelta();
    static std::uint64_t FrameCount();
    static float Scale();
    /// Negative values are taken as 0.
    static void SetScale(float scale);
    /// The fixed physics step, 0.02 s.
    static float PhysicsStep();
    /// Real seconds since the engine started: wall-clock time on the real clock, the sum of the
    /// frames' unscaled deltas on the simulated one.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupPrecise();
};

/// The state behind `Time`, owned and advanced by the engine.
struct TimeState {
    double elapsed = 0.0;
    double unscaledElapsed = 0.0;
    double realtime = 0.0;
    float delta = 0.f;
    float unscaledDelta = 0.f;
    float scale = 1.f;
    float physicsStep = 0.02f;
    /// Longest scaled frame the physics catches up with.
    float maximumDelta = 1.f / 3.f;
    double physicsAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;

    static TimeState* current;
};

} // namespace engine

#pragma once

#include <cstdint>

namespace game {

/// A level audio cue as authored: a clip index and a delay given in frames at 30 per second.
struct IndexFrame {
    static constexpr float kFramesPerSecond = 30.f;

    std::int32_t Index = 0;
    /// Seconds: the frame number divided by 30.
    float Time = 0.f;

    constexpr IndexFrame() = default;
    constexpr IndexFrame(std::int32_t index, std::int32_t frame)
        : Index(index), Time(static_cast<float>(frame) / kFramesPerSecond) {}
};

} // namespace game

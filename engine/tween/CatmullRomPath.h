#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

/// A Catmull-Rom curve through a list of points, travelled at constant speed: the curve passes
/// through every point, and `Evaluate` maps a fraction of the curve's length to a point on it.
class CatmullRomPath {
public:
    /// `points` in order; consecutive duplicates are dropped and an empty list reads as one
    /// point at the origin. `resolution` samples per segment (at least 1) measure the length.
    CatmullRomPath(const std::vector<Vector3>& points, int resolution);

    /// The measured length: the sum of the chords between the samples.
    float Length() const { return lengths_.back(); }
    const Vector3& Start() const { return points_.front(); }
    const Vector3& End() const { return points_.back(); }
    /// The point at `fraction` of the length (clamped to 0..1).
    Vector3 Evaluate(float fraction) const;

private:
    /// The point at parameter `t` (0..1) of the segment from point `segment` to the next.
    Vector3 OnSegment(int segment, float t) const;

    std::vector<Vector3> points_;
    int resolution_;
    /// Length from the start to each sample; sample i is at parameter i / resolution.
    std::vector<float> lengths_;
};

} // namespace engine

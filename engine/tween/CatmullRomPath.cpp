#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& points, int resolution)
    : resolution_(std::max(resolution, 1)) {
    for (const Vector3& point : points) {
        if (points_.empty() || !(point == points_.back())) points_.push_back(point);
    }
    if (points_.empty()) points_.emplace_back();
    int segments = static_cast<int>(points_.size()) - 1;
    lengths_.reserve(static_cast<std::size_t>(segments * resolution_) + 1);
    lengths_.push_back(0.f);
    Vector3 previous = points_.front();
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= resolution_; ++step) {
            Vector3 sample =
                OnSegment(segment, static_cast<float>(step) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, sample));
            previous = sample;
        }
    }
}

Vector3 CatmullRomPath::OnSegment(int segment, float t) const {
    int last = static_cast<int>(points_.size()) - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    // Beyond the ends the curve continues the first and last segments' directions.
    Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.f - p2;
    Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.f - p1;
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomPath::Evaluate(float fraction) const {
    if (lengths_.size() < 2 || !(Length() > 0.f)) return points_.front();
    float target = std::clamp(fraction, 0.f, 1.f) * Length();
    auto next = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
    if (next == lengths_.end()) return points_.back();
    auto sample = static_cast<int>(next - lengths_.begin()) - 1;
    float chord = *next - lengths_[sample];
    float within = chord > 0.f ? (target - lengths_[sample]) / chord : 0.f;
    float parameter = (static_cast<float>(sample) + within) / static_cast<float>(resolution_);
    int segment = std::min(static_cast<int>(parameter), static_cast<int>(points_.size()) - 2);
    return OnSegment(segment, parameter - static_cast<float>(segment));
}

} // namespace engine

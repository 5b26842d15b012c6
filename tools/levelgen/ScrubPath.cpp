/*
 * Turns a cover's centre and size into the points of a scrub, two per row, the rows spread evenly
 * between the inset top and bottom edges.
 */
#include "tools/levelgen/ScrubPath.h"

#include <algorithm>
#include <cmath>

namespace levelgen::Scrub {

/// Rows of the path at most this far apart, so the brush bands overlap.
constexpr float kMaxRowGap = 1.5f * kBrush;

std::vector<Point> Path(Point centre, Point size) {
    const float left = centre.x - size.x / 2 + kInset;
    const float right = centre.x + size.x / 2 - kInset;
    const float top = centre.y + size.y / 2 - kInset;
    const float span = size.y - 2 * kInset;
    // A 400 high cover has a span of 360, so 360 / 60 gives 6 gaps and 7 rows. The lower bound of
    // 1 keeps the division by gaps valid for a very low cover.
    const int gaps = std::max(1, static_cast<int>(std::ceil(span / kMaxRowGap)));
    std::vector<Point> path;
    for (int row = 0; row <= gaps; ++row) {
        const float y = top - span * static_cast<float>(row) / static_cast<float>(gaps);
        const bool rightwards = row % 2 == 0;
        path.push_back({rightwards ? left : right, y});
        path.push_back({rightwards ? right : left, y});
    }
    return path;
}

} // namespace levelgen::Scrub

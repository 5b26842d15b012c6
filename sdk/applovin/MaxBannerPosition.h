#pragma once

namespace sdk {

/// Where the MAX SDK places a banner on the screen; a remote value is the number.
enum class MaxBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

} // namespace sdk

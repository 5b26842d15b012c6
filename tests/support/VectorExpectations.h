#pragma once

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace testing_support {

/// Expects each coordinate of `actual` within `tolerance` of `expected`'s.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace testing_support

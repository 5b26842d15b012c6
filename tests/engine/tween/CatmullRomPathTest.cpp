#include "engine/tween/CatmullRomPath.h"

#include "tests/support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::CatmullRomPath;
using engine::Vector3;
using testing_support::ExpectNear;

TEST(CatmullRomPath, PassesThroughItsEndsAndCornersOfEqualSegments) {
    CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 10);
    ExpectNear(path.Evaluate(0.f), {0, 0, 0});
    ExpectNear(path.Evaluate(1.f), {10, 10, 0});
    // Two segments of the same shape: the corner is at half the length.
    ExpectNear(path.Evaluate(0.5f), {10, 0, 0}, 0.05f);
    EXPECT_GT(path.Length(), 20.f);
    EXPECT_LT(path.Length(), 21.f);
}

TEST(CatmullRomPath, TwoPointsMakeAStraightLineTravelledEvenly) {
    CatmullRomPath path({{0, 0, 0}, {0, 0, 8}}, 4);
    EXPECT_NEAR(path.Length(), 8.f, 1e-4f);
    for (float f : {0.f, 0.125f, 0.5f, 0.9f}) ExpectNear(path.Evaluate(f), {0, 0, 8 * f});
}

TEST(CatmullRomPath, TravelsAtConstantSpeedOverUnevenSegments) {
    CatmullRomPath path({{0, 0, 0}, {1, 2, 0}, {8, 2, 0}, {9, -4, 0}}, 20);
    const int steps = 50;
    float shortest = 1e9f;
    float longest = 0.f;
    for (int i = 0; i < steps; ++i) {
        float step = Vector3::Distance(path.Evaluate(static_cast<float>(i) / steps),
                                       path.Evaluate(static_cast<float>(i + 1) / steps));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_NEAR(longest * steps, path.Length(), path.Length() * 0.05f);
    EXPECT_GT(shortest / longest, 0.9f);
}

TEST(CatmullRomPath, DegeneratePathsStayOnTheirPoint) {
    struct Row {
        const char* name;
        std::vector<Vector3> points;
        int resolution;
        Vector3 expected;
    };
    const Row rows[] = {
        {"no point", {}, 10, {0, 0, 0}},
        {"one point", {{3, 4, 5}}, 10, {3, 4, 5}},
        {"the same point repeated", {{3, 4, 5}, {3, 4, 5}, {3, 4, 5}}, 10, {3, 4, 5}},
        {"resolution 0", {{3, 4, 5}}, 0, {3, 4, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CatmullRomPath path(row.points, row.resolution);
        EXPECT_EQ(path.Length(), 0.f);
        for (float f : {0.f, 0.5f, 1.f}) ExpectNear(path.Evaluate(f), row.expected);
    }
}

TEST(CatmullRomPath, AResolutionBelowOneMeasuresStraightChords) {
    CatmullRomPath path({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, -3);
    EXPECT_NEAR(path.Length(), 10.f, 1e-4f);
    ExpectNear(path.Evaluate(0.5f), {3, 4, 0});
}

} // namespace

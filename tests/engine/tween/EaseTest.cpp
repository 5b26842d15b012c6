#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::EaseType;

const std::vector<std::pair<EaseType, const char*>> kEveryEase = {
    {EaseType::Linear, "Linear"},
    {EaseType::InSine, "InSine"},
    {EaseType::OutSine, "OutSine"},
    {EaseType::InOutSine, "InOutSine"},
    {EaseType::InQuad, "InQuad"},
    {EaseType::OutQuad, "OutQuad"},
    {EaseType::InOutQuad, "InOutQuad"},
    {EaseType::InCubic, "InCubic"},
    {EaseType::OutCubic, "OutCubic"},
    {EaseType::InOutCubic, "InOutCubic"},
    {EaseType::InQuart, "InQuart"},
    {EaseType::OutQuart, "OutQuart"},
    {EaseType::InOutQuart, "InOutQuart"},
    {EaseType::InBack, "InBack"},
    {EaseType::OutBack, "OutBack"},
    {EaseType::InOutBack, "InOutBack"},
    {EaseType::InElastic, "InElastic"},
    {EaseType::OutElastic, "OutElastic"},
    {EaseType::InOutElastic, "InOutElastic"},
    {EaseType::InBounce, "InBounce"},
    {EaseType::OutBounce, "OutBounce"},
    {EaseType::InOutBounce, "InOutBounce"},
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (const auto& [type, name] : kEveryEase) {
        SCOPED_TRACE(name);
        // Elastic end points must hold whatever the amplitude and period.
        for (float amplitude : {0.5f, 1.f, Ease::kDefaultAmplitude, 3.f}) {
            for (float period : {0.f, 0.2f, 0.7f}) {
                EXPECT_EQ(Ease::Evaluate(type, 0.f, amplitude, period), 0.f);
                EXPECT_EQ(Ease::Evaluate(type, 1.f, amplitude, period), 1.f);
            }
        }
        // Out-of-range and not-a-number times clamp to the ends.
        EXPECT_EQ(Ease::Evaluate(type, -0.5f), 0.f);
        EXPECT_EQ(Ease::Evaluate(type, 1.5f), 1.f);
        EXPECT_EQ(Ease::Evaluate(type, std::numeric_limits<float>::quiet_NaN()), 0.f);
    }
}

TEST(Ease, MidValuesFollowTheirCurves) {
    struct Row {
        const char* name;
        EaseType type;
        float t;
        float amplitude;
        float period;
        float expected;
    };
    constexpr float a = Ease::kDefaultAmplitude;
    const Row rows[] = {
        {"linear", EaseType::Linear, 0.3f, a, 0.f, 0.3f},
        {"in sine", EaseType::InSine, 0.5f, a, 0.f, 0.292893f},
        {"out sine", EaseType::OutSine, 0.5f, a, 0.f, 0.707107f},
        {"in-out sine", EaseType::InOutSine, 0.25f, a, 0.f, 0.146447f},
        {"in quad", EaseType::InQuad, 0.5f, a, 0.f, 0.25f},
        {"out quad", EaseType::OutQuad, 0.5f, a, 0.f, 0.75f},
        {"in-out quad, first half", EaseType::InOutQuad, 0.25f, a, 0.f, 0.125f},
        {"in-out quad, second half", EaseType::InOutQuad, 0.75f, a, 0.f, 0.875f},
        {"in cubic", EaseType::InCubic, 0.5f, a, 0.f, 0.125f},
        {"out cubic", EaseType::OutCubic, 0.5f, a, 0.f, 0.875f},
        {"in-out cubic", EaseType::InOutCubic, 0.25f, a, 0.f, 0.0625f},
        {"in quart", EaseType::InQuart, 0.5f, a, 0.f, 0.0625f},
        {"out quart", EaseType::OutQuart, 0.5f, a, 0.f, 0.9375f},
        {"in-out quart", EaseType::InOutQuart, 0.75f, a, 0.f, 0.96875f},
        {"in back dips below 0", EaseType::InBack, 0.5f, a, 0.f, -0.0876975f},
        {"out back overshoots 1", EaseType::OutBack, 0.5f, a, 0.f, 1.0876975f},
        {"in-out back is symmetric", EaseType::InOutBack, 0.5f, a, 0.f, 0.5f},
        {"back without overshoot is cubic", EaseType::InBack, 0.5f, 0.f, 0.f, 0.125f},
        {"out elastic", EaseType::OutElastic, 0.1f, 1.f, 0.f, 1.25f},
        {"out elastic, period 0 is 0.3", EaseType::OutElastic, 0.1f, 1.f, 0.3f, 1.25f},
        {"out elastic, longer period", EaseType::OutElastic, 0.1f, 1.f, 0.6f, 0.75f},
        {"out elastic, amplitude below 1 is 1", EaseType::OutElastic, 0.1f, 0.5f, 0.f, 1.25f},
        {"in elastic", EaseType::InElastic, 0.9f, 1.f, 0.f, -0.25f},
        {"in-out elastic is symmetric", EaseType::InOutElastic, 0.5f, 1.f, 0.f, 0.5f},
        {"out bounce", EaseType::OutBounce, 0.5f, a, 0.f, 0.765625f},
        {"in bounce", EaseType::InBounce, 0.5f, a, 0.f, 0.234375f},
        {"in-out bounce", EaseType::InOutBounce, 0.25f, a, 0.f, 0.1171875f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(Ease::Evaluate(row.type, row.t, row.amplitude, row.period), row.expected,
                    1e-5f);
    }
}

TEST(Ease, InAndOutFormsMirrorEachOther) {
    const std::pair<EaseType, EaseType> pairs[] = {
        {EaseType::InSine, EaseType::OutSine},   {EaseType::InQuad, EaseType::OutQuad},
        {EaseType::InCubic, EaseType::OutCubic}, {EaseType::InQuart, EaseType::OutQuart},
        {EaseType::InBack, EaseType::OutBack},   {EaseType::InBounce, EaseType::OutBounce},
    };
    for (const auto& [in, out] : pairs) {
        for (float t : {0.1f, 0.35f, 0.6f, 0.85f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(in)) + " at " + std::to_string(t));
            EXPECT_NEAR(Ease::Evaluate(out, t), 1.f - Ease::Evaluate(in, 1.f - t), 1e-5f);
        }
    }
}

TEST(Ease, TheDefaultIsOutQuad) {
    EXPECT_EQ(Ease::kDefault, EaseType::OutQuad);
}

} // namespace

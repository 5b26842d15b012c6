/*
 * Checks delays written as sums of animation durations and plain seconds. An expression is built
 * without a skeleton and gets its durations only when evaluated on one, while its text and its
 * animation list need none.
 */
#include "game/levels/scripts/common/DelayExpr.h"

#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::kit::D;
using game::kit::DelayExpr;
using game::kit::Sec;

class DelayExpression : public testing_support::EngineTest {
protected:
    // `D` takes positions in this list, so D(0), D(1) and D(2) last 0.5, 3.25 and 1.5 seconds.
    engine::Ref<engine::Skeleton> skeleton =
        engine::SceneObject::Create("Skeleton_0")
            ->AddComponent<engine::Skeleton>(engine::SkeletonDefinition{
                .data = {.animations = {{"a", 0.5f}, {"b", 3.25f}, {"c", 1.5f}}}});
};

TEST_F(DelayExpression, SumsDurationsAndSecondsAndReadsAsTheTablesWriteIt) {
    struct Case {
        DelayExpr delay;
        float seconds;
        std::string text;
        std::vector<int> animations;
    };
    // For example, D(1) - 2 is 3.25 - 2 = 1.25, and D(0) + D(2) is 0.5 + 1.5 = 2.
    for (const auto& c :
         std::vector<Case>{{D(1), 3.25f, "duration(anim 1)", {1}},
                           {Sec(2), 2.f, "2", {}},
                           {D(1) - 2, 1.25f, "duration(anim 1)-2", {1}},
                           {D(1) + 0.7f, 3.95f, "duration(anim 1)+0.7", {1}},
                           {D(0) + D(2), 2.f, "duration(anim 0)+duration(anim 2)", {0, 2}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(c.delay.Evaluate(skeleton, "Level_1"), c.seconds, 1e-5f);
        EXPECT_EQ(c.delay.Text(), c.text);
        EXPECT_EQ(c.delay.Animations(), c.animations);
    }
}

TEST_F(DelayExpression, ANegativeSumIsLoggedAndAnsweredWithZero) {
    // 0.5 - 4 gives -3.5, which is answered with 0; the level name serves the log message.
    EXPECT_EQ((D(0) - 4).Evaluate(skeleton, "Level_32"), 0.f);
    const auto errors = Log().Entries(engine::LogSeverity::Error);
    // Must stop the test on a mismatch, as `front()` needs an entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("Level_32 delay duration(anim 0)-4 is negative"),
              std::string::npos);
}

} // namespace

#include "engine/routine/ResumableRoutine.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ResumableRoutineTest {

class Host : public engine::Component {};

/// A routine that records the time of each step and waits 2 s after each, three steps in all.
class ResumableRoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        host = engine::SceneObject::Create("host")->AddComponent<Host>();
        routine = engine::ResumableRoutine([this]() -> std::optional<double> {
            steps.push_back(engine::Time::ElapsedPrecise());
            if (steps.size() == 3) return std::nullopt;
            return 2.0;
        });
    }

    engine::Ref<Host> host;
    engine::ResumableRoutine routine;
    std::vector<double> steps;
};

TEST_F(ResumableRoutineTest, RestartAfterAStopRunsTheNextStepAtOnceDroppingTheRestOfTheWait) {
    routine.Start(*host);
    ASSERT_EQ(steps.size(), 1u);
    RunFor(0.5f);
    routine.Stop();
    RunFor(3.f);
    EXPECT_EQ(steps.size(), 1u) << "a stopped routine waits where it is";
    routine.Start(*host);
    ASSERT_EQ(steps.size(), 2u) << "started again, the next step runs at once";
    // The next wait is a whole one, counted from the restart.
    RunFor(1.9f);
    EXPECT_EQ(steps.size(), 2u);
    RunFor(0.2f);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_TRUE(routine.IsDone());
    routine.Start(*host);
    EXPECT_EQ(steps.size(), 3u) << "a finished routine does not start again";
}

TEST_F(ResumableRoutineTest, StartingARunningRoutineRunsNoExtraStep) {
    routine.Start(*host);
    routine.Start(*host);
    EXPECT_EQ(steps.size(), 1u);
    RunFor(2.1f);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(ResumableRoutineTest, TheOwnersReleaseStopsIt) {
    routine.Start(*host);
    engine::Destroy(host->GetSceneObject());
    RunFor(2.5f);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace ResumableRoutineTest

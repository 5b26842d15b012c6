#include "engine/routine/Routine.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using engine::Routine;
using engine::SceneObject;
using engine::Task;
using engine::TaskSource;
using engine::Time;
using testing::ElementsAre;

class Host : public engine::Component {};

class RoutineTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;

    Routine Waiter(std::vector<std::string>* out, double seconds) {
        out->push_back("begin");
        co_await engine::WaitSeconds(seconds);
        out->push_back("after " + std::to_string(Time::FrameCount()));
    }
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenResumesWhenTimeIsDue) {
    auto host = SceneObject::Create("host")->AddComponent<Host>();
    auto handle = host->StartRoutine(Waiter(&journal, 0.1));
    EXPECT_THAT(journal, ElementsAre("begin"));
    EXPECT_TRUE(handle.IsRunning());
    RunFor(0.2f);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_FALSE(handle.IsRunning());
    // 0.1 s at 60 frames a second is due at the sixth or seventh frame.
    EXPECT_THAT(journal[1], testing::AnyOf("after 6", "after 7"));
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrameNotTheSameOne) {
    auto host = SceneObject::Create("host")->AddComponent<Host>();
    Frame();
    host->StartRoutine(Waiter(&journal, 0.0));
    Frame();
    EXPECT_THAT(journal, ElementsAre("begin", "after 2"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    auto object = SceneObject::Create("host");
    auto host = object->AddComponent<Host>();
    auto handle = host->StartRoutine(Waiter(&journal, 0.5));
    RunFor(0.2f);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    RunFor(1.f);
    EXPECT_THAT(journal, ElementsAre("begin"));
}

TEST_F(RoutineTest, DestroyStopsRoutinesAndStartingOnAnInactiveObjectFails) {
    auto object = SceneObject::Create("host");
    auto host = object->AddComponent<Host>();
    host->StartRoutine(Waiter(&journal, 0.5));
    engine::Destroy(object);
    RunFor(1.f);
    EXPECT_THAT(journal, ElementsAre("begin"));

    auto inactive = SceneObject::Create("inactive");
    auto sleeper = inactive->AddComponent<Host>();
    inactive->SetActive(false);
    auto handle = sleeper->StartRoutine(Waiter(&journal, 0.1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Log().Count("its object is inactive"), 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesCleanly) {
    auto object = SceneObject::Create("host");
    auto host = object->AddComponent<Host>();
    auto body = [](engine::SceneObject* self, std::vector<std::string>* out) -> Routine {
        co_await engine::NextFrame();
        out->push_back("deactivating");
        self->SetActive(false);
        out->push_back("still running until the next wait");
        co_await engine::NextFrame();
        out->push_back("never");
    };
    host->StartRoutine(body(object.Get(), &journal));
    RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("deactivating", "still running until the next wait"));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheCallerAndStopTogether) {
    auto host = SceneObject::Create("host")->AddComponent<Host>();
    auto outer = [this](std::vector<std::string>* out) -> Routine {
        out->push_back("outer");
        co_await Waiter(out, 0.1);
        out->push_back("outer done");
    };
    host->StartRoutine(outer(&journal));
    RunFor(0.5f);
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal.back(), "outer done");

    journal.clear();
    auto handle = host->StartRoutine(outer(&journal));
    handle.Stop();
    RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("outer", "begin"));
}

TEST_F(RoutineTest, WaitsOfEachKindResumeAtTheirPhase) {
    auto host = SceneObject::Create("host")->AddComponent<Host>();
    bool flag = false;
    auto body = [&]() -> Routine {
        co_await engine::EndOfFrame();
        journal.push_back("end of frame " + std::to_string(Time::FrameCount()));
        co_await engine::NextPhysicsStep();
        journal.push_back("physics");
        co_await engine::Until([&] { return flag; });
        journal.push_back("predicate " + std::to_string(Time::FrameCount()));
        co_await engine::WaitRealtime(0.05);
        journal.push_back("realtime");
    };
    Time::SetScale(0.f);
    host->StartRoutine(body());
    Frame();
    EXPECT_THAT(journal, ElementsAre("end of frame 1"));
    Time::SetScale(1.f);
    Frame();
    Frame();
    flag = true;
    Frame();
    RunFor(0.1f);
    EXPECT_THAT(journal, ElementsAre("end of frame 1", "physics", "predicate 4", "realtime"));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndStopsIt) {
    auto host = SceneObject::Create("host")->AddComponent<Host>();
    auto body = [&]() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("broken step");
    };
    auto handle = host->StartRoutine(body());
    Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Log().Count("broken step"), 1);
}

Task<int> DelayedAnswer(int value) {
    co_await engine::WaitSeconds(0.5);
    co_return value * 2;
}

Task<int> Sum(Task<int> a, Task<int> b) {
    int x = co_await a;
    int y = co_await b;
    co_return x + y;
}

TEST_F(RoutineTest, TasksAwaitTimeAndOtherTasks) {
    auto total = Sum(DelayedAnswer(1), DelayedAnswer(2));
    EXPECT_FALSE(total.IsCompleted());
    RunFor(0.6f);
    ASSERT_TRUE(total.IsCompleted());
    EXPECT_EQ(total.Result(), 6);
}

TEST_F(RoutineTest, TaskSourceFromAWorkerThreadCompletesOnTheMainThread) {
    TaskSource<std::string> source;
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<void> {
        auto text = co_await source.GetTask();
        resumedOn = std::this_thread::get_id();
        journal.push_back(text);
    };
    auto task = waiter();
    std::thread worker([&] { source.SetResult(std::string("from worker")); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_THAT(journal, ElementsAre("from worker"));
}

TEST_F(RoutineTest, TaskExceptionsReachTheAwaiter) {
    TaskSource<int> source;
    auto waiter = [&]() -> Task<std::string> {
        try {
            co_await source.GetTask();
        } catch (const std::runtime_error& error) {
            co_return std::string("caught ") + error.what();
        }
        co_return std::string("no error");
    };
    auto task = waiter();
    source.TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "caught refused");
    EXPECT_FALSE(source.TrySetResult(3));
}

TEST_F(RoutineTest, TaskThatNeverCompletesIsReleasedAtShutdown) {
    // Left waiting on purpose: the engine's shutdown must release the frame (the sanitizer
    // run reports a leak otherwise).
    static TaskSource<int> never;
    auto waiter = [&]() -> Task<void> { co_await never.GetTask(); };
    auto task = waiter();
    RunFor(0.1f);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(RoutineTest, DelayedCallsRunOnceInDueOrderAndCanBeCancelled) {
    auto& scheduler = engine::Scheduler::Current();
    scheduler.CallAfter(0.3, [&] { journal.push_back("second"); });
    scheduler.CallAfter(0.1, [&] { journal.push_back("first"); });
    auto cancelled = scheduler.CallAfter(0.2, [&] { journal.push_back("cancelled"); });
    cancelled.Cancel();
    engine::Time::SetScale(0.f);
    scheduler.CallAfter(
        0.1, [&] { journal.push_back("unscaled"); }, engine::Scheduler::TimeBase::Realtime);
    RunFor(0.2f);
    EXPECT_THAT(journal, ElementsAre("unscaled"));
    engine::Time::SetScale(1.f);
    RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("unscaled", "first", "second"));
}

} // namespace

#include "framework/runtime/MainThreadDispatcher.h"

#include "engine/routine/Waits.h"
#include "framework/runtime/CoroutineManager.h"
#include "framework/runtime/Coroutines.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using framework::MainThreadDispatcher;
using testing::ElementsAre;

class MainThreadDispatcherTest : public framework_testing::FrameworkTest {
protected:
    void SetUp() override { dispatcher = MainThreadDispatcher::Instance(); }
    engine::Ref<MainThreadDispatcher> dispatcher;
    std::vector<std::string> journal;
};

engine::Routine Steps(std::vector<std::string>* journal) {
    journal->push_back("started");
    co_await engine::NextFrame();
    journal->push_back("next frame");
}

TEST_F(MainThreadDispatcherTest, WorkFromAWorkerRunsOnTheMainThreadAtTheNextFrame) {
    std::thread::id ranOn;
    engine::Task<bool> task;
    std::thread worker([&] {
        dispatcher->Enqueue([&] { ranOn = std::this_thread::get_id(); });
        task = dispatcher->EnqueueAsync([&] { journal.push_back("async"); });
    });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_THAT(journal, ElementsAre("async"));
}

TEST_F(MainThreadDispatcherTest, AFailingActionFaultsItsTaskAndEndsOnlyItsOwnRoutine) {
    auto task = dispatcher->EnqueueAsync([] { throw std::runtime_error("bad"); });
    dispatcher->Enqueue([] { throw std::logic_error("worse"); });
    dispatcher->Enqueue([&] { journal.push_back("still runs"); });
    Frame();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("still runs"));
    EXPECT_EQ(Log().Count("worse"), 1);
}

TEST_F(MainThreadDispatcherTest, AnActionMayWaitForAWorkerWhoseWorkRunsInTheNextDrain) {
    dispatcher->Enqueue([&] {
        std::thread worker([&] { dispatcher->Enqueue([&] { journal.push_back("from worker"); }); });
        worker.join();
        journal.push_back("first");
    });
    Frame();
    EXPECT_THAT(journal, ElementsAre("first"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("first", "from worker"));
}

TEST_F(MainThreadDispatcherTest, MainThreadWorkQueuedDuringADrainRunsInThatSameDrain) {
    dispatcher->Enqueue([&] {
        dispatcher->Enqueue([&] {
            journal.push_back("queued by the first");
            dispatcher->Enqueue([&] { journal.push_back("queued by the second"); });
        });
        journal.push_back("first");
    });
    dispatcher->Enqueue([&] { journal.push_back("queued before the drain"); });
    Frame();
    // Behind what the queue held when the drain began, in the order queued.
    EXPECT_THAT(journal, ElementsAre("first", "queued before the drain", "queued by the first",
                                     "queued by the second"));
    // Outside a drain the main thread's work waits for the next one.
    dispatcher->Enqueue([&] { journal.push_back("after the drain"); });
    EXPECT_EQ(journal.size(), 4u);
    Frame();
    EXPECT_EQ(journal.back(), "after the drain");
}

TEST_F(MainThreadDispatcherTest, InOneDrainMainThreadWorkJoinsAndAWorkersWorkWaits) {
    dispatcher->Enqueue([&] {
        std::thread worker([&] { dispatcher->Enqueue([&] { journal.push_back("from worker"); }); });
        worker.join();
        dispatcher->Enqueue([&] { journal.push_back("from main"); });
        journal.push_back("first");
    });
    Frame();
    EXPECT_THAT(journal, ElementsAre("first", "from main"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("first", "from main", "from worker"));
}

TEST_F(MainThreadDispatcherTest, QueuedRoutinesStartOnTheDispatcherObject) {
    dispatcher->Enqueue(Steps(&journal));
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_THAT(journal, ElementsAre("started"));
    // Routines of the dispatcher stop with its object.
    dispatcher->GetSceneObject()->SetActive(false);
    Frame();
    EXPECT_THAT(journal, ElementsAre("started"));
}

TEST_F(MainThreadDispatcherTest, RoutineHostRunsRoutinesThatSurviveAndStopByHandle) {
    auto handle = framework::Coroutines::Extensions::Start(Steps(&journal));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(engine::SceneObject::Find("[CoroutineManager]"));
    framework::Coroutines::Extensions::Stop(handle);
    Frame();
    EXPECT_THAT(journal, ElementsAre("started"));
    framework::Coroutines::Extensions::Start(Steps(&journal));
    Frame();
    EXPECT_THAT(journal, ElementsAre("started", "started", "next frame"));
}

} // namespace

#include "framework/singleton/Singleton.h"

#include "engine/application/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/singleton/AsyncSingleton.h"
#include "framework/singleton/AsyncSingletonBehaviour.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

namespace {

using framework::InitializationResult;
using testing::ElementsAre;

class Manager : public framework::SingletonBehaviour<Manager> {};

class Store : public framework::Singleton<Store> {
public:
    int value = 0;
};

/// An async singleton whose body keeps its `setResult` for the test to call.
template <class Base> class Pending : public Base {
public:
    using Base::Initialize;
    typename Base::SetResult report;
    int runs = 0;

protected:
    void Initialize(typename Base::SetResult setResult) override {
        ++runs;
        report = std::move(setResult);
    }
};
class PlayerStore : public Pending<framework::AsyncSingleton<PlayerStore>> {};
class Sequencer : public Pending<framework::AsyncSingletonBehaviour<Sequencer>> {};

class SingletonTest : public framework_testing::FrameworkTest {
protected:
    std::vector<std::string> results;
    std::function<void(InitializationResult)> Record(std::string who) {
        return [this, who](InitializationResult r) { results.push_back(who + " " + EnumName(r)); };
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndKept) {
    Store::Instance().value = 7;
    EXPECT_EQ(Store::Instance().value, 7);
    EXPECT_EQ(&Store::Instance(), &Store::Instance());
}

TEST_F(SingletonTest, SceneSingletonUsesAnActiveComponentAlreadyInTheScene) {
    auto existing = engine::SceneObject::Create("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), existing);
    EXPECT_FALSE(engine::SceneObject::Find("[Manager]"));
}

TEST_F(SingletonTest, SceneSingletonMakesOneBracketedObjectThatSurvivesSceneLoads) {
    engine::SceneManager::ClearRegistrations();
    engine::SceneManager::Register("Next", 1, [](engine::Scene&) {});
    auto first = Manager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSceneObject()->Name(), "[Manager]");
    Engine().Scenes().LoadScene("Next");
    EXPECT_TRUE(first);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Manager>().size(), 1u);
    engine::SceneManager::ClearRegistrations();
}

TEST_F(SingletonTest, FirstReadAfterQuitWarnsAndAnswersNullForGood) {
    engine::SceneObject::Create("Placed")->AddComponent<Manager>();
    engine::Application::Quit();
    Frame();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(Log().Count("Manager has already destroyed, returning null."), 1);
    EXPECT_EQ(Log().Entries(engine::LogSeverity::Warning).size(), 1u);
}

TEST_F(SingletonTest, AReadBeforeDestructionKeepsTheObject) {
    auto first = Manager::Instance();
    engine::Destroy(first->GetSceneObject());
    Frame();
    EXPECT_TRUE(Manager::IsShuttingDown());
    EXPECT_EQ(Manager::Instance().Get(), first.Get());
    EXPECT_EQ(Log().Count("has already destroyed"), 0);
}

TEST_F(SingletonTest, AsyncSingletonKeepsOnlyTheFirstReport) {
    auto& store = PlayerStore::Instance();
    store.WhenReady(Record("early"));
    store.Initialize();
    EXPECT_FALSE(store.IsReady());
    store.report(InitializationResult::Initialized);
    store.report(InitializationResult::FailedToInitialize);
    store.WhenReady(Record("late"));
    store.Initialize();
    EXPECT_EQ(store.runs, 2);
    EXPECT_TRUE(store.IsReady());
    EXPECT_THAT(results, ElementsAre("early Initialized", "late Initialized"));
}

TEST_F(SingletonTest, AsyncSingletonBehaviourStoresLaterReportsButRaisesOnlyTheFirst) {
    auto sequencer = Sequencer::Instance();
    EXPECT_EQ(sequencer->State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_FALSE(sequencer->IsReady());
    int initialized = 0;
    int failed = 0;
    sequencer->WhenReady(Record("before"));
    sequencer->Initialize();
    sequencer->report(InitializationResult::FailedToInitialize);
    EXPECT_TRUE(sequencer->IsReady());

    sequencer->WhenInitialized([&] { ++initialized; });
    sequencer->WhenFailedToInitialize([&] { ++failed; });
    sequencer->report(InitializationResult::Initialized);
    EXPECT_EQ(sequencer->State().Value(), InitializationResult::Initialized);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(failed, 1);

    sequencer->WhenReady(Record("after"));
    sequencer->WhenInitialized([&] { ++initialized; });
    EXPECT_EQ(initialized, 1);
    EXPECT_THAT(results, ElementsAre("before FailedToInitialize", "after Initialized"));
}

} // namespace

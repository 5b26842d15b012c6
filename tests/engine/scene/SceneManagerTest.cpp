#include "engine/scene/SceneManager.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StartupHooks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gmock/gmock.h>

namespace {

using engine::SceneLoadMode;
using engine::SceneManager;
using engine::SceneObject;
using testing::ElementsAre;

class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest() {
        SceneManager::ClearRegistrations();
        engine::StartupHooks::Clear();
        SceneManager::Register("Boot", 0, [this](engine::Scene&) {
            SceneObject::Create("BootRoot")
                ->AddComponent<testing_support::ProbeComponent>("boot", &journal);
        });
        SceneManager::Register("Movie", 1, [](engine::Scene&) { SceneObject::Create("GameRoot"); });
    }
    ~SceneTest() override {
        SceneManager::ClearRegistrations();
        engine::StartupHooks::Clear();
    }
    SceneManager& Scenes() { return SceneManager::Current(); }
    std::vector<std::string> journal;
};

TEST_F(SceneTest, HeldActivationStopsProgressAtNineTenthsUntilAllowed) {
    Scenes().SetSimulatedLoadSeconds(0.5);
    auto operation = Scenes().LoadSceneAsync(1);
    ASSERT_TRUE(operation);
    operation->SetAllowActivation(false);
    bool completed = false;
    operation->Completed().Subscribe([&] { completed = true; });
    RunFor(0.25f);
    EXPECT_GT(operation->Progress(), 0.3f);
    EXPECT_LT(operation->Progress(), 0.9f);
    RunFor(1.f);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(SceneObject::Find("GameRoot"));
    operation->SetAllowActivation(true);
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Movie");
    EXPECT_TRUE(SceneObject::Find("GameRoot"));
}

TEST_F(SceneTest, ARootCreatedWhileItsSceneIsDestroyedGoesWithIt) {
    ASSERT_TRUE(Scenes().LoadScene("Boot"));
    engine::Ref<SceneObject> late;
    SceneObject::Find("BootRoot")->GetComponent<testing_support::ProbeComponent>()->onDestroy =
        [&] { late = SceneObject::Create("Late"); };
    ASSERT_TRUE(Scenes().LoadScene("Movie"));
    ASSERT_TRUE(late.Get());
    EXPECT_FALSE(late);
    EXPECT_FALSE(SceneObject::Find("Late"));
}

TEST_F(SceneTest, SingleLoadDestroysAllButTheSurvivorsAndRaisesTheActiveSceneChange) {
    std::vector<std::string> changes;
    Scenes().ActiveSceneChanged().Subscribe([&](const auto& from, const auto& to) {
        changes.push_back(from->Name() + ">" + to->Name());
    });
    ASSERT_TRUE(Scenes().LoadScene("Boot"));
    auto survivor = SceneObject::Create("Survivor");
    engine::KeepAcrossSceneLoads(survivor);
    auto bootRoot = SceneObject::Find("BootRoot");
    ASSERT_TRUE(Scenes().LoadScene("Movie"));
    EXPECT_FALSE(bootRoot);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(SceneObject::Find("Survivor"));
    EXPECT_THAT(changes, ElementsAre("Untitled>Boot", "Boot>Movie"));
    EXPECT_THAT(journal, ElementsAre("boot.create", "boot.enable", "boot.disable", "boot.destroy"));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndCanBeUnloaded) {
    Scenes().LoadScene("Boot");
    Scenes().LoadScene("Movie", SceneLoadMode::Additive);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Boot");
    EXPECT_TRUE(SceneObject::Find("GameRoot"));
    EXPECT_TRUE(SceneObject::Find("BootRoot"));
    EXPECT_TRUE(Scenes().UnloadScene("Movie"));
    EXPECT_FALSE(SceneObject::Find("GameRoot"));
}

TEST_F(SceneTest, UnknownScenesAndDuplicateRegistrationsAreErrors) {
    EXPECT_FALSE(Scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(Scenes().LoadSceneAsync(7));
    EXPECT_FALSE(SceneManager::Register("Boot", 5, [](engine::Scene&) {}));
    EXPECT_FALSE(SceneManager::Register("Other", 1, [](engine::Scene&) {}));
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 4);
}

TEST_F(SceneTest, BootRunsTheStartupPhasesAroundTheFirstScene) {
    std::vector<std::string> order;
    using engine::StartupPhase;
    engine::StartupHooks::Register(StartupPhase::AfterFirstScene, "after", [&] {
        order.push_back(std::string("after:") + (SceneObject::Find("BootRoot") ? "scene" : "none"));
    });
    engine::StartupHooks::Register(StartupPhase::BeforeFirstScene, "before", [&] {
        order.push_back(std::string("before:") +
                        (SceneObject::Find("BootRoot") ? "scene" : "none"));
    });
    engine::StartupHooks::Register(StartupPhase::Earliest, "earliest",
                                   [&] { order.push_back("earliest"); });
    Engine().Boot("Boot");
    EXPECT_THAT(order, ElementsAre("earliest", "before:none", "after:scene"));
}

TEST_F(SceneTest, FindObjectsOfTypeSearchesEveryLoadedSceneIncludingInactiveOnRequest) {
    Scenes().LoadScene("Boot");
    auto hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<testing_support::ProbeComponent>("hidden", nullptr);
    hidden->SetActive(false);
    EXPECT_EQ(SceneObject::FindObjectsOfType<testing_support::ProbeComponent>().size(), 1u);
    EXPECT_EQ(SceneObject::FindObjectsOfType<testing_support::ProbeComponent>(true).size(), 2u);
}

} // namespace

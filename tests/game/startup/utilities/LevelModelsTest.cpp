#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/startup/utilities/LevelBehaviourBase.h"
#include "game/startup/utilities/LevelUtility.h"
#include "game/startup/utilities/PrefabLevelBase.h"
#include "game/startup/utilities/SceneLevelBase.h"
#include "game/startup/utilities/VersionTextManager.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::GameUtilities {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A level root that counts its set-up and tear-down.
class ProbeLevelBehaviour : public LevelBehaviourBase {
public:
    void Initialize() override { Calls().push_back("initialize"); }
    void Dispose() override { Calls().push_back("dispose"); }
};

class LevelModelsTest : public testing_support::ShippedFrameworkTest {
protected:
    LevelModelsTest() { Calls().clear(); }
    void TearDown() override {
        ShippedFrameworkTest::TearDown();
        engine::SceneManager::ClearRegistrations();
    }
};

TEST_F(LevelModelsTest, APrefabLevelIsLoadedWhenItsRootExistsAndUnloadedWhenItIsGone) {
    auto level = std::make_shared<PrefabLevelBase>();
    level->_levelPrefab = "Popups/DefaultTestPopup";
    LevelUtility::LoadLevel(
        level, [] { Calls().push_back("loaded"); }, [] { Calls().push_back("loading"); });
    auto root = engine::SceneObject::Create("Level Root")->AddComponent<ProbeLevelBehaviour>();
    EXPECT_EQ(level->BehaviourBase().Get(), root.Get());
    LevelUtility::UnloadCurrentLevel([] { Calls().push_back("unloaded"); });
    Frame();
    EXPECT_THAT(Calls(),
                testing::ElementsAre("loading", "loaded", "initialize", "dispose", "unloaded"));
    EXPECT_FALSE(LevelUtility::CurrentLevel());
}

TEST_F(LevelModelsTest, ASceneLevelLoadsBesideTheOthersAndBecomesActiveWhenAsked) {
    engine::SceneManager::ClearRegistrations();
    engine::SceneManager::Register(
        "Level Scene", 5, [](engine::Scene&) { engine::SceneObject::Create("Scene Level Root"); });
    auto level = std::make_shared<SceneLevelBase>();
    level->_sceneIndex = 5;
    level->_setAsActiveScene = true;
    std::vector<float> progress;
    SceneLevelBase::LevelLoadingProgress() = [&](float value) { progress.push_back(value); };
    LevelUtility::LoadLevel(level, [] { Calls().push_back("loaded"); });
    RunFor(1.f);
    EXPECT_THAT(Calls(), testing::ElementsAre("loaded"));
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(engine::SceneManager::Current().ActiveScene().Name(), "Level Scene");
    LevelUtility::UnloadCurrentLevel([] { Calls().push_back("unloaded"); });
    EXPECT_FALSE(engine::SceneManager::Current().FindScene("Level Scene"));
    EXPECT_THAT(Calls(), testing::ElementsAre("loaded", "unloaded"));
}

TEST_F(LevelModelsTest, TheVersionLabelShowsTheApplicationVersion) {
    auto object = engine::SceneObject::Create("Version");
    auto text = object->AddComponent<engine::Text>();
    object->AddComponent<VersionTextManager>();
    EXPECT_EQ(text->GetText(), "v" + engine::Application::Version());
}

} // namespace
} // namespace game::GameUtilities

#include "game/core/GameManager.h"

#include "engine/application/Application.h"
#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/device/CrashReportCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/EventManager.h"
#include "game/core/InputManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/features/timed/TimeLevelEventController.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "tests/support/LevelFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;

// The boot is clean once the remote order names a level that ships.
class GameManagerBoot : public testing_support::LevelTest {};

TEST_F(GameManagerBoot, RootFirstThenTheManagersInOrderThenTheSceneStart) {
    std::vector<std::string> trace;
    engine::ScopedSubscription steps(game::GameManager::ManagerInitialized(),
                                     [&](const std::string& field) {
                                         if (trace.empty() && game::GameManager::Instance)
                                             trace.emplace_back("root");
                                         trace.push_back(field);
                                     });
    ServeOrder({"LV_1"});
    LoadGameScene();
    auto& hub = Hub();
    engine::ScopedSubscription normal(hub.OnSetLevelTypeToNormal,
                                      [&] { trace.emplace_back("level type normal"); });
    engine::ScopedSubscription shown(hub.OnShowGameIn, [&] { trace.emplace_back("show game"); });
    engine::ScopedSubscription started(hub.OnLoadLevelAsset,
                                       [&] { trace.emplace_back("start the level"); });
    EXPECT_EQ(trace.size(), 25u) << "the scene started before its first frame";
    Frame();
    Frame();

    const std::vector<std::string> golden = {
        "root",
        "EventManager",
        "LevelManager",
        "iapManager",
        "subscriptionManager",
        "SpecialLevelsManager",
        "LocalizationManagerFV",
        "StreamingManager",
        "InputManager",
        "AudioManager",
        "RemoteEventsManager",
        "RemoteConfigManager",
        "NotificationManager",
        "AbTestManager",
        "hintManager",
        "ProgressionOffersManager",
        "UiManager",
        "ChristmasEventManager",
        "InGameNoAdsPriceManager",
        "PreChristmasEventManager",
        "AdManager",
        "PlayTimeManager",
        "ForceUpdateManager",
        "crossPromoManager",
        "TimeLevelEventController",
        "level type normal",
        "show game",
        "start the level",
    };
    EXPECT_THAT(trace, ElementsAreArray(golden));
    RunFor(2.0);
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

TEST_F(GameManagerBoot, EveryInitialisedManagerCachesTheRootAndItsManagers) {
    LoadGameScene();
    const engine::Ref<game::CustomBehaviour> managers[] = {
        Root().EventManager,        Root().LevelManager, Root().SpecialLevelsManager,
        Root().StreamingManager,    Root().InputManager, Root().AudioManager,
        Root().RemoteConfigManager, Root().UiManager,    Root().TimeLevelEventController,
    };
    for (const auto& manager : managers) {
        SCOPED_TRACE(manager->DisplayName());
        EXPECT_EQ(manager->GameManager, game::GameManager::Instance);
        EXPECT_EQ(manager->EventManager, Root().EventManager);
        EXPECT_EQ(manager->UiManager, Root().UiManager);
        EXPECT_EQ(manager->StreamingManager, Root().StreamingManager);
        EXPECT_EQ(manager->InputManager, Root().InputManager);
        EXPECT_EQ(manager->AudioManager, Root().AudioManager);
        EXPECT_EQ(manager->MessagePanel, Ui().MessagePanel);
    }
    EXPECT_TRUE(Hub().IsPointerIconEnabled());
}

TEST_F(GameManagerBoot, AMissingManagerStopsTheSequenceAtItsStep) {
    game::RegisterGameScene();
    auto tree = *engine::Resources::Load(game::GameScene::kAsset);
    tree["components"][0]["fields"]["AudioManager"] = nullptr;
    std::vector<std::string> trace;
    engine::ScopedSubscription steps(game::GameManager::ManagerInitialized(),
                                     [&](const std::string& field) { trace.push_back(field); });
    auto result = engine::AssetInstantiator::Instantiate(tree, "broken game scene");
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(trace.size(), 8u);
    EXPECT_EQ(trace.back(), "InputManager");
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 1);
}

TEST_F(GameManagerBoot, QuittingSwitchesExceptionCaptureOff) {
    StartGameScene();
    ASSERT_TRUE(engine::CrashReportCapture::IsEnabled());
    engine::Application::Quit();
    Frame();
    EXPECT_FALSE(engine::CrashReportCapture::IsEnabled());
}

TEST_F(GameManagerBoot, DestroyingTheRootClearsTheInstanceAndTheQuitSubscription) {
    StartGameScene();
    engine::Destroy(game::GameManager::Instance->GetSceneObject());
    Frame();
    EXPECT_FALSE(game::GameManager::Instance);
    engine::Application::Quit();
    Frame();
    EXPECT_TRUE(engine::CrashReportCapture::IsEnabled());
}

/// A level with a mechanics container holding one mechanic of each kind given.
class InteractionSwitches : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        auto levelObject = engine::SceneObject::Create("Level_LV_1");
        level = levelObject->AddComponent<game::LevelBase>();
        level->mechanics = engine::SceneObject::Create("Mechanics", levelObject->GetTransform());
        draw = engine::SceneObject::Create("Draw_0", level->mechanics->GetTransform());
        drag = engine::SceneObject::Create("Drag_0", level->mechanics->GetTransform());
        level->Mechanics = {draw->AddComponent<game::DrawUtility>(),
                            drag->AddComponent<game::MechanicBase>()};
    }

    engine::Ref<game::LevelBase> level;
    engine::Ref<engine::SceneObject> draw;
    engine::Ref<engine::SceneObject> drag;
};

TEST_F(InteractionSwitches, DoNothingBeforeTheFirstLevelOrWithoutAMechanicsContainer) {
    Root().ControlLevelMechanicInteraction(false);
    Root().ControlDrawMechanicsInteraction(false);
    EXPECT_TRUE(level->mechanics->ActiveSelf());
    EXPECT_TRUE(draw->ActiveSelf());

    Root().LevelManager->CurrentLevel = level;
    auto container = level->mechanics;
    level->mechanics = {};
    Root().ControlLevelMechanicInteraction(false);
    Root().ControlDrawMechanicsInteraction(false);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_TRUE(draw->ActiveSelf());
}

TEST_F(InteractionSwitches, TheDrawSwitchTouchesOnlyDrawMechanics) {
    Root().LevelManager->CurrentLevel = level;
    Root().ControlDrawMechanicsInteraction(false);
    EXPECT_FALSE(draw->ActiveSelf());
    EXPECT_TRUE(drag->ActiveSelf());
    EXPECT_TRUE(level->mechanics->ActiveSelf());

    Root().ControlLevelMechanicInteraction(false);
    EXPECT_FALSE(level->mechanics->ActiveSelf());
    Root().ControlLevelMechanicInteraction(true);
    EXPECT_TRUE(level->mechanics->ActiveSelf());
}

TEST_F(InteractionSwitches, TheGameplayCanvasSwitchAlsoSwitchesTheDrawMechanics) {
    Root().LevelManager->CurrentLevel = level;
    Root().ControlGameplayCanvasActivation(false);
    EXPECT_FALSE(Root().GameplayCanvas()->Enabled());
    EXPECT_FALSE(draw->ActiveSelf());
    Root().ControlGameplayCanvasActivation(true);
    EXPECT_TRUE(Root().GameplayCanvas()->Enabled());
    EXPECT_TRUE(draw->ActiveSelf());
}

static_assert(std::is_same_v<decltype(game::CustomBehaviour::Duration_1), const int>);
static_assert(std::is_same_v<decltype(game::CustomBehaviour::Duration_2), const int>);
static_assert(game::CustomBehaviour::Duration_025 == 0.25f);
static_assert(game::CustomBehaviour::Duration_05 == 0.5f);

} // namespace

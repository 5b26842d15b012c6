#pragma once

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/StaticState.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace testing_support {

/// An engine with the game scene built from its shipped asset: `LoadGameScene()` runs the
/// composition root's creation sequence; the scene starts (normal mode, game shown, level
/// started) at the first `Frame()`. Header-only, so only the game's tests link the game.
class GameSceneTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        game::GenericTools::ResetForTests();
        framework::StaticState::ResetForTests();
    }

    /// Builds the scene; creation has run, the scene has not started yet.
    void LoadGameScene() {
        game::RegisterGameScene();
        ASSERT_TRUE(engine::SceneManager::Current().LoadScene(game::GameScene::kName));
        ASSERT_TRUE(game::GameManager::Instance) << "the composition root was not created";
    }
    /// Builds the scene and runs its first frame: the scene has started.
    void StartGameScene() {
        LoadGameScene();
        Frame();
    }

    game::GameManager& Root() { return *game::GameManager::Instance; }
    game::EventManager& Hub() { return *Root().EventManager; }
    game::UIManager& Ui() { return *Root().UiManager; }
};

} // namespace testing_support

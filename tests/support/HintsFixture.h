#pragma once

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/holdra/Holdra.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/LevelCreatorBase.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/services/hints/HintManager.h"
#include "tests/support/GameSceneFixture.h"

#include <string>
#include <vector>

namespace testing_support {

/// The running game scene with one small level in play, built in code as a level asset lays it
/// out: the root "Level_LV_1" carries the script and its hint list; child 0 holds the hints,
/// child 1 is empty, child 2 is the mechanics container.
///
/// `AddMechanic<T>` puts an uninitialised mechanic under the container (inactive, so only its
/// placement and class matter); `AddHint` builds a hint whose hand sits under its `SubMain`
/// and whose locations are world points; `PairHints` fills `Mechanics` and initialises the
/// hint list as a level script does last. The start-up cover is closed, as after the first
/// level's creation, so touches reach the HUD.
class HintLevelTest : public GameSceneTest {
protected:
    void SetUp() override {
        // The start-up has the inventory, which holds the hints, up before the scene.
        framework::Holdra::Instance().Initialize();
        StartGameScene();
        // The scene's own first load settles before this level takes its place.
        Engine().RunUntil([this] { return Root().LevelManager->IsFetchedLevels(); }, 5.f);
        Frame();
        auto root = engine::SceneObject::Create("Level_LV_1");
        hints = engine::SceneObject::Create("Hints", root->GetTransform());
        engine::SceneObject::Create("Targets", root->GetTransform());
        mechanics = engine::SceneObject::Create("Mechanics", root->GetTransform());
        level = root->AddComponent<game::LevelBase>();
        level->mechanics = mechanics;
        level->LevelHint = root->AddComponent<game::LevelHint>();

        auto& levels = *Root().LevelManager;
        levels.CurrentCreator = levels.LevelCreatorLV;
        levels.CurrentCreator->SetCurrentLevel(level);
        levels.CurrentLevel = level;
        // As the creator does once the first level is in place; the cover catches touches.
        Ui().CloseInitCanvas();
    }

    engine::Ref<game::GameManager> RootRef() const { return game::GameManager::Instance; }

    template <class T>
    engine::Ref<T> AddMechanic(const std::string& name, engine::Vector3 at = {}) {
        auto object = engine::SceneObject::Create(name, mechanics->GetTransform());
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        return object->AddComponent<T>();
    }

    /// A hint with its locations at `points` (world) and its hand at the origin.
    engine::Ref<game::Hint> AddHint(const std::string& name,
                                    const std::vector<engine::Vector3>& points) {
        auto object = engine::SceneObject::Create(name, hints->GetTransform());
        auto subMain = engine::SceneObject::Create("SubMain", object->GetTransform());
        auto hand = engine::SceneObject::Create("Hand", subMain->GetTransform());
        auto hint = object->AddComponent<game::Hint>();
        hint->SubMain = subMain;
        hint->Icon = hand->GetTransform();
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto location = engine::SceneObject::Create("Location_" + std::to_string(i),
                                                        object->GetTransform());
            location->GetTransform()->SetPosition(points[i]);
            hint->Locations.push_back(location->GetTransform());
        }
        level->LevelHint->Hints.push_back(hint);
        return hint;
    }

    /// `Mechanics` = `paired` in hint order, then the hint list's initialisation.
    void PairHints(const std::vector<engine::Ref<game::MechanicBase>>& paired) {
        level->Mechanics = paired;
        level->LevelHint->Initialize(RootRef());
    }

    static bool IsShown(const engine::Ref<game::HintBase>& hint) {
        return hint->SubMain->ActiveSelf();
    }
    static engine::Vector3 HandAt(const engine::Ref<game::HintBase>& hint) {
        return hint->Icon->Position();
    }

    game::HintPanel& Panel() { return *Ui().HintPanel; }
    game::HintManager& Manager() { return *Root().hintManager; }
    engine::Ref<engine::SceneObject> Button() { return Panel().HintBtn->GetSceneObject(); }

    /// A finger taps the hint button where it is drawn.
    void TapHintButton() {
        auto canvas = engine::Canvas::Of(*Panel().HintBtn);
        ASSERT_TRUE(canvas) << "the hint button sits on no canvas";
        auto at = canvas->WorldToScreenPoint(Panel().HintBtn->GetTransform()->Position());
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, at);
        Frame();
        engine::Input::InjectPointerUp(engine::kPrimaryFinger, at);
        Frame();
    }

    engine::Ref<game::LevelBase> level;
    engine::Ref<engine::SceneObject> hints;
    engine::Ref<engine::SceneObject> mechanics;
};

} // namespace testing_support

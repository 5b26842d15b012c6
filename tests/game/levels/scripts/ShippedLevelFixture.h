#pragma once

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Event.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace testing_support {

/// The game scene playing one shipped (generated) level asset, chosen by its remote-order name
/// ("LV_3", "JB_6"). Records the level-complete events and the delays handed to the
/// next-level panel; pointer helpers take world points of the level's mechanics canvas and
/// leave a physics step after each event.
class ShippedLevelTest : public GameSceneTest {
protected:
    static constexpr float kPointerStepSeconds = 0.05f;

    void TearDown() override {
        completed_.Disconnect();
        delayed_.Disconnect();
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
        sdk::AdmostRemoteConfig::Reset();
        sdk::FirebaseRemoteConfig::Reset();
    }

    /// Serves `name` as the remote level order, starts the scene and runs until the level's
    /// script has initialised (its `Mechanics` filled); false when it does not within `limit`.
    bool Play(const std::string& name, float limit = 5.f) {
        sdk::RemoteValues::Set({{"LevelOrderText: 1", nlohmann::json{{"NewList", {name}}}.dump()}});
        LoadGameScene();
        Frame();
        for (float passed = 0.f; passed < limit; passed += engine::Engine::kDefaultFrameSeconds) {
            if (level = Root().LevelManager->CurrentLevel; level && !level->Mechanics.empty()) {
                completed_ =
                    engine::ScopedSubscription(Hub().OnCompleteLevel, [this] { ++completions; });
                delayed_ = engine::ScopedSubscription(
                    game::LevelBase::OnShowNextLevelPanelWithLevelType(),
                    [this](game::LevelMode, float delay) { delays.push_back(delay); });
                return true;
            }
            Frame();
        }
        return false;
    }

    engine::Ref<engine::Component> Mechanic(std::size_t index = 0) const {
        return level->Mechanics.at(index);
    }
    static engine::Vector2 PositionOf(const engine::Ref<engine::Component>& component) {
        return component->GetTransform()->Position().XY();
    }
    /// The last point of hint `index`'s path.
    engine::Vector2 HintEnd(std::size_t index = 0) const {
        return level->LevelHint->Hints.at(index)->Locations.back()->Position().XY();
    }
    int CurrentAnimation() const {
        return game::SkeletonTools::GetCurrentAnimationIndex(level->Skeleton_0);
    }
    float Duration(int index) const {
        return game::SkeletonTools::Duration(level->Skeleton_0, index);
    }

    engine::Vector2 ScreenOf(engine::Vector2 world) const {
        return engine::Canvas::Of(*Mechanic())->WorldToScreenPoint(engine::Vector3(world));
    }
    void Press(engine::Vector2 world) {
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, ScreenOf(world));
        RunFor(kPointerStepSeconds);
    }
    void MoveTo(engine::Vector2 world) {
        engine::Input::InjectPointerMove(engine::kPrimaryFinger, ScreenOf(world));
        RunFor(kPointerStepSeconds);
    }
    void Release(engine::Vector2 world) {
        engine::Input::InjectPointerUp(engine::kPrimaryFinger, ScreenOf(world));
        RunFor(kPointerStepSeconds);
    }
    /// A press at `from` and moves in `steps` even steps to `to`, the finger kept down.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    /// The move the level's first hint shows: a tap on a one-point hint, else a drag along
    /// it released at its end.
    void FollowHint() {
        const auto& path = level->LevelHint->Hints.at(0)->Locations;
        if (path.size() == 1) {
            Press(HintEnd());
            Release(HintEnd());
            return;
        }
        Drag(PositionOf(Mechanic()), HintEnd());
        Release(HintEnd());
    }

    engine::Ref<game::LevelBase> level;
    int completions = 0;
    std::vector<float> delays;

private:
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription delayed_;
};

} // namespace testing_support

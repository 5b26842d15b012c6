#pragma once

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/util/Event.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/LevelCreatorBase.h"
#include "game/levels/mechanics/MechanicTags.h"
#include "game/levels/mechanics/PassiveTrigger.h"
#include "tests/support/GameSceneFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

/// The running game scene with a level in play: counts its completions from the hub once
/// `RecordCompletions()` has run and keeps the delays handed to the next-level panel in order.
/// The pointer helpers take world points, mapped to the screen by `ScreenOf`, and leave time for
/// a physics step after each event, so the mechanics' trigger contacts are reported.
class LevelInPlayTest : public GameSceneTest {
protected:
    static constexpr float kPointerStepSeconds = 0.05f;

    /// The hub goes with the engine.
    void TearDown() override {
        completed_.Disconnect();
        delayed_.Disconnect();
        GameSceneTest::TearDown();
    }

    void RecordCompletions() {
        completed_ = engine::ScopedSubscription(Hub().OnCompleteLevel, [this] { ++completions; });
        delayed_ = engine::ScopedSubscription(
            game::LevelBase::OnShowNextLevelPanelWithLevelType(),
            [this](game::LevelMode, float delay) { delays.push_back(delay); });
    }

    virtual engine::Vector2 ScreenOf(engine::Vector2 world) const = 0;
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

    /// Level-complete events raised by the hub.
    int completions = 0;
    /// The delay of every completion, in order.
    std::vector<float> delays;

private:
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription delayed_;
};

/// The running game scene with one small level in play, built in code the way a level asset
/// lays it out: the root "Level_LV_1" carries the script and its hint list; child 0 is the main
/// skeleton `Skeleton_0` (animations "idle" 2 s, "success" 1.5 s, "cover_off" 3 s), child 1
/// holds the targets, child 2 is the mechanics container.
///
/// Build the mechanics under `Mechanics()`, then `StartLevel()` (the level's initialisation)
/// before initialising them. Completions are recorded from the start; world and screen points
/// map through the main camera.
class MechanicLevelTest : public LevelInPlayTest {
protected:
    /// Long enough for the scene's own start-up level request to settle.
    static constexpr float kSceneSettleSeconds = 1.f;

    void SetUp() override {
        StartGameScene();
        // The scene opens its current level by itself; that request's reset would release the
        // level built here, so it runs first, and whatever it loaded is released.
        RunFor(kSceneSettleSeconds);
        Root().LevelManager->DestroyCurrentLevel();
        Frame();
        auto root = engine::SceneObject::Create("Level_LV_1");
        auto skeletonObject = engine::SceneObject::Create("Skeleton_0", root->GetTransform());
        skeleton = skeletonObject->AddComponent<engine::Skeleton>(engine::SkeletonDefinition{
            .data = {.animations = {{"idle", 2.f}, {"success", 1.5f}, {"cover_off", 3.f}}}});
        targets = engine::SceneObject::Create("Targets", root->GetTransform());
        mechanics = engine::SceneObject::Create("Mechanics", root->GetTransform());
        level = root->AddComponent<game::LevelBase>();
        level->Skeleton_0 = skeleton;
        level->mechanics = mechanics;
        level->LevelHint = root->AddComponent<game::LevelHint>();

        auto& levels = *Root().LevelManager;
        levels.CurrentCreator = levels.LevelCreatorLV;
        if (!levels.CurrentCreator) {
            levels.CurrentCreator =
                engine::SceneObject::Create("LevelCreator")->AddComponent<game::LevelCreatorBase>();
        }
        levels.CurrentCreator->SetCurrentLevel(level);
        levels.CurrentLevel = level;
        RecordCompletions();
    }

    /// A mechanic's fault inside an engine callback is caught and logged, not thrown: fail on it.
    void TearDown() override {
        for (const auto& entry : Log().Entries(engine::LogSeverity::Exception))
            ADD_FAILURE() << "exception in a callback: " << entry.message;
        LevelInPlayTest::TearDown();
    }

    engine::Ref<game::GameManager> RootRef() const { return game::GameManager::Instance; }

    /// The level script's own initialisation, as the creator runs it.
    void StartLevel() { level->Initialize(RootRef()); }
    /// The hint list's initialisation, which a script runs after filling `Mechanics`.
    void StartHints() { level->LevelHint->Initialize(RootRef()); }

    /// A target of the level: a trigger collider tagged as a target, listed in the level's
    /// `PassiveTriggers`.
    engine::Ref<engine::BoxCollider> AddTarget(const std::string& name, engine::Vector2 at,
                                               engine::Vector2 size = {40, 40}) {
        auto object = engine::SceneObject::Create(name, targets->GetTransform());
        object->SetTag(std::string(game::kPassiveTriggerTag));
        object->GetTransform()->SetPosition(engine::Vector3(at));
        auto collider = object->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = size, .isTrigger = true});
        level->PassiveTriggers.push_back(object->AddComponent<game::PassiveTrigger>());
        return collider;
    }

    /// A new object under `parent`, inactive, so components added to it see their fields set
    /// before their creation runs; activate it when it is wired.
    static engine::Ref<engine::SceneObject>
    MakeInactive(const std::string& name, const engine::Ref<engine::SceneObject>& parent) {
        auto object = engine::SceneObject::Create(name, parent->GetTransform());
        object->SetActive(false);
        return object;
    }

    engine::Vector2 ScreenOf(engine::Vector2 world) const override {
        return engine::Camera::Main()->WorldToScreenPoint(engine::Vector3(world)).XY();
    }
    /// A press on the first point, moves through the others and the release on the last.
    void Stroke(const std::vector<engine::Vector2>& points) {
        Press(points.front());
        for (auto it = points.begin() + 1; it != points.end(); ++it) MoveTo(*it);
        Release(points.back());
    }

    int CurrentAnimation() const { return game::SkeletonTools::GetCurrentAnimationIndex(skeleton); }

    engine::Ref<game::LevelBase> level;
    engine::Ref<engine::Skeleton> skeleton;
    engine::Ref<engine::SceneObject> targets;
    engine::Ref<engine::SceneObject> mechanics;
};

} // namespace testing_support

// Sandbox catch level SB_11: flowers fall from random spawn points, one a second, each for
// 10 s; the catcher counts every flower it touches, and the tenth catch clears the flowers,
// shows the picture, which starts playing 0.25 s later, and completes after 1 s.
#include "engine/assets/AssetInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <algorithm>
#include <vector>

namespace game {

// Runs a spawning routine alongside a single draggable catcher until enough catches are counted.
// Setup starts the routine, which clones a random flower at a random location each second and
// records the copy in `FlowersOnScene`. A touch reaches the drag callback, which counts it and
// removes that flower. The counter leads to `Complete`, which ends the spawning, destroys the
// flowers still listed and reveals the picture.
class SB_11 final : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &SB_11::Drag_0)
            .Add("GenerationLocs", &SB_11::GenerationLocs)
            .Add("Flowers", &SB_11::Flowers);
    }

    static constexpr int kCatches = 10;
    static constexpr double kSpawnSeconds = 1.0;
    static constexpr float kFallToY = -1000.f;
    // Every fall takes this long whatever the spawn height. With one spawn a second, about ten
    // uncaught flowers are in the air at once.
    static constexpr float kFallSeconds = 10.f;
    static constexpr float kPlayAfterSeconds = 0.25f;

    engine::Ref<game::Drag> Drag_0;
    std::vector<engine::Ref<engine::Transform>> GenerationLocs;
    std::vector<engine::Ref<engine::SceneObject>> Flowers;

    engine::RoutineHandle GenerateFlower;
    std::vector<engine::Ref<engine::SceneObject>> FlowersOnScene;

    /// `Skeleton_0` stays as the asset starts it.
    void PlayScreen() override {}

protected:
    int SlotCount() const override { return 1; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForTriggerEnter(gameManager, Bind(&SB_11::DoOnCompleteForDrag_0), 0);
        // The counter measures catches, not items: the one catcher must score ten. As the tenth
        // flower spawns 9 s after the first, the level can't finish sooner.
        SetCounterForComplete(Bind(&SB_11::Complete), kCatches);
        Mechanics.push_back(Drag_0);
    }
    void Setup() override {
        FlowersOnScene.clear();
        GenerateFlower = StartRoutine(GenerateFlowerIE());
    }

private:
    engine::Routine GenerateFlowerIE() {
        while (!IsLevelComplete()) {
            const auto flower = GenericTools::RandomElement(Flowers);
            const auto at = GenericTools::RandomElement(GenerationLocs);
            if (flower && at) Spawn(flower, at->Position());
            co_await engine::WaitSeconds(kSpawnSeconds);
        }
    }
    void Spawn(const engine::Ref<engine::SceneObject>& flower, engine::Vector3 at) {
        const auto copy = engine::Clone(flower, GetTransform());
        if (!copy) return;
        copy->GetTransform()->SetPosition(at);
        copy->GetTransform()->SetRotation(engine::Quaternion::Identity());
        // Only the local y is tweened, so the flower drops straight down from its spawn point; one
        // that is never caught is destroyed when the tween ends.
        engine::Tween::MoveLocal(copy->GetTransform(), engine::VectorAxis::Y, kFallToY,
                                 kFallSeconds)
            .OnComplete([copy] { engine::Destroy(copy); });
        copy->SetActive(true);
        FlowersOnScene.push_back(copy);
    }

    void DoOnCompleteForDrag_0() {
        if (!Guard(*Drag_0)) return;
        // The flower is fetched before counting because the tenth count can lead to `Complete`.
        const auto flower = Drag_0->MechanicExtras->PassiveTrigger->GetSceneObject();
        IncreaseCounter();
        CheckCounterForComplete();
        std::erase(FlowersOnScene, flower);
        engine::Destroy(flower);
        LevelHint->KillAll();
    }
    void Complete() {
        // The flag ends the routine's loop condition, and the stop below cancels a wait already in
        // progress.
        SetIsLevelComplete(true);
        GenerateFlower.Stop();
        CompleteByTime(1.f);
        Hide(Drag_0);
        // Only a catch erases an entry, so flowers whose fall has ended are still listed here;
        // hence the test on each.
        for (const auto& flower : FlowersOnScene) {
            if (flower) engine::Destroy(flower);
        }
        Show(Skeleton_0);
        After(kit::Sec(kPlayAfterSeconds), &SB_11::PlayPicture);
    }
    void PlayPicture() { SkeletonTools::Play(Skeleton_0); }
};

QUIMBLY_REGISTER_LEVEL(SB_11, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game

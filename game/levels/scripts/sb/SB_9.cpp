// Shaving level SB_9: the player drags the shaving tool over the hair. While the tool touches
// a zone the machine runs (its sound restarted every 2 s) and a hair mask is stamped at the
// cutting point every 0.1 s. Once all four zones have been touched, the next mask schedules the
// finish 2 s later: the leg and hair fade, the tool goes and the level completes after 1 s.
#include "engine/assets/AssetInstantiator.h"
#include "engine/extras/touch/TouchDrag.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/ResumableRoutine.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/SpriteTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace game {

class SB_9 final : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &SB_9::Drag_0)
            .Add("Hair", &SB_9::Hair)
            .Add("Leg", &SB_9::Leg)
            .Add("ShavingMachine", &SB_9::ShavingMachine)
            .Add("HairMask", &SB_9::HairMask)
            .Add("CutOutLoc", &SB_9::CutOutLoc);
    }

    static constexpr int kZones = 4;
    /// The mask count starts here and every mask above it may schedule the finish.
    static constexpr std::int32_t kMaskThreshold = 50;
    static constexpr double kMaskSeconds = 0.1;
    static constexpr double kMachineSeconds = 2.0;
    static constexpr float kFinishAfterSeconds = 2.f;
    static constexpr int kMachineIdle = 0;
    static constexpr int kMachineRunning = 1;
    /// The machine's sound in the game's level clip list.
    static constexpr int kMachineClip = 75;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<engine::SpriteRenderer> Hair;
    engine::Ref<engine::SpriteRenderer> Leg;
    engine::Ref<engine::Skeleton> ShavingMachine;
    engine::Ref<engine::SceneObject> HairMask;
    engine::Ref<engine::Transform> CutOutLoc;

    std::array<bool, kZones> IsPassiveTriggerVisited{};
    bool AreAllPassiveTriggerVisited = false;
    bool IsColliderInside = false;
    std::int32_t HairMaskCounter = kMaskThreshold;
    engine::ResumableRoutine CreateHair;
    engine::ResumableRoutine RunMachine;

    /// `Skeleton_0` stays as the asset starts it.
    void PlayScreen() override {}

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        InitializeForShavingMachine(gameManager);
        Mechanics.push_back(Drag_0);
    }
    void Setup() override {
        CreateHair = CreateHairIE();
        RunMachine = RunMachineIE();
    }

private:
    void InitializeForShavingMachine(const engine::Ref<game::GameManager>& gameManager) {
        Drag_0->InitializeForMechanic(gameManager);
        // The tool's touch drag is the one on its own object.
        if (!Drag_0->dragComponent)
            Drag_0->dragComponent = Drag_0->GetComponent<engine::TouchDrag>();
        Drag_0->SetDraggingParams(true, true);
        Drag_0->SetOnPointerDown(WeakAction(*Drag_0, &DraggableMechanic::OnPointerDownDefault));
        Drag_0->SetOnPointerUp(WeakAction(*Drag_0, &DraggableMechanic::OnPointerUpForFake));
        Drag_0->MechanicExtras->SetOnTriggerEnter(Bind(&SB_9::DoOnTriggerEnterForMechanicExtras));
        Drag_0->MechanicExtras->SetOnTriggerExit(Bind(&SB_9::DoOnTriggerExitForMechanicExtras));
    }

    engine::ResumableRoutine CreateHairIE() {
        return engine::ResumableRoutine([this, first = true]() mutable -> std::optional<double> {
            if (!first) StampMask();
            first = false;
            if (!IsColliderInside) return std::nullopt;
            return kMaskSeconds;
        });
    }
    engine::ResumableRoutine RunMachineIE() {
        return engine::ResumableRoutine([this]() -> std::optional<double> {
            if (!IsColliderInside) return std::nullopt;
            SkeletonTools::Switch(ShavingMachine, kMachineRunning, false, true);
            AudioManager->StopAllLevelAudios();
            AudioManager->PlayLevelAudio(kMachineClip, false, 0.f);
            return kMachineSeconds;
        });
    }

    void StampMask() {
        const auto mask = engine::Clone(HairMask, Drag_0->GetTransform()->Parent());
        if (mask) {
            mask->GetTransform()->SetPosition(CutOutLoc->Position());
            mask->GetTransform()->SetRotation(engine::Quaternion::Identity());
            mask->SetActive(true);
        }
        ++HairMaskCounter;
        if (HairMaskCounter > kMaskThreshold && AreAllPassiveTriggerVisited && !IsLevelComplete())
            After(kit::Sec(kFinishAfterSeconds), &SB_9::DoOnComplete);
    }

    void DoOnTriggerEnterForMechanicExtras() {
        if (IsLevelComplete()) return;
        SkeletonTools::Switch(ShavingMachine, kMachineRunning, false, true);
        IsColliderInside = true;
        CreateHair.Start(*this);
        RunMachine.Start(*this);
        for (int k = 0; k < kZones; ++k) {
            if (OnTarget(*Drag_0, k)) IsPassiveTriggerVisited[k] = true;
        }
        AreAllPassiveTriggerVisited =
            std::all_of(IsPassiveTriggerVisited.begin(), IsPassiveTriggerVisited.end(),
                        [](bool visited) { return visited; });
    }
    void DoOnTriggerExitForMechanicExtras() {
        if (IsLevelComplete()) return;
        SkeletonTools::Switch(ShavingMachine, kMachineIdle, false, true);
        IsColliderInside = false;
        CreateHair.Stop();
        RunMachine.Stop();
        AudioManager->StopAllLevelAudios();
    }

    void DoOnComplete() {
        if (IsLevelComplete()) return;
        SetIsLevelComplete(true);
        LevelHint->KillAll();
        CompleteByTime(1.f);
        SkeletonTools::Play(Skeleton_0);
        AudioManager->StopAllLevelAudios();
        IsColliderInside = false;
        SpriteTools::DoFadeOut(Leg, 1.f);
        engine::Tween::Fade(Hair, &engine::SpriteRenderer::GetColor,
                            &engine::SpriteRenderer::SetColor, 0.f, Duration_025);
        Hide(Drag_0);
        Drag_0->Disable();
        CreateHair.Stop();
        RunMachine.Stop();
    }
};

QUIMBLY_REGISTER_LEVEL(SB_9, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game

/*
 * Runs a dragged tool over trigger zones, with two routines active while it touches one. The entry
 * handler sets `IsColliderInside`, starts both routines and records the touched zones; the exit
 * handler clears the flag and stops the routines but keeps the record. `StampMask`, called by the
 * hair routine, schedules `DoOnComplete` once the record is full. `Wire` and `CreateRoutines` must
 * both have run before the first entry, and once the level is complete the handlers return at
 * once.
 */
#include "game/levels/scripts/common/ShavingLevel.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/extras/touch/TouchDrag.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/SpriteTools.h"
#include "game/levels/LevelHint.h"

#include <algorithm>
#include <optional>

namespace game {

// The callbacks hold `row` by reference, so it must outlive them; `ShavingLevel` passes its static
// `kRow`.
void ShavingFields::Wire(const engine::Ref<game::GameManager>& gameManager, const ShavingRow& row) {
    Drag_0->InitializeForMechanic(gameManager);
    // The tool's touch drag is the one on its own object.
    if (!Drag_0->dragComponent) Drag_0->dragComponent = Drag_0->GetComponent<engine::TouchDrag>();
    Drag_0->SetDraggingParams(true, true);
    Drag_0->SetOnPointerDown(WeakAction(*Drag_0, &DraggableMechanic::OnPointerDownDefault));
    Drag_0->SetOnPointerUp(WeakAction(*Drag_0, &DraggableMechanic::OnPointerUpForFake));
    Drag_0->MechanicExtras->SetOnTriggerEnter(WeakAction(
        *this, [&row](ShavingFields& level) { level.DoOnTriggerEnterForMechanicExtras(row); }));
    Drag_0->MechanicExtras->SetOnTriggerExit(WeakAction(
        *this, [&row](ShavingFields& level) { level.DoOnTriggerExitForMechanicExtras(row); }));
    Mechanics.push_back(Drag_0);
}

void ShavingFields::CreateRoutines(const ShavingRow& row) {
    CreateHair = CreateHairIE(row);
    RunMachine = RunMachineIE(row);
}

engine::ResumableRoutine ShavingFields::CreateHairIE(const ShavingRow& row) {
    // Each call is one step: the returned number is the wait before the next, and `nullopt` ends
    // the run. `first` makes the initial step only wait, so the first mask falls 0.1 s after the
    // start.
    return engine::ResumableRoutine([this, &row, first = true]() mutable -> std::optional<double> {
        if (!first) StampMask(row);
        first = false;
        if (!IsColliderInside) return std::nullopt;
        return kMaskSeconds;
    });
}

engine::ResumableRoutine ShavingFields::RunMachineIE(const ShavingRow& row) {
    return engine::ResumableRoutine([this, &row]() -> std::optional<double> {
        if (!IsColliderInside) return std::nullopt;
        ShowMachine(row, true);
        if (!row.stillPicture.empty()) Hide(StillPicture);
        AudioManager->StopAllLevelAudios();
        if (row.machineClip) AudioManager->PlayLevelAudio(kMachineClip, false, 0.f);
        return kMachineSeconds;
    });
}

void ShavingFields::StampMask(const ShavingRow& row) {
    // The clone goes under the tool's parent, not under the tool, so a stamped mask stays put
    // while the tool moves on.
    const auto mask = engine::Clone(HairMask, Drag_0->GetTransform()->Parent());
    if (mask) {
        mask->GetTransform()->SetPosition(CutOutLoc->Position());
        mask->GetTransform()->SetRotation(engine::Quaternion::Identity());
        mask->SetActive(true);
    }
    ++HairMaskCounter;
    // The count starts at the threshold, so the first mask already makes it 51 > 50 and the zone
    // record is what decides. Until the finish runs, further masks can schedule it again;
    // `DoOnComplete` lets just the first through.
    if (HairMaskCounter > kMaskThreshold && AreAllPassiveTriggerVisited && !IsLevelComplete()) {
        Delay(WeakAction(*this, [&row](ShavingFields& level) { level.DoOnComplete(row); }),
              kFinishAfterSeconds);
    }
}

void ShavingFields::ShowMachine(const ShavingRow& row, bool running) {
    // An empty picture name means one object with two animations; otherwise the machine's object
    // itself is switched, and the callers swap the still picture in the opposite sense.
    if (row.stillPicture.empty()) {
        SkeletonTools::Switch(ShavingMachine, running ? kMachineRunning : kMachineIdle, false,
                              true);
    } else if (running) {
        Show(ShavingMachine);
    } else {
        Hide(ShavingMachine);
    }
}

void ShavingFields::DoOnTriggerEnterForMechanicExtras(const ShavingRow& row) {
    if (IsLevelComplete()) return;
    ShowMachine(row, true);
    if (row.entryCue) PlayLevelAudio(0, false, 0.f);
    // Set before the starts, since both routines end when they find it false.
    IsColliderInside = true;
    CreateHair.Start(*this);
    RunMachine.Start(*this);
    // The callback does not say which zone was touched, so all four are tested. Marks are kept
    // between entries, so the zones can be touched in any order.
    for (int k = 0; k < kZones; ++k) {
        if (OnTarget(*Drag_0, k)) IsPassiveTriggerVisited[k] = true;
    }
    AreAllPassiveTriggerVisited =
        std::all_of(IsPassiveTriggerVisited.begin(), IsPassiveTriggerVisited.end(),
                    [](bool visited) { return visited; });
}

void ShavingFields::DoOnTriggerExitForMechanicExtras(const ShavingRow& row) {
    if (IsLevelComplete()) return;
    ShowMachine(row, false);
    if (!row.stillPicture.empty()) Show(StillPicture);
    IsColliderInside = false;
    CreateHair.Stop();
    RunMachine.Stop();
    AudioManager->StopAllLevelAudios();
}

void ShavingFields::DoOnComplete(const ShavingRow& row) {
    if (IsLevelComplete()) return;
    LevelHint->KillAll();
    CompleteByTime(kCompleteAfterSeconds);
    if (row.fadesLeg) SpriteTools::DoFadeOut(Leg, 1.f);
    if (row.finishAnimation >= 0) {
        Sw(row.finishAnimation);
    } else {
        SkeletonTools::Play(Skeleton_0);
    }
    AudioManager->StopAllLevelAudios();
    IsColliderInside = false;
    // From here the trigger handlers return early, so an exit no longer stops the routines; they
    // are stopped explicitly below.
    SetIsLevelComplete(true);
    if (row.fadesHair) {
        engine::Tween::Fade(Hair, &engine::SpriteRenderer::GetColor,
                            &engine::SpriteRenderer::SetColor, 0.f, Duration_025);
    }
    Hide(Drag_0);
    if (row.disablesTool) Drag_0->Disable();
    CreateHair.Stop();
    RunMachine.Stop();
}

} // namespace game

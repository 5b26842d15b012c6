/*
 * Runs a scratch-off puzzle: three entry points feed one shared set-up that puts the scratch
 * surface in the cover's place and arms the erase meter with a different action for each mode.
 * When the meter runs that action, the mechanic turns itself off and then either finishes the
 * level or only reports back through the stored callback. The set-up has to come before
 * completion, because the delay, the animation index and the callback read there are stored by it.
 */
#include "game/levels/mechanics/erase/Eraser.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/scratch/EraseProgress.h"
#include "engine/extras/scratch/ScratchCard.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/WidgetTweens.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/MechanicExtras.h"

#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(Eraser);

namespace {

constexpr float kCoverFadeSeconds = 0.5f;

} // namespace

void Eraser::InitializeForEraser(const engine::Ref<game::GameManager>& gameManager, float threshold,
                                 const engine::Ref<engine::SpriteRenderer>& cover,
                                 float completionDelay, Action onCompleteAdditional,
                                 int indexOfCompletionSkeleton) {
    // The threshold action is bound weakly, so a meter that outlives this eraser does not call
    // into a destroyed object.
    InitializeScratch(gameManager, threshold, cover, completionDelay,
                      std::move(onCompleteAdditional), indexOfCompletionSkeleton,
                      WeakAction(*this, &Eraser::DoOnComplete), false);
}

// Takes the full argument list, but the delay and the animation index are only stored here:
// DoOnCompletePartially reads neither of them.
void Eraser::InitializeForEraserPart(const engine::Ref<game::GameManager>& gameManager,
                                     float threshold,
                                     const engine::Ref<engine::SpriteRenderer>& cover,
                                     float completionDelay, Action onCompleteAdditional,
                                     int indexOfCompletionSkeleton) {
    InitializeScratch(gameManager, threshold, cover, completionDelay,
                      std::move(onCompleteAdditional), indexOfCompletionSkeleton,
                      WeakAction(*this, &Eraser::DoOnCompletePartially), false);
}

void Eraser::InitializeForFake(const engine::Ref<game::GameManager>& gameManager, float threshold,
                               const engine::Ref<engine::SpriteRenderer>& cover,
                               float completionDelay, Action onCompleteAdditional,
                               int indexOfCompletionSkeleton) {
    // The null action together with the fake flag is what makes a decoy; the cover is still
    // replaced and scratched exactly as in the other modes.
    InitializeScratch(gameManager, threshold, cover, completionDelay,
                      std::move(onCompleteAdditional), indexOfCompletionSkeleton, nullptr, true);
}

void Eraser::DoOnComplete() {
    Disable();
    auto level = CurrentLevel();
    // Without a current level the method ends here with the eraser already disabled, and the
    // additional callback is skipped too. DoOnCompletePartially has no such condition.
    if (!level) return;
    SkeletonTools::Switch(level->Skeleton_0, IndexOfCompletionSkeleton, false, true);
    level->CompleteByTime(duration);
    if (level->LevelHint) level->LevelHint->KillAll();
    // Runs last, so the callback finds the completion already scheduled and the hints already
    // killed.
    if (OnCompleteAdditional) OnCompleteAdditional();
}

void Eraser::DoOnCompletePartially() {
    Disable();
    if (OnCompleteAdditional) OnCompleteAdditional();
}

void Eraser::Enable() {
    MechanicBase::Enable();
    SetScratchCardActive(true);
}

void Eraser::Disable() {
    MechanicBase::Disable();
    SetEraserSpriteActive(false);
    SetScratchCardActive(false);
    // The card and its surface are checked separately, since a card can be present without a
    // surface renderer to fade.
    if (!scratchCard) return;
    if (auto card = scratchCard->Surface()) engine::FadeTo(card, 0.f, kCoverFadeSeconds);
}

// Toggles the two objects only: unlike Enable and Disable it skips the base step, and it starts no
// fade.
void Eraser::Revive(bool isRevive) {
    SetEraserSpriteActive(isRevive);
    SetScratchCardActive(isRevive);
}

// A missing card, meter or cover logs an error and the set-up carries on, so the remaining pieces
// are still wired and the completion values are still stored.
void Eraser::InitializeScratch(const engine::Ref<game::GameManager>& gameManager, float threshold,
                               const engine::Ref<engine::SpriteRenderer>& cover,
                               float completionDelay, Action onCompleteAdditional,
                               int indexOfCompletionSkeleton, Action onThreshold, bool isFake) {
    InitializeForMechanic(gameManager);
    const std::string& name = GetSceneObject()->Name();
    if (!scratchCard) {
        engine::EngineLog::Error(name + ": an eraser without a scratch card");
    } else {
        scratchCard->SetCamera(engine::Camera::Main());
        auto card = scratchCard->Surface();
        if (card && cover) {
            auto cardTransform = card->GetTransform();
            // The surface takes the cover's position and becomes its child, so it moves along with
            // the picture from here on.
            cardTransform->SetPosition(cover->GetTransform()->Position());
            cardTransform->SetParent(cover->GetTransform());
            card->SetSprite(cover->GetSprite());
        }
    }
    if (!eraseMeter) {
        engine::EngineLog::Error(name + ": an eraser without an erase meter");
    } else {
        // Passes the threshold action on by move; for a decoy that action is empty.
        eraseMeter->Arm(
            {.onComplete = std::move(onThreshold), .threshold = threshold, .fake = isFake});
    }
    if (cover) {
        // Switches off the renderer and not its object: the scratch surface may now be a child of
        // that object, which therefore has to stay active.
        cover->SetEnabled(false);
    } else {
        engine::EngineLog::Error(name + ": an eraser without a cover");
    }
    // Comes after the arming, so a card that was inactive begins to measure with its threshold and
    // action already in place.
    SetScratchCardActive(true);
    // Offsets the sprite on the y axis so the finger does not hide it: a finger at (20, 50) puts
    // the eraser at (20, 150).
    if (MechanicExtras) MechanicExtras->SetAllDefaultsToDrag(V2(0.f, kPointerOffsetY));
    duration = completionDelay;
    OnCompleteAdditional = std::move(onCompleteAdditional);
    IndexOfCompletionSkeleton = indexOfCompletionSkeleton;
}

// Ignores a missing card, which lets Enable, Disable and Revive run on an incomplete asset.
void Eraser::SetScratchCardActive(bool isActive) {
    if (scratchCard) scratchCard->GetSceneObject()->SetActive(isActive);
}

void Eraser::SetEraserSpriteActive(bool isActive) {
    if (MechanicExtras) MechanicExtras->GetSceneObject()->SetActive(isActive);
}

} // namespace game

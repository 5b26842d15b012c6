/*
 * Places dragged puzzle pieces on their targets and finishes the level through a counter.
 * `Arrange` gives each piece a callback bound to its index; `SetArray` checks the target and
 * places the piece, then `DoForAll` raises the counter, whose check leads to `DoOnComplete`. The
 * row's form picks the path: `FadeIn` hides the piece and reveals a sprite, while `SnapIn` fixes
 * the piece on its target and ends through the `Finish` routine.
 */
#include "game/levels/scripts/common/SilhouetteLevel.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "engine/sprites/SpriteRenderer.h"
#include "framework/log/DebugLine.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/SpriteTools.h"
#include "game/core/tools/TransformTools.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelHint.h"

namespace game {

namespace SilhouetteLevelSteps {
constexpr float kSpriteFadeSeconds = 1.f;
// Both the fade's length and the wait in `Finish`, so the pieces are hidden only once the
// silhouette has faded.
constexpr float kSilhouetteFadeSeconds = 1.f;
constexpr float kFadeInDelay = 1.f;
constexpr float kSnapInDelay = 2.f;
} // namespace SilhouetteLevelSteps

std::vector<std::string> SilhouetteFields::OptionalFields(const SilhouetteRow& row) {
    std::vector<std::string> optional{"puzzleSprites"};
    // A field is optional where the row's path does not read it: `FadeIn` never touches
    // `Silhouette`, and `SnapIn` never touches `BlackSpriteRenderers`.
    if (row.form == SilhouetteRow::Form::FadeIn || !row.fadesSilhouette) {
        optional.push_back("Silhouette");
    }
    if (row.form == SilhouetteRow::Form::SnapIn) optional.push_back("BlackSpriteRenderers");
    return optional;
}

void SilhouetteFields::Arrange(const SilhouetteRow& row) {
    SetCounterForComplete(
        WeakAction(*this, [&row](SilhouetteFields& level) { level.DoOnComplete(row); }),
        row.counter);
    if (UiManager) MechanicPanel = UiManager->MechanicPanel;
    for (std::uint8_t i = 0; i < Drags.size(); ++i) {
        if (!Drags[i]) continue;
        // `i` is captured by value so that each callback keeps its own index; `row` is held by
        // reference and must outlive the callbacks.
        Drags[i]->InitializeForSpecialPassiveTrigger(
            GameManager,
            WeakAction(*this, [i, &row](SilhouetteFields& level) { level.SetArray(i, row); }), -1);
    }
}

void SilhouetteFields::SetArray(std::uint8_t index, const SilhouetteRow& row) {
    const auto& piece = Drags[index];
    // Piece 2 counts only on target 2; otherwise the call ends with nothing changed.
    if (!OnTarget(*piece, index)) return;
    const auto target = piece->MechanicExtras->PassiveTrigger->GetSceneObject();
    if (row.showsPuzzleSprites && index < puzzleSprites.size()) Show(puzzleSprites[index]);
    if (row.form == SilhouetteRow::Form::FadeIn) {
        Hide(piece);
    } else {
        piece->Disable();
        piece->GetTransform()->SetPosition(target->GetTransform()->Position());
        piece->MechanicExtras->GetTransform()->SetLocalPosition(engine::Vector3());
        target->SetActive(false);
    }
    DoForAll(index, row);
}

void SilhouetteFields::DoForAll(std::uint8_t index, const SilhouetteRow& row) {
    const auto& piece = Drags[index];
    if (row.form == SilhouetteRow::Form::FadeIn) {
        // A list shorter than `Drags` gives an empty reference: with two sprites, piece 2 reveals
        // nothing but is still counted.
        const auto sprite = index < BlackSpriteRenderers.size()
                                ? BlackSpriteRenderers[index]
                                : engine::Ref<engine::SpriteRenderer>();
        if (sprite && row.fadesSprite) {
            TransformTools::AddWavyScaleTween(sprite->GetTransform());
            SpriteTools::DoFadeIn(sprite, SilhouetteLevelSteps::kSpriteFadeSeconds);
        } else if (sprite) {
            Show(sprite);
            TransformTools::AddWavyScaleTween(sprite->GetTransform());
        }
        IncreaseCounter();
        CheckCounterForComplete();
        LevelHint->Kill(piece);
        HandOver(kit::HintButton::IfLive);
        return;
    }
    IncreaseCounter();
    CheckCounterForComplete();
    // Scale and sorting order are applied to the piece's first child, not to the piece; a piece
    // without children skips both.
    const auto part = piece->GetTransform()->ChildCount() > 0 ? piece->GetTransform()->GetChild(0)
                                                              : engine::Ref<engine::Transform>();
    if (part) {
        if (row.resetsScale) part->SetLocalScale(engine::Vector3::One());
        if (row.placedInFront) {
            if (const auto sprite = part->GetSceneObject()->GetComponent<engine::SpriteRenderer>())
                sprite->SetSortingOrder(row.placedOrder);
        }
    }
    LevelHint->Kill(piece);
    LevelHint->ShowHintBtn();
    framework::DebugLine::Log("tag", CounterCurrentLevel);
}

void SilhouetteFields::DoOnComplete(const SilhouetteRow& row) {
    if (row.form == SilhouetteRow::Form::SnapIn) {
        StartRoutine(Finish(row));
        return;
    }
    CompleteByTime(SilhouetteLevelSteps::kFadeInDelay);
    if (row.pausedUntilFinish) SkeletonTools::Play(Skeleton_0);
}

// `row` is read again after the wait, so the reference must stay valid while the routine is
// suspended.
engine::Routine SilhouetteFields::Finish(const SilhouetteRow& row) {
    if (row.fadesSilhouette) {
        SpriteTools::DoFadeOut(Silhouette, SilhouetteLevelSteps::kSilhouetteFadeSeconds);
    }
    // The wait runs even when nothing fades, so the pieces give way to `Skeleton_0` after 1 s in
    // either case; the 2 s completion delay starts only after that.
    co_await engine::WaitSeconds(SilhouetteLevelSteps::kSilhouetteFadeSeconds);
    PlayAllLevelAudios();
    for (const auto& piece : Drags) Hide(piece);
    if (row.showsPuzzleSprites) {
        for (const auto& sprite : puzzleSprites) Hide(sprite);
    }
    if (row.finishAnimation >= 0) {
        Sw(row.finishAnimation);
    } else {
        Show(Skeleton_0);
        SkeletonTools::Play(Skeleton_0);
    }
    CompleteByTime(SilhouetteLevelSteps::kSnapInDelay);
}

} // namespace game

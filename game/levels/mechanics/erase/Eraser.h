#pragma once

#include "game/levels/mechanics/MechanicBase.h"

namespace engine {
class EraseProgress;
class ScratchCard;
class SpriteRenderer;
} // namespace engine

namespace game {

/// The erase mechanic: the player scratches a cover off a picture with an eraser sprite that
/// follows the finger, until the erased share of the cover is strictly above a threshold.
///
/// Asset layout: `scratchCard` is the scratch-card component; its object is the scratch-card
/// object, and its surface renderer (the one named in the card's `surface` field, else the
/// card's own) is the sprite card that takes the cover's place. `eraseMeter` is the card's
/// progress meter, which measures the erased share and runs the threshold's action; it sits on
/// the scratch-card object, so it measures while the card is live. The eraser's
/// `MechanicExtras` is the eraser sprite.
///
/// The three initializers take the same arguments and set up the same scratching; they differ
/// only in what the threshold does: complete the level, finish one part, or nothing at all.
/// The card reports at most once, so a mechanic completes at most once.
class Eraser : public MechanicBase {
public:
    /// Offset in world units from the finger to the eraser sprite.
    static constexpr int kPointerOffsetY = 100;

    /// At the threshold: `DoOnComplete`.
    /// @param threshold erased share 0..1 that must be exceeded (a value that is not a number
    ///        counts as 0.5).
    /// @param cover the picture's cover; its sprite becomes the scratch surface.
    /// @param completionDelay seconds before the next-level panel.
    /// @param indexOfCompletionSkeleton animation of `Skeleton_0` played on completion.
    void InitializeForEraser(const engine::Ref<game::GameManager>& gameManager, float threshold,
                             const engine::Ref<engine::SpriteRenderer>& cover,
                             float completionDelay, Action onCompleteAdditional,
                             int indexOfCompletionSkeleton);
    /// At the threshold: `DoOnCompletePartially`; the level decides when every part is done.
    void InitializeForEraserPart(const engine::Ref<game::GameManager>& gameManager, float threshold,
                                 const engine::Ref<engine::SpriteRenderer>& cover,
                                 float completionDelay, Action onCompleteAdditional,
                                 int indexOfCompletionSkeleton);
    /// A decoy: the cover scratches like any other, but nothing runs at any share; the level's
    /// action is kept and never run.
    void InitializeForFake(const engine::Ref<game::GameManager>& gameManager, float threshold,
                           const engine::Ref<engine::SpriteRenderer>& cover, float completionDelay,
                           Action onCompleteAdditional, int indexOfCompletionSkeleton);

    /// The default completion: the eraser disables itself, the completion animation plays, the
    /// level completes after `duration`, every hint is killed and the level's action runs.
    void DoOnComplete();
    /// One part done: the eraser disables itself, then the level's action runs.
    void DoOnCompletePartially();

    /// The base step, then the scratch-card object active.
    void Enable() override;
    /// The base step, then the eraser sprite and the scratch-card object inactive, and what is
    /// left of the cover (the sprite card) fades to alpha 0 over 0.5 s.
    void Disable() override;
    /// The eraser sprite and the scratch-card object active or inactive.
    void Revive(bool isRevive) override;
    MechanicType GetMechanicType() const override { return MechanicType::Eraser; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        MechanicBase::DescribeFields(fields);
        fields.Add("scratchCard", &Eraser::scratchCard).Add("eraseMeter", &Eraser::eraseMeter);
    }

    /// The scratch card: the surface the finger erases.
    engine::Ref<engine::ScratchCard> scratchCard;
    /// The card's progress meter: it measures the erased share and runs the threshold's action.
    engine::Ref<engine::EraseProgress> eraseMeter;
    Action OnCompleteAdditional;
    /// Seconds before the next-level panel.
    float duration = 0.f;
    int IndexOfCompletionSkeleton = 0;

private:
    /// The scratch set-up every mode shares; `onThreshold` is what the card runs.
    void InitializeScratch(const engine::Ref<game::GameManager>& gameManager, float threshold,
                           const engine::Ref<engine::SpriteRenderer>& cover, float completionDelay,
                           Action onCompleteAdditional, int indexOfCompletionSkeleton,
                           Action onThreshold, bool isFake);
    void SetScratchCardActive(bool isActive);
    void SetEraserSpriteActive(bool isActive);
};

} // namespace game

#pragma once

#include "engine/routine/Routine.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <cstdint>
#include <vector>

namespace game {

/// How a silhouette-fill level acknowledges a placed piece and finishes.
struct SilhouetteRow {
    enum class Form {
        /// The piece vanishes and its dark sprite shows; the level completes at once.
        FadeIn,
        /// The piece snaps onto its place and stays; a timed finish fades the silhouette out.
        SnapIn,
    };
    Form form = Form::FadeIn;
    /// Fade-in form: the dark sprite fades in over 1 s (else it shows at once, its own colour).
    bool fadesSprite = true;
    /// `Skeleton_0` stands still from the opening and plays at the finish.
    bool pausedUntilFinish = false;
    /// Snap-in form: a placed piece's sprite draws above the picture (sorting order
    /// `placedOrder`).
    bool placedInFront = false;
    /// The placements that finish the level.
    int counter = 4;
    int placedOrder = 10;
    /// Snap-in form: a placed piece's first child gets its scale back.
    bool resetsScale = true;
    /// Snap-in form: entry i of `puzzleSprites` shows as piece i is placed; all go at the finish.
    bool showsPuzzleSprites = false;
    /// Snap-in form: the finish first fades `Silhouette` out.
    bool fadesSilhouette = true;
    /// Snap-in form: the finish switches `Skeleton_0` to this animation rather than showing and
    /// playing it; -1: show and play.
    int finishAnimation = -1;
};

/// The asset fields and steps of the silhouette-fill levels.
class SilhouetteFields : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drags", &SilhouetteFields::Drags)
            .Add("BlackSpriteRenderers", &SilhouetteFields::BlackSpriteRenderers)
            .Add("Silhouette", &SilhouetteFields::Silhouette)
            .Add("puzzleSprites", &SilhouetteFields::puzzleSprites);
    }
    /// The fields a row leaves out.
    static std::vector<std::string> OptionalFields(const SilhouetteRow& row);

    /// The pieces; piece i belongs to "PassiveTrigger_" followed by i.
    std::vector<engine::Ref<game::Drag>> Drags;
    std::vector<engine::Ref<engine::SpriteRenderer>> BlackSpriteRenderers;
    engine::Ref<engine::SpriteRenderer> Silhouette;
    /// Snap-in pictures of the placed pieces, one per piece; empty unless the asset fills it.
    std::vector<engine::Ref<engine::SpriteRenderer>> puzzleSprites;

protected:
    void Arrange(const SilhouetteRow& row);
    void SetArray(std::uint8_t index, const SilhouetteRow& row);

private:
    void DoForAll(std::uint8_t index, const SilhouetteRow& row);
    void DoOnComplete(const SilhouetteRow& row);
    engine::Routine Finish(const SilhouetteRow& row);
};

/// The silhouette-fill family: pieces dragged onto their own places in any order, each
/// counted; the row's counter-th placement finishes. `Self` declares `static constexpr
/// SilhouetteRow kRow`.
template <class Self> class SilhouetteLevel : public SilhouetteFields {
public:
    static LevelScriptNeeds Needs(int pieces) {
        LevelScriptNeeds needs{.mechanicCount = pieces,
                               .animationIndices = {0},
                               .optionalFields = OptionalFields(Self::kRow)};
        if (Self::kRow.finishAnimation >= 0)
            needs.animationIndices.push_back(Self::kRow.finishAnimation);
        return needs;
    }

    void PlayScreen() override {
        if (Self::kRow.pausedUntilFinish) SkeletonTools::Pause(Skeleton_0);
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>&) override {
        Mechanics.insert(Mechanics.end(), Drags.begin(), Drags.end());
    }
    void Setup() override { Arrange(Self::kRow); }
};

} // namespace game

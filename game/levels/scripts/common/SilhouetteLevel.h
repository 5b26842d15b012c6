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
    /// Snap-in form: a placed piece's sprite draws above the picture (sorting order 10).
    bool placedInFront = false;
};

/// The asset fields and steps of the silhouette-fill levels.
class SilhouetteFields : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drags", &SilhouetteFields::Drags)
            .Add("BlackSpriteRenderers", &SilhouetteFields::BlackSpriteRenderers)
            .Add("Silhouette", &SilhouetteFields::Silhouette);
    }
    /// The fields one form leaves out.
    static std::vector<std::string> OptionalFields(SilhouetteRow::Form form);

    /// The placements that finish a level, whatever the number of pieces.
    static constexpr int kCounterTarget = 4;

    /// The pieces; piece i belongs to "PassiveTrigger_" followed by i.
    std::vector<engine::Ref<game::Drag>> Drags;
    std::vector<engine::Ref<engine::SpriteRenderer>> BlackSpriteRenderers;
    engine::Ref<engine::SpriteRenderer> Silhouette;

protected:
    void Arrange(const SilhouetteRow& row);
    void SetArray(std::uint8_t index, const SilhouetteRow& row);

private:
    void DoForAll(std::uint8_t index, const SilhouetteRow& row);
    void DoOnComplete(const SilhouetteRow& row);
    engine::Routine Finish();
};

/// The silhouette-fill family: pieces dragged onto their own places in any order, each
/// counted; the fourth placement finishes. `Self` declares `static constexpr SilhouetteRow
/// kRow`.
template <class Self> class SilhouetteLevel : public SilhouetteFields {
public:
    static LevelScriptNeeds Needs(int pieces) {
        return {.mechanicCount = pieces,
                .animationIndices = {0},
                .optionalFields = OptionalFields(Self::kRow.form)};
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

#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/CoverMasks.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A row of the scratch tables.
struct ScratchRow {
    /// The erased share that completes the level (strictly above it).
    float share = 0.75f;
    kit::DelayExpr delay = kit::D(1);
    kit::Act action = kit::Act::Callback;
    /// The animation the eraser switches to at completion.
    int completionAnim = 1;
    /// Played at the opening, once the hints are set up.
    kit::Sound opening = kit::Sound::None();
    /// What `DoOnCompleteAdditional` plays, after switching the further covers off.
    kit::Sound sound = kit::Sound::All();
    kit::FurtherCovers furtherCovers{};
    /// Set: once the eraser is set up, the cover shows only inside sprite masks, at this
    /// sorting order (see `kit::MaskCover`).
    std::optional<int> coverMaskOrder{};
};

/// The asset fields of the scratch family, apart from the per-level template so that their
/// binding code is shared by every level.
class ScratchLevelFields : public KitLevel {
public:
    engine::Ref<game::Eraser> Eraser;
    engine::Ref<engine::SpriteRenderer> Cover;

protected:
    /// The eraser's callback.
    virtual void DoOnCompleteAdditional() = 0;
    /// `DoOnCompleteAdditional`, held weakly.
    Action Callback() { return Bind(&ScratchLevelFields::DoOnCompleteAdditional); }
};

/// The scratch family: one default eraser on `Cover` with the row's share, delay, action and
/// completion animation. `Self` declares `static constexpr ScratchRow kRow` and may rename the
/// cover's asset field (`static constexpr std::string_view kCoverField`).
/// `DoOnCompleteAdditional`, the callback, switches the row's further covers off and plays its
/// sound unless the level says otherwise.
template <class Self> class ScratchLevel : public ScratchLevelFields {
public:
    static constexpr std::string_view kCoverField = "Cover";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Eraser", &ScratchLevel::Eraser)
            .Add(std::string(Self::kCoverField), &ScratchLevel::Cover);
        DescribeFurtherCovers(fields, Self::kRow.furtherCovers);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        extra.animationIndices.push_back(Self::kRow.completionAnim);
        return kit::SingleMechanicNeeds(Self::kRow.delay, {Self::kRow.opening, Self::kRow.sound},
                                        std::move(extra));
    }

protected:
    void DoOnCompleteAdditional() override {
        HideFurtherCovers();
        Play(Self::kRow.sound);
    }

    kit::Sound Opening() const override { return Self::kRow.opening; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Eraser->InitializeForEraser(gameManager, Self::kRow.share, Cover, Seconds(Self::kRow.delay),
                                    Bind(Self::kRow.action, Callback()), Self::kRow.completionAnim);
        if (Self::kRow.coverMaskOrder) kit::MaskCover(Cover, *Self::kRow.coverMaskOrder);
        Mechanics.push_back(Eraser);
    }
};

} // namespace game

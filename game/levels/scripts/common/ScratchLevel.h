#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/KitLevel.h"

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
};

/// The scratch family: one default eraser on `Cover` with the row's share, delay, action and
/// completion animation. `Self` declares `static constexpr ScratchRow kRow` and may rename the
/// cover's asset field (`static constexpr std::string_view kCoverField`).
/// `DoOnCompleteAdditional`, the callback, plays every cue unless the level says otherwise.
template <class Self> class ScratchLevel : public KitLevel {
public:
    static constexpr std::string_view kCoverField = "Cover";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Eraser", &ScratchLevel::Eraser)
            .Add(std::string(Self::kCoverField), &ScratchLevel::Cover);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        extra.animationIndices.push_back(Self::kRow.completionAnim);
        return kit::SingleMechanicNeeds(Self::kRow.delay, kit::Sound::None(), std::move(extra));
    }

    engine::Ref<game::Eraser> Eraser;
    engine::Ref<engine::SpriteRenderer> Cover;

protected:
    virtual void DoOnCompleteAdditional() { All(); }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Eraser->InitializeForEraser(
            gameManager, Self::kRow.share, Cover, Seconds(Self::kRow.delay),
            Bind(Self::kRow.action, Bind(&ScratchLevel::DoOnCompleteAdditional)),
            Self::kRow.completionAnim);
        Mechanics.push_back(Eraser);
    }
};

} // namespace game

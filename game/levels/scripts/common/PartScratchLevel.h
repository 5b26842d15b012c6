#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// One part of a two-part erase level: the asset field names of its eraser and of its cover.
struct ErasePart {
    std::string_view eraser;
    std::string_view cover;
};

/// A row of the two-part erase tables.
struct PartScratchRow {
    static constexpr std::size_t kMaxParts = 3;

    /// The erased share that finishes a part (strictly above it).
    float share = 0.8f;
    /// The parts in hint order; the first empty one ends the list.
    std::array<ErasePart, kMaxParts> parts{};
    /// Animation 2 follows the success animation 1 once it has played.
    bool thenNext = false;

    constexpr int Count() const {
        int count = 0;
        while (count < static_cast<int>(kMaxParts) && !parts[count].eraser.empty()) ++count;
        return count;
    }
};

/// The asset fields and steps of the two-part erase family, apart from the per-level template.
/// Each part's eraser finishes its part once (it disables itself and fades what is left of its
/// cover); the part that brings the count to the number of parts completes the level with
/// animation 1, after the duration of animation 1, killing every hint and playing every cue.
/// A finished part's hint stays live until then.
class PartScratchLevelFields : public KitLevel {
protected:
    virtual const PartScratchRow& Row() const = 0;

    /// Binds each part's eraser and cover under the names of `row`.
    template <class Owner>
    static void DescribeParts(engine::FieldList<Owner>& fields, const PartScratchRow& row) {
        for (int i = 0; i < row.Count(); ++i) {
            fields.Add(std::string(row.parts[i].eraser), EraserOf(i))
                .Add(std::string(row.parts[i].cover), CoverOf(i));
        }
    }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) final;

private:
    /// One part is finished.
    void CheckForComplete();

    engine::Ref<game::Eraser> eraser0_;
    engine::Ref<game::Eraser> eraser1_;
    engine::Ref<game::Eraser> eraser2_;
    engine::Ref<engine::SpriteRenderer> cover0_;
    engine::Ref<engine::SpriteRenderer> cover1_;
    engine::Ref<engine::SpriteRenderer> cover2_;

    using EraserSlot = engine::Ref<game::Eraser> PartScratchLevelFields::*;
    using CoverSlot = engine::Ref<engine::SpriteRenderer> PartScratchLevelFields::*;
    static EraserSlot EraserOf(int part) {
        static constexpr EraserSlot kSlots[] = {&PartScratchLevelFields::eraser0_,
                                                &PartScratchLevelFields::eraser1_,
                                                &PartScratchLevelFields::eraser2_};
        return kSlots[part];
    }
    static CoverSlot CoverOf(int part) {
        static constexpr CoverSlot kSlots[] = {&PartScratchLevelFields::cover0_,
                                               &PartScratchLevelFields::cover1_,
                                               &PartScratchLevelFields::cover2_};
        return kSlots[part];
    }

    /// Parts finished so far.
    int erasedArea = 0;
};

/// The two-part erase family. `Self` declares `static constexpr PartScratchRow kRow`.
template <class Self> class PartScratchLevel : public PartScratchLevelFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        DescribeParts(fields, Self::kRow);
    }
    static LevelScriptNeeds Needs() {
        LevelScriptNeeds needs{.mechanicCount = Self::kRow.Count(), .animationIndices = {0, 1}};
        if (Self::kRow.thenNext) needs.animationIndices.push_back(2);
        return needs;
    }

protected:
    const PartScratchRow& Row() const final { return Self::kRow; }
};

} // namespace game

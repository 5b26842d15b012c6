#pragma once

#include "game/levels/scripts/common/TwoCoverScratchFields.h"

namespace game {

/// A row of the selective erase tables.
struct SelectiveRow {
    /// The cover to spare (`Eraser1`'s) and the cover to erase (`Eraser2`'s).
    TwoCoverNames covers = {"CoverIn", "CoverOut"};
    /// The cover to erase must be erased strictly above this share...
    float eraseAbove = 0.7f;
    /// ...and the cover to spare strictly below this one.
    float spareBelow = 0.5f;
    kit::DelayExpr delay = kit::Sec(1);
    int successAnim = 1;
    /// Played before the hints are set up.
    kit::Sound opening = kit::Sound::None();
    /// Played on success after every cue.
    kit::Sound encore = kit::Sound::None();
    /// Writes the erased shares when judging and restoring ("Erase progress").
    bool logsProgress = false;
};

/// The asset fields and steps of the selective erase family, apart from the per-level template.
/// Both erasers are decoys that never report; on every release of the finger the level judges
/// their shares: the cover to erase strictly above its bound and the cover to spare strictly
/// below its own complete the level for good (`CompleteByTime` with the row's delay, the success
/// animation, every cue); anything else restores both covers.
class SelectiveScratchFields : public TwoCoverScratchFields {
protected:
    virtual const SelectiveRow& Row() const = 0;

    bool LogsProgress() const final { return Row().logsProgress; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) final;

private:
    /// The judgement of a release.
    void CheckAndComplete();
    void LogShares() const;

    bool isCompleted = false;
};

/// The selective erase family. `Self` declares `static constexpr SelectiveRow kRow`.
template <class Self> class SelectiveScratchLevel : public SelectiveScratchFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DescribeTwoCovers(fields, Self::kRow.covers);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        extra.mechanicCount = 2;
        extra.animationIndices.push_back(Self::kRow.successAnim);
        return kit::SingleMechanicNeeds(Self::kRow.delay, {Self::kRow.opening, Self::kRow.encore},
                                        std::move(extra));
    }

protected:
    const SelectiveRow& Row() const final { return Self::kRow; }
    kit::Sound Opening() const override { return Self::kRow.opening; }
    kit::OpeningAt OpensAt() const override { return kit::OpeningAt::BeforeHints; }
};

} // namespace game

#pragma once

#include "game/levels/scripts/common/TwoCoverScratchFields.h"

namespace game {

/// A row of the one-stroke erase tables.
struct OneStrokeRow {
    /// Played before the hints are set up.
    kit::Sound opening = kit::Sound::None();
    /// What the real eraser's completion action plays.
    kit::Sound sound = kit::Sound::None();
};

/// The one-stroke erase family: `Eraser1` on `Cover` is the real eraser, completing the level
/// like a scratch eraser (share 0.85, the duration of animation 1, success animation 1);
/// `Eraser2` on `CoverFake` is a decoy that never reports. Every release of the finger restores
/// both covers, so the real cover has to pass its share within one stroke. `Self` declares
/// `static constexpr OneStrokeRow kRow`.
template <class Self> class OneStrokeScratchLevel : public TwoCoverScratchFields {
public:
    static constexpr float kShare = 0.85f;
    /// The decoy's threshold; it never reports, so the value has no effect.
    static constexpr float kDecoyShare = 0.97f;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DescribeTwoCovers(fields, {"Cover", "CoverFake"});
    }
    static LevelScriptNeeds Needs() {
        LevelScriptNeeds needs{.mechanicCount = 2};
        return kit::SingleMechanicNeeds(kit::D(1), {Self::kRow.opening, Self::kRow.sound},
                                        std::move(needs));
    }

protected:
    kit::Sound Opening() const override { return Self::kRow.opening; }
    kit::OpeningAt OpensAt() const override { return kit::OpeningAt::BeforeHints; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        const float delay = Seconds(kit::D(1));
        Eraser1->InitializeForEraser(gameManager, kShare, Cover1(), delay,
                                     Bind(&OneStrokeScratchLevel::DoOnComplete), 1);
        Eraser2->InitializeForFake(gameManager, kDecoyShare, Cover2(), delay, nullptr, 1);
        ResetOnRelease(Eraser1);
        ResetOnRelease(Eraser2);
        Mechanics.push_back(Eraser1);
        Mechanics.push_back(Eraser2);
    }

private:
    /// The real eraser's completion action.
    void DoOnComplete() { Play(Self::kRow.sound); }
};

} // namespace game

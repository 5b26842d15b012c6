#pragma once

#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

namespace game {

/// A row of the touch-target table.
struct TouchRow {
    /// The sound at the touch, before the item goes.
    kit::Sound atTouch = kit::Sound::None();
    /// `Skeleton_0` loops animation 0 while the level waits for the touch.
    bool loopsWhileWaiting = false;
};

/// The touch-target family: one drag `Drag_0` in trigger-enter mode, in no slot; the moment its
/// item touches a target the level hides the item, plays animation 1 and completes with its
/// length, then plays every cue. `Self` declares `static constexpr TouchRow kRow`;
/// `HideAtTouch()` hides a level's further objects.
template <class Self> class TouchTargetLevel : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &TouchTargetLevel::Drag_0);
    }
    static LevelScriptNeeds Needs() {
        return kit::SingleMechanicNeeds(kit::D(1), {Self::kRow.atTouch}, {});
    }

    engine::Ref<game::Drag> Drag_0;

protected:
    virtual void HideAtTouch() {}

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForTriggerEnter(gameManager, Bind(&TouchTargetLevel::Complete), -1);
        Mechanics.push_back(Drag_0);
    }
    void BeforeHints() override {
        if (Self::kRow.loopsWhileWaiting) Sw(0, kit::Loop::Yes);
    }

private:
    /// Runs at every touch and every release; only a touch of a target counts.
    void Complete() {
        if (!Guard(*Drag_0)) return;
        Play(Self::kRow.atTouch);
        Hide(Drag_0);
        HideAtTouch();
        Sw(1);
        CompleteByTime(Seconds(kit::D(1)));
        LevelHint->KillAll();
        All();
    }
};

} // namespace game

#pragma once

#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

/// A row of the two-taps-in-order table.
struct TwoTapRow {
    /// The sound of each press.
    kit::Sound pressSound = kit::Sound::None();
    /// The sound of the completing press, after its press sound.
    kit::Sound completionSound = kit::Sound::None();
    /// From the first press to `tap2` switched on.
    kit::DelayExpr secondTapAfter{};
    /// The completion delay at the second press.
    kit::DelayExpr delay = kit::Sec(2);
    /// After animation 2 has played, animation 3 if 2 is still current (`Next`).
    bool thenNext = false;
};

/// The two-taps-in-order family: `tap1` and `tap2` custom taps in no slot, `tap2` off until
/// `tap1` is pressed. `tap1` plays animation 1 and hands the hint over; `tap2` completes with
/// animation 2. `Self` declares `static constexpr TwoTapRow kRow`.
template <class Self> class TwoTapOrderLevel : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &TwoTapOrderLevel::tap1).Add("tap2", &TwoTapOrderLevel::tap2);
    }
    static LevelScriptNeeds Needs() {
        constexpr const TwoTapRow& row = Self::kRow;
        LevelScriptNeeds needs{.mechanicCount = 2, .animationIndices = {0, 1, 2}};
        if (row.thenNext) needs.animationIndices.push_back(3);
        for (const auto& delay : {row.secondTapAfter, row.delay}) {
            const auto animations = delay.Animations();
            needs.animationIndices.insert(needs.animationIndices.end(), animations.begin(),
                                          animations.end());
        }
        needs.cueIndices = row.pressSound.Positions();
        const auto completionCues = row.completionSound.Positions();
        needs.cueIndices.insert(needs.cueIndices.end(), completionCues.begin(),
                                completionCues.end());
        return needs;
    }

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap1, gameManager, Bind(&TwoTapOrderLevel::CheckForComplete_Tap1));
        Wire(tap2, gameManager, Bind(&TwoTapOrderLevel::CheckForComplete_Tap2));
        Register({tap1, tap2});
        tap2->Disable();
    }

private:
    void CheckForComplete_Tap1() {
        ++tapCount;
        Play(Self::kRow.pressSound);
        Sw(1);
        Retire(tap1, kit::RetireBy::Disable);
        HandOver(kit::HintButton::IfLive);
        RunAt(Seconds(Self::kRow.secondTapAfter), [this] { tap2->Enable(); });
        CheckAndComplete();
    }
    void CheckForComplete_Tap2() {
        ++tapCount;
        Play(Self::kRow.pressSound);
        Retire(tap2, kit::RetireBy::Disable);
        CheckAndComplete();
    }
    void CheckAndComplete() {
        if (tapCount <= 1) return;
        Sw(2);
        Play(Self::kRow.completionSound);
        if (Self::kRow.thenNext) Next();
        Done(Self::kRow.delay);
    }

    int tapCount = 0;
};

} // namespace game

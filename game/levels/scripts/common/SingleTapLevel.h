#pragma once

#include "game/levels/mechanics/tap/Tap.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <string>
#include <string_view>

namespace game {

/// A row of the single-tap table.
/// How a tap waits for the opening animation 0 to play through before it answers.
enum class TapWait { None, Locked, Hidden };

struct TapRow {
    /// The completion delay handed to the tap.
    kit::DelayExpr delay = kit::D(1);
    kit::Act action = kit::Act::Callback;
    /// Not `None`: the tap is locked (its button takes no clicks) or hidden until animation 0
    /// has played, when `Skeleton_0` loops animation 1 and the tap answers.
    TapWait wait = TapWait::None;
};

/// The asset fields of the single-tap family, apart from the per-level template so that
/// their binding code is shared by every level.
class SingleTapLevelFields : public KitLevel {
public:
    engine::Ref<game::Tap> Tap;

protected:
    /// The tap's callback.
    virtual void DoOnCompleteAdditional() = 0;
    /// `DoOnCompleteAdditional`, held weakly.
    Action Callback() { return Bind(&SingleTapLevelFields::DoOnCompleteAdditional); }

    /// Holds the tap as `wait` says until the opening has played.
    void WaitForOpening(TapWait wait) {
        if (wait == TapWait::None) return;
        if (wait == TapWait::Locked) Tap->Revive(false);
        if (wait == TapWait::Hidden) Hide(Tap);
        After(kit::D(0), wait == TapWait::Locked ? &SingleTapLevelFields::UnlockAfterOpening
                                                 : &SingleTapLevelFields::ShowAfterOpening);
    }

private:
    void UnlockAfterOpening() {
        Sw(1, kit::Loop::Yes);
        Tap->Revive(true);
    }
    void ShowAfterOpening() {
        Sw(1, kit::Loop::Yes);
        Show(Tap);
    }
};

/// The single-tap family: one default tap that completes the level, in no slot, with the
/// row's delay and action. `Self` declares `static constexpr TapRow kRow`, and may rename the
/// tap's asset field (`static constexpr std::string_view kTapField`).
///
/// `DoOnCompleteAdditional`, the callback, plays every cue unless the level says otherwise.
template <class Self> class SingleTapLevel : public SingleTapLevelFields {
public:
    static constexpr std::string_view kTapField = "Tap";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add(std::string(Self::kTapField), &SingleTapLevel::Tap);
    }
    /// The needs of the row, with the level's `extra` ones.
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        return kit::SingleMechanicNeeds(Self::kRow.delay, {}, std::move(extra));
    }

protected:
    void DoOnCompleteAdditional() override { All(); }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Tap->InitializeForDefault(gameManager, Seconds(Self::kRow.delay),
                                  Bind(Self::kRow.action, Callback()));
        WaitForOpening(Self::kRow.wait);
        Mechanics.push_back(Tap);
    }
};

} // namespace game

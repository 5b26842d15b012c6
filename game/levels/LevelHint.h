#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/hints/HintBase.h"

#include <vector>

namespace game {

class LevelBase;
class MechanicBase;

/// One hint paired with the mechanic it shows.
struct HintData {
    engine::Ref<MechanicBase> mechanicBase;
    engine::Ref<HintBase> hintBase;
};

/// The level's hint list, on the same object as its script, paired by index with the
/// mechanics the script registers in `LevelBase::Mechanics`: hint i belongs to entry i.
class LevelHint : public CustomBehaviour {
public:
    /// Base caching; the running level; every hint live and hidden; pair i joins hint i and
    /// entry i of the level's `Mechanics` (a drag's or x-ray's hint hand starts on its item).
    /// Hints past the end of `Mechanics` are left unpaired with an error naming the level.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows the hint for the next move: the live hint paired with the level's
    /// `currentMechanic` (the previous choice when it has none live), else the first live hint;
    /// failing both, the first pair's hint. Nothing while no hint is live.
    void Show();
    /// Kills the hint paired with `mechanic` (none: nothing killed), hides the current hint's
    /// hand, and disables the hint button once no hint is live.
    void Kill(const engine::Ref<MechanicBase>& mechanic);
    /// `Kill` for every non-empty entry of the level's `Mechanics`, in order.
    void KillAll();
    /// Whether any hint is live.
    bool IsThereAnyLive() const;
    /// Whether any hint plays its hand animation.
    bool IsThereAnyPlaying() const;
    /// `HintPanel::ShowHintBtn`.
    void ShowHintBtn();
    /// Set-up of an authored level: `SetMechanicObject` of the level script on this object.
    void SetMechanicObjects();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("Hints", &LevelHint::Hints);
    }

    /// The level's hints, from the level asset.
    std::vector<engine::Ref<HintBase>> Hints;
    /// The running level.
    engine::Ref<LevelBase> currentLevel;
    /// The hint last chosen by `Show`.
    engine::Ref<HintBase> currentHint;
    std::vector<HintData> _hintData;

protected:
    /// Kills every hint.
    void OnDisable() override;
};

} // namespace game

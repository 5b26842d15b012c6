#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/CustomBehaviour.h"

#include <vector>

namespace game {

class LevelBase;
class MechanicBase;

/// One hint of a level: a hand that runs along `Locations` (drag, x-ray, eraser, draw) or
/// pulses on the spot (tap). The level's `LevelHint` pairs it with a mechanic and shows it.
///
/// A hint is live from its initialisation until `Kill`; a live hint may be shown many times.
/// `isPlaying` turns true at every `Show` and false only through `KillTweenAndHide`, so a hint
/// killed while shown keeps its hand animating invisibly until then.
class HintBase : public CustomBehaviour {
public:
    /// The base caching; live; hidden.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// `SubMain` on; a draggable mechanic's hint first moves `Locations[0]` onto the item's
    /// current world position; `isPlaying` = true; the hand animated by the mechanic's kind.
    void Show();
    /// `SubMain` off.
    void Hide();
    /// The hand's running tweens jump to their end and stop; `isPlaying` = false; hidden.
    void KillTweenAndHide();
    /// Hidden and no longer live; the hand's tweens keep running.
    void Kill();

    /// The hint may still be shown. Not the engine's component liveness, which it hides here.
    bool IsLive() const { return isLive_; }
    /// Assigned by the hint's own operations only; kept settable for level set-up.
    void SetIsLive(bool isLive) { isLive_ = isLive; }

    /// The level in play (the level manager's current level); null when none.
    static engine::Ref<LevelBase> CurrentLevel();
    /// Position of `hint` in the current level's `LevelHint.Hints`; -1 when absent or without
    /// a level.
    static int GetHintIndex(const engine::Ref<HintBase>& hint);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("Locations", &HintBase::Locations)
            .Add("SubMain", &HintBase::SubMain)
            .Add("Icon", &HintBase::Icon)
            .Add("IconSpr", &HintBase::IconSpr);
    }

    /// The hand's path points; entry 0 is the start.
    std::vector<engine::Ref<engine::Transform>> Locations;
    /// The visible part of the hint.
    engine::Ref<engine::SceneObject> SubMain;
    /// The hand that moves.
    engine::Ref<engine::Transform> Icon;
    /// The hand's sprite.
    engine::Ref<engine::SpriteRenderer> IconSpr;
    /// The hand animation was started and not stopped by `KillTweenAndHide`.
    bool isPlaying = false;
    /// The paired mechanic; set by `LevelHint::Initialize`.
    engine::Ref<MechanicBase> mechanicBase;

protected:
    void OnDestroy() override;

private:
    bool isLive_ = false;
};

/// The concrete hint of the level assets; initialised as its base.
class Hint : public HintBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        HintBase::DescribeFields(fields);
    }
};

} // namespace game

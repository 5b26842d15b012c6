#pragma once

#include "game/core/CustomBehaviour.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicType.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

class LevelBase;
class MechanicPanel;

/// One interactive item of a level: something the player drags, taps, scratches, draws
/// through or looks through. The level script initialises each mechanic through exactly one
/// initializer of its concrete class; every initializer starts with `InitializeForMechanic`.
class MechanicBase : public CustomBehaviour {
public:
    /// The component step, the UI root's mechanic panel, the initialisation of
    /// `MechanicExtras` (when set), then the mechanic's type published through the hub.
    void InitializeForMechanic(const engine::Ref<game::GameManager>& gameManager);
    /// Places the mechanic on entry `slotIndex` of the activated bottom slots: that slot's image
    /// shown or hidden as `isSlotVisible` says, the mechanic moved to the slot, its child 0
    /// scaled to 0.8 and the slot taken as its initial position (where returns come back to).
    /// A negative index leaves the mechanic where the asset placed it; an index with no
    /// activated slot behind it logs an error and changes nothing.
    void SetSlot(int slotIndex, bool isSlotVisible);

    /// The level in play (the level manager's current level); null when none.
    engine::Ref<LevelBase> CurrentLevel() const;
    /// Whether the level in play is complete; false when there is none.
    bool IsLevelComplete() const;

    /// Only while `MechanicExtras` touches a target: `cover`'s alpha tweens to 0 over 0.5 s.
    void FadeExternalSprite(const engine::Ref<engine::SpriteRenderer>& cover);
    /// Only while `MechanicExtras` touches a target: the item's own sprite fades out the same.
    void FadeInternalSprite();

    /// Locks (false) or unlocks (true) an item that has not completed; empty here.
    virtual void Revive(bool isRevive);

    /// The kind this mechanic publishes and the hints go by. Each concrete mechanic overrides
    /// it; a mechanic of no known kind answers `Draw`.
    virtual MechanicType GetMechanicType() const { return MechanicType::Draw; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("MechanicExtras", &MechanicBase::MechanicExtras);
    }

    /// The item's child component; from the level asset (a drag looks it up on child 0).
    engine::Ref<game::MechanicExtras> MechanicExtras;
    /// The HUD panel with the bottom slots; taken from the UI root by `InitializeForMechanic`.
    engine::Ref<game::MechanicPanel> MechanicPanel;
    /// Goes from false to true once (a completed drag, any `Disable` of a draggable mechanic)
    /// and never back; the draw, erase and tap mechanics leave it alone.
    bool IsMechanicComplete = false;
};

} // namespace game

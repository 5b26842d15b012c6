#pragma once

#include "game/levels/scripts/common/BespokeDragLevel.h"

#include <cstddef>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// The levels where item i of `drags` belongs to the target at index i of
/// `targetPassiveTriggers`: each item is judged on release (after the standard return) and one
/// second after a touch; a drop counts only on the target of the item's own name, which then
/// takes no other drop. Delivering every item completes the level after 1 s.
class OwnTargetLevel : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drags", &OwnTargetLevel::drags)
            .Add("targetPassiveTriggers", &OwnTargetLevel::targetPassiveTriggers);
    }

    Drags drags;
    std::vector<engine::Ref<engine::Transform>> targetPassiveTriggers;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override;
    /// What else item `index` is wired with, right after its initialiser.
    virtual void WireItem(std::size_t /*index*/) {}
    /// Item `index` delivered on its target: where it goes.
    virtual void Deliver(std::size_t index) = 0;
    /// The delivery that leaves item `index` disabled on its target.
    void Park(std::size_t index);

private:
    void DoOnCompleteForDrag(std::size_t index);
    void CheckCounterAndComplete();
};

/// The own-target levels whose delivered items stay disabled on their targets, with `Slots`
/// bottom slots that the items do not take.
template <int Slots> class ParkingOwnTargetLevel : public OwnTargetLevel {
protected:
    int SlotCount() const override { return Slots; }
    void Deliver(std::size_t index) override { Park(index); }
};

} // namespace game

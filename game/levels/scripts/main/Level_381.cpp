// Counted-drag level Level_381: one item brought to two targets in turn. The first plays the
// rope's pull and, once it has played, opens the second target and puts the item back at its
// start; the second completes.
#include "engine/physics/Collider.h"
#include "engine/skeleton/BoneFollower.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_381 final : public CountedDragLevel<Level_381> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("passiveTrigger0", &Level_381::passiveTrigger0)
            .Add("passiveTrigger1", &Level_381::passiveTrigger1)
            .Add("rope", &Level_381::rope);
    }

    enum Part { RememberStart, OnTarget };

    static constexpr CountedRow kRow{.items = 1, .itemSlots = kit::kNoSlots,
      .setup = {kit::OwnPart(RememberStart)},
      .each = {kit::Guard, kit::OwnPart(OnTarget)},
      .partAnimations = {1, 2, 3, -1}};

    engine::Ref<engine::SceneObject> passiveTrigger0;
    engine::Ref<engine::SceneObject> passiveTrigger1;
    /// The rope bone of `Skeleton_0`.
    engine::Ref<engine::BoneFollower> rope;
    /// Where the item stood at the start.
    engine::Vector3 dragFirstPos{};

protected:
    void OwnPart(int part, const engine::Ref<game::Drag>& item, int) override {
        if (!item) return;
        if (part == RememberStart) {
            dragFirstPos = item->GetTransform()->Position();
            return;
        }
        const auto target = item->MechanicExtras ? item->MechanicExtras->PassiveTrigger
                                                 : engine::Ref<engine::Collider>();
        if (!target) return;
        const std::string& name = target->GetSceneObject()->Name();
        if (name == "PassiveTrigger_0") {
            Sw(1);
            Next();
            Hide(passiveTrigger0);
            SetRope(engine::BoneFollowMode::FollowBone);
            Delay(WeakAction(*this, [](Level_381& self) { self.OpenSecondTarget(); }),
                  Seconds(kit::D(1)));
        } else if (name == "PassiveTrigger_1") {
            SetRope(engine::BoneFollowMode::FollowBone);
            Sw(3);
            CompleteByTime(Seconds(kit::D(3)));
        }
    }

private:
    void SetRope(engine::BoneFollowMode mode) {
        if (rope) rope->SetMode(mode);
    }
    /// The rope back under the player's hand, the second target open and the item back at
    /// its start.
    void OpenSecondTarget() {
        SetRope(engine::BoneFollowMode::DriveBone);
        Show(passiveTrigger1);
        if (const auto item = ItemAt(0)) {
            item->GetTransform()->SetPosition(dragFirstPos);
            if (item->MechanicExtras) {
                item->MechanicExtras->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
            }
        }
        if (rope) rope->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
};

QUIMBLY_REGISTER_LEVEL(Level_381, (Level_381::Needs()));

} // namespace game

// Counted-drag level Level_392: each item, once on a target, drops into its place on the
// trolley from above and stays there.
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

#include <vector>

namespace game {

class Level_392 final : public CountedDragLevel<Level_392> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("DragTrolleyPoses", &Level_392::DragTrolleyPoses);
    }

    enum Part { PlayDragAnimation };

    /// How far above its place an item starts its drop, and how long the drop takes.
    static constexpr float kDropHeight = 300.f;
    static constexpr float kDropSeconds = 1.f;
    /// Where a landed item's sprite draws, in front of the trolley.
    static constexpr int kLandedSortingOrder = 4;

    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .each = {kit::Guard, kit::OwnPart(PlayDragAnimation), kit::HintOn, kit::Kill, kit::Inc, kit::Check},
      .final = {kit::Done(kit::Sec(1))}};

    /// Where item i comes to rest.
    std::vector<engine::Vector3> DragTrolleyPoses;

protected:
    void OwnPart(int, const engine::Ref<game::Drag>& item, int index) override {
        if (!item) return;
        item->Disable();
        if (index < 0 || index >= static_cast<int>(DragTrolleyPoses.size())) return;
        const engine::Vector3 pose = DragTrolleyPoses[static_cast<std::size_t>(index)];
        const auto transform = item->GetTransform();
        transform->SetPosition({pose.x, pose.y + kDropHeight, pose.z});
        engine::Tween::Move(transform, engine::VectorAxis::Y, pose.y, kDropSeconds)
            .SetEase(engine::EaseType::OutQuart);
        if (item->MechanicExtras && item->MechanicExtras->itemSprite) {
            item->MechanicExtras->itemSprite->SetSortingOrder(kLandedSortingOrder);
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_392, (Level_392::Needs()));

} // namespace game

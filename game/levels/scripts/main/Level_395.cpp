// Named-target level Level_395: each item on its own target opens its door: the door's
// skeleton shows and runs on into its next animation, looping.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts three items dropped on their own targets and opens one door for each. The row's steps
// guard the target, play cue 0 and call OwnPart, which swaps a door's sprite for its skeleton,
// before the count goes up and is checked. At a count of three the final step finishes after one
// second.
class Level_395 final : public CountedDragLevel<Level_395> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("skeleton1", &Level_395::skeleton1)
            .Add("skeleton2", &Level_395::skeleton2)
            .Add("skeleton3", &Level_395::skeleton3)
            .Add("doorSprite1", &Level_395::doorSprite1)
            .Add("doorSprite2", &Level_395::doorSprite2)
            .Add("doorSprite3", &Level_395::doorSprite3);
    }

    enum Part { OpenDoor };

    static constexpr CountedRow kRow{.items = 3, .mode = kit::CountedMode::Named, .slots = 3,
      .itemSlots = kit::kNoSlots, .targets = kit::kOwnTargets, .counter = 3,
      .each = {kit::GuardTarget, kit::A(0), kit::OwnPart(OpenDoor), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
      .final = {kit::Done(kit::Sec(1))}};

    engine::Ref<engine::Skeleton> skeleton1;
    engine::Ref<engine::Skeleton> skeleton2;
    engine::Ref<engine::Skeleton> skeleton3;
    engine::Ref<engine::SceneObject> doorSprite1;
    engine::Ref<engine::SceneObject> doorSprite2;
    engine::Ref<engine::SceneObject> doorSprite3;

protected:
    /// Door k = item + 1.
    void OwnPart(int, const engine::Ref<game::Drag>&, int index) override {
        // Both arrays hold pointers to the fields and must keep the same order, since one index
        // picks from each: item 2 gets skeleton3 and doorSprite3.
        const engine::Ref<engine::Skeleton>* skeletons[] = {&skeleton1, &skeleton2, &skeleton3};
        const engine::Ref<engine::SceneObject>* doors[] = {&doorSprite1, &doorSprite2,
                                                           &doorSprite3};
        // An index outside 0 to 2 opens no door and never reaches the array access.
        if (index < 0 || index >= static_cast<int>(std::size(skeletons))) return;
        const auto& skeleton = *skeletons[index];
        Show(skeleton);
        SkeletonTools::CheckCompletionAndSwitchNext(skeleton, true);
        // The closed door's sprite goes once its skeleton is showing in its place.
        Hide(*doors[index]);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_395, (Level_395::Needs()));

} // namespace game

// Touch-target level Level_224: the success plays on `finalAnim`, which takes the place of
// `Skeleton_0`, and `manSprite` is no longer drawn.
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_224 final : public DragLevel<Level_224> {
public:
    static constexpr DragRow kRow{
        .item = "Drag",
        .mode = ItemMode::TouchTarget,
        .steps = {kit::Guard, kit::Own, kit::Off, kit::AllCues, kit::Done(kit::D(1))}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DragLevel::DescribeFields(fields);
        fields.Add("finalAnim", &Level_224::finalAnim).Add("manSprite", &Level_224::manSprite);
    }

    engine::Ref<engine::Skeleton> finalAnim;
    engine::Ref<engine::SpriteRenderer> manSprite;

protected:
    void OwnStep() override {
        Show(finalAnim);
        Hide(Skeleton_0);
        SkeletonTools::Switch(finalAnim, 1, false, true);
        if (manSprite) manSprite->SetEnabled(false);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_224, (Level_224::Needs()));

} // namespace game

// Named-target level Level_157: the first item hangs the wreath on the bus station, the other two
// dress the scene; each item's target goes with it.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts three items, each with its own target and its own step list. The first list reaches
// OwnPart, which swaps the bus station's sprite; the other two show the dress and the suit. The
// third item brings the count to 3, and the final list then hides both objects and moves to
// animation 1.
class Level_157 final : public CountedDragLevel<Level_157> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("busStationSpriteRenderer", &Level_157::busStationSpriteRenderer)
            .Add("wreath", &Level_157::wreath);
    }

    enum Part { HangWreath };

    // Inc must come before Check, so that the item just placed is included in the count compared
    // with 3.
    static constexpr CountedRow kRow{.items = 3, .mode = kit::CountedMode::Named, .slots = 3,
      .targets = kit::kOwnTargets, .counter = 3,
      .steps = {kit::Steps{kit::GuardTarget, kit::Inc, kit::Check, kit::HideTarget, kit::Hide, kit::Kill, kit::OwnPart(HangWreath), kit::HintBtn},
                kit::Steps{kit::GuardTarget, kit::ShowObject(0), kit::Inc, kit::Check, kit::HideTarget, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::GuardTarget, kit::ShowObject(1), kit::Inc, kit::Check, kit::HideTarget, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::HideObject(0), kit::HideObject(1), kit::Sw(1), kit::AllCues, kit::Done(kit::D(2))},
      .objects = {"dress", "suit"}};

    engine::Ref<engine::SpriteRenderer> busStationSpriteRenderer;
    engine::Sprite wreath;

protected:
    // The part number is ignored because HangWreath is the one part the step lists pass.
    void OwnPart(int, const engine::Ref<game::Drag>&, int) override {
        if (busStationSpriteRenderer) busStationSpriteRenderer->SetSprite(wreath);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_157, (Level_157::Needs()));

} // namespace game

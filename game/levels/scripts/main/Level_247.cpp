// Draw-through level Level_247: the success shows the rainbow.
#include "engine/object/SceneObject.h"
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Adds one scene object to a draw-through level and shows it from the success callback.
class Level_247 final : public DrawThroughLevel<Level_247> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        // Keeps the base class's own fields described alongside `rainbow`.
        DrawThroughLevel::DescribeFields(fields);
        fields.Add("rainbow", &Level_247::rainbow);
    }

    engine::Ref<engine::SceneObject> rainbow;

protected:
    // Replaces the inherited success step without calling it, so nothing from there runs.
    void Complete() override { Show(rainbow); }
};

QUIMBLY_REGISTER_LEVEL(Level_247, (Level_247::Needs()));

} // namespace game

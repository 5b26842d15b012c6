// Draw-through level Level_524: completion shows animation 0 and the red line for half a
// second, then the success animation and every cue.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_524 final : public DrawThroughLevel<Level_524> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DrawThroughLevel::DescribeFields(fields);
        fields.Add("redLine", &Level_524::redLine);
    }

    engine::Ref<engine::SceneObject> redLine;

protected:
    void Complete() override {
        Sw(0);
        Show(redLine);
        After(kit::Sec(0.5f), &Level_524::AfterRedLine);
    }

private:
    void AfterRedLine() {
        Hide(redLine);
        Sw(1);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_524, (Level_524::Needs()));

} // namespace game

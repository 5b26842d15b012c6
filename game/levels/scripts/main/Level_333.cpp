// Single-tap level Level_333: completes after the length of animation 0 although the tap
// plays animation 1; the tap's action hides the handle and plays every cue.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_333 final : public SingleTapLevel<Level_333> {
public:
    static constexpr TapRow kRow{.delay = kit::D(0), .action = kit::Act::Callback};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SingleTapLevel::DescribeFields(fields);
        fields.Add("handle", &Level_333::handle);
    }

    engine::Ref<engine::SceneObject> handle;

protected:
    void DoOnCompleteAdditional() override {
        Hide(handle);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_333, (Level_333::Needs()));

} // namespace game

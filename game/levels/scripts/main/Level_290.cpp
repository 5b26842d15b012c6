// Touch-target level Level_290: cue 0 at the touch, and the box goes with the item.
#include "game/levels/scripts/common/TouchTargetLevel.h"

namespace game {

class Level_290 final : public TouchTargetLevel<Level_290> {
public:
    static constexpr TouchRow kRow{.atTouch = kit::Sound::Cue(0)};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TouchTargetLevel::DescribeFields(fields);
        fields.Add("boxSprite", &Level_290::boxSprite);
    }

    engine::Ref<engine::SceneObject> boxSprite;

protected:
    void HideAtTouch() override { Hide(boxSprite); }
};

QUIMBLY_REGISTER_LEVEL(Level_290, (Level_290::Needs()));

} // namespace game

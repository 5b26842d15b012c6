// X-ray level Level_344: revealing also switches off the objects of `Cover2` and `Cover3`.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_344 final : public XRayLevel<Level_344> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade, .sound = kit::Sound::None()};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        XRayLevel::DescribeFields(fields);
        fields.Add("Cover2", &Level_344::Cover2).Add("Cover3", &Level_344::Cover3);
    }

    engine::Ref<engine::SpriteRenderer> Cover2;
    engine::Ref<engine::SpriteRenderer> Cover3;

protected:
    void Reveal() override {
        Hide(Cover2);
        Hide(Cover3);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_344, (Level_344::Needs()));

} // namespace game

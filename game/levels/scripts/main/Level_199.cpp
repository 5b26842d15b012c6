// Single-tap level Level_199: the tap is the asset's `tap`; its callback lifts and fades the pin.
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_199 final : public SingleTapLevel<Level_199> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
    static constexpr std::string_view kTapField = "tap";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SingleTapLevel::DescribeFields(fields);
        fields.Add("pin", &Level_199::pin);
    }

    engine::Ref<engine::SpriteRenderer> pin;

protected:
    /// The pin rises 250 in world y while it fades out, both over 0.5 s.
    void DoOnCompleteAdditional() override {
        if (pin) {
            const auto transform = pin->GetTransform();
            engine::Tween::Move(transform, engine::VectorAxis::Y, transform->Position().y + 250.f,
                                0.5f);
        }
        FadeOut(pin, 0.5f);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_199, (Level_199::Needs()));

} // namespace game

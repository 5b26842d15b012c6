// Draw-through level Level_62: `Cover` is hidden at the opening and fades in over a second at
// the completion, silently.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_62 final : public DrawThroughLevel<Level_62> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::Sec(2)};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DrawThroughLevel::DescribeFields(fields);
        fields.Add("Cover", &Level_62::Cover);
    }

    engine::Ref<engine::SpriteRenderer> Cover;

protected:
    void BeforeMechanics() override { Hide(Cover); }
    void Complete() override { FadeIn(Cover, kFadeSeconds); }

private:
    static constexpr float kFadeSeconds = 1.f;
};

QUIMBLY_REGISTER_LEVEL(Level_62, (Level_62::Needs()));

} // namespace game

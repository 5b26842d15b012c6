// Scratch level Level_348: the eraser works on `Cover1`; completion hides `cover2`.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_348 final : public ScratchLevel<Level_348> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.85f, .delay = kit::Sec(2), .action = kit::Act::Callback};
    static constexpr std::string_view kCoverField = "Cover1";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ScratchLevel::DescribeFields(fields);
        fields.Add("cover2", &Level_348::cover2);
    }

    engine::Ref<engine::SpriteRenderer> cover2;

protected:
    void DoOnCompleteAdditional() override {
        Hide(cover2);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_348, (Level_348::Needs()));

} // namespace game

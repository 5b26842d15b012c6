// Custom-tap level Level_185: four taps in any order, each hiding itself; the fourth plays
// animation 1, then 2 once animation 0's length has passed. The taps' hints stay live.
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_185 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &Level_185::Taps);
    }

    static constexpr int kPresses = 4;

    std::vector<engine::Ref<game::Tap>> Taps;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>&) override { Register(Taps); }
    void Setup() override { WireEach(Taps, GameManager, &Level_185::OnClickTap); }

private:
    void OnClickTap(std::size_t i) {
        Hide(Taps[i]);
        if (CountPress() != kPresses) return;
        Sw(1);
        SwD(2, kit::D(0));
        Done(kit::D(1) + kit::D(2));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_185, {.mechanicCount = 4, .animationIndices = {0, 1, 2}});

} // namespace game

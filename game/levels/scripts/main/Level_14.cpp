// Custom-tap level Level_14: two taps, one at a time; the first brings the second on, the
// second plays animation 2, then 3 with cues 1 and 2, completing a second after 3's length.
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_14 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &Level_14::Taps);
    }

    std::vector<engine::Ref<game::Tap>> Taps;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        for (const auto& tap : Taps) Wire(tap, gameManager, Bind(&Level_14::ClickTap));
        Hide(Taps[1]);
        Register(Taps);
    }

private:
    void ClickTap() {
        switch (CountPress()) {
        case 1:
            Sw(1);
            Hide(Taps[0]);
            Show(Taps[1]);
            LevelHint->Kill(Taps[0]);
            HandOver(kit::HintButton::IfLive);
            Cue(0);
            break;
        case 2:
            Sw(2);
            Hide(Taps[1]);
            LevelHint->KillAll();
            Cue(0);
            Later(kit::D(2), [this] {
                Sw(3);
                Cue(1);
                Cue(2);
                Done(kit::D(3) + 1.f);
            });
            break;
        default:
            break;
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_14, {.mechanicCount = 2,
                                  .animationIndices = {0, 1, 2, 3},
                                  .cueIndices = {0, 1, 2}});

} // namespace game

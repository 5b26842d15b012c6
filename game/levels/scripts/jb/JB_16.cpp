// Custom-tap level JB_16: three taps in any order; each press hides its own sign and plays the
// animation numbered by the presses so far; the third completes with animation 3.
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class JB_16 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &JB_16::Taps).Add("Ups", &JB_16::Ups);
    }

    static constexpr int kPresses = 3;

    std::vector<engine::Ref<game::Tap>> Taps;
    std::vector<engine::Ref<engine::SpriteRenderer>> Ups;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(Taps, gameManager, &JB_16::Complete);
        Register(Taps);
    }

private:
    void Complete(std::size_t i) {
        const int n = CountPress();
        if (n == kPresses) Done(kit::D(3));
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        Taps[i]->Disable();
        if (i < Ups.size()) Hide(Ups[i]);
        Sw(n);
        Cue(0);
        Play(n < kPresses ? kit::Sound::Cue(1) : kit::Sound::Cues({2, 3}));
    }
};

QUIMBLY_REGISTER_LEVEL(JB_16, {.mechanicCount = 3,
                               .animationIndices = {0, 1, 2, 3},
                               .cueIndices = {0, 1, 2, 3}});

} // namespace game

// Custom-tap level Level_203: `Tap2` before `Tap1` only plays animation 1; after `Tap1`, `Tap2`
// plays animation 3, then 4 with every cue, completing with the length of animation 1.
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Two taps share `animationState`, which decides what `Tap2` does: it can be pressed repeatedly at
// 0 without progress, and at 1 it starts the ending.
class Level_203 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap1", &Level_203::Tap1).Add("Tap2", &Level_203::Tap2);
    }

    engine::Ref<game::Tap> Tap1;
    engine::Ref<game::Tap> Tap2;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap1, gameManager, Bind(&Level_203::DoOnClickTap_1));
        Wire(Tap2, gameManager, Bind(&Level_203::DoOnClickTap_2));
        Register({Tap1, Tap2});
    }

private:
    void DoOnClickTap_1() {
        Sw(2);
        ++animationState;
        // Keeps `animationState` at 1; a second increment would send `Tap2` to the default case,
        // where nothing completes the level.
        Tap1->Disable();
    }
    void DoOnClickTap_2() {
        switch (animationState) {
        case 0:
            Sw(1);
            break;
        case 1:
            Sw(3);
            // The state stays at 1 here, so disabling the tap is what stops another press from
            // scheduling the ending twice.
            Tap2->Disable();
            Later(kit::D(3), [this] {
                Sw(4);
                All();
                Done(kit::D(1));
            });
            break;
        default:
            break;
        }
    }

    // 0 until `Tap1` is pressed, then 1.
    int animationState = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_203, {.mechanicCount = 2, .animationIndices = {0, 1, 2, 3, 4}});

} // namespace game

// Multi-tap level Level_614: each tap reveals what its button hides; the third reveal completes
// a second later, on the same button too while it can still be reached.
#include "engine/object/Transform.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_614 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("taps", &Level_614::taps);
    }

    /// Reveals that solve it.
    static constexpr int kReveals = 3;

    std::vector<engine::Ref<game::Tap>> taps;
    int counter = 0;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(taps, gameManager, &Level_614::TapFunction);
        Register(taps);
    }

private:
    void TapFunction(std::size_t i) {
        const auto& tap = taps[i];
        if (tap->GetTransform()->ChildCount() > 1) Show(tap->GetTransform()->GetChild(1));
        if (Collect(counter, kReveals, tap)) Done(kit::Sec(1));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_614, {.mechanicCount = 3, .animationIndices = {0}});

} // namespace game

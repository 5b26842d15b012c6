// Custom-tap level JB_19: three debounced taps in the slot row, pressed in order; each press
// blacks out its tap and brings the next one on, whitened a second later; the third completes
// with animation 5.
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class JB_19 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &JB_19::Taps);
    }

    std::vector<engine::Ref<game::Tap>> Taps;

protected:
    int SlotCount() const override { return static_cast<int>(Taps.size()); }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(Taps, gameManager, &JB_19::Click, true);
        for (const auto& tap : Taps) tap->Disable();
        Taps.front()->Enable();
        Register(Taps);
    }
    void Setup() override {
        LoopCue(0, 5);
        LoopCue(1, 60);
    }

private:
    void Click(std::size_t i) {
        if (!Debounced()) return;
        const int animation = 2 * static_cast<int>(i) + 1;
        const bool last = i + 1 == Taps.size();
        Sw(animation);
        if (last) {
            Done(kit::D(animation));
        } else {
            SwD(animation + 1, kit::D(animation), kit::Loop::Yes);
        }
        Taps[i]->Disable();
        Colour(Taps[i], {0, 0, 0, 1});
        if (last) {
            Cue(3);
            return;
        }
        Taps[i + 1]->Enable();
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        Later(kit::Sec(1), [this, next = Taps[i + 1]] { Colour(next, engine::Color::White()); });
        StopLoop();
    }
    /// The tap's own sprite (`MechanicExtras.itemSprite`) in `colour`.
    static void Colour(const engine::Ref<game::Tap>& tap, engine::Color colour) {
        if (tap->MechanicExtras && tap->MechanicExtras->itemSprite)
            tap->MechanicExtras->itemSprite->SetColor(colour);
    }
};

QUIMBLY_REGISTER_LEVEL(JB_19, {.mechanicCount = 3,
                               .animationIndices = {0, 1, 2, 3, 4, 5},
                               .cueIndices = {0, 1, 3}});

} // namespace game

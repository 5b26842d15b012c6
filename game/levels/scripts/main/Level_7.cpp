// Custom-tap level Level_7: the tap slides aside and lets the drag out; the drag on its target
// completes with animation 2's length, then animation 2 and every cue.
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_7 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap", &Level_7::Tap).Add("Drag", &Level_7::Drag);
    }

    /// The tap's slide: to this local x over these seconds.
    static constexpr float kSlideToX = 350.f;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<game::Tap> Tap;
    engine::Ref<game::Drag> Drag;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap, gameManager, Bind(&Level_7::DoOnCompleteForTap));
        Drag->InitializeForDefault(gameManager, Bind(&Level_7::DoOnCompleteForDrag), -1,
                                   Seconds(kit::D(2)));
        Mechanics.push_back(Tap);
        Mechanics.push_back(Drag);
        Drag->Revive(false);
    }

private:
    /// The tap stays on: a second click slides it again.
    void DoOnCompleteForTap() {
        engine::Tween::MoveLocal(Tap->GetTransform(), engine::VectorAxis::X, kSlideToX,
                                 kSlideSeconds)
            .OnComplete(Bind(&Level_7::ReviveDrag));
        LevelHint->Kill(Tap);
        HandOver(kit::HintButton::IfLive);
    }
    void ReviveDrag() { Drag->Revive(true); }
    void DoOnCompleteForDrag() {
        if (!Guard(*Drag)) return;
        Hide(Drag);
        Sw(2);
        LevelHint->KillAll();
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_7, {.mechanicCount = 2, .animationIndices = {0, 1, 2}});

} // namespace game

// Choice level Level_580: the tap starts the mop and lets the drag out; the drag on its target
// completes with animation 1's length, then animation 2 and every cue. The held item is drawn
// above the scene.
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_580 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_580::tap)
            .Add("Drag_0", &Level_580::Drag_0)
            .Add("skeletonMop", &Level_580::skeletonMop);
    }

    /// The held item's drawing order; 0 once released.
    static constexpr int kHeldOrder = 20;

    engine::Ref<game::Tap> tap;
    engine::Ref<game::Drag> Drag_0;
    engine::Ref<engine::Skeleton> skeletonMop;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_580::OnCompleteTap));
        Drag_0->InitializeForDefault(gameManager, Bind(&Level_580::Complete), -1,
                                     Seconds(kit::D(1)));
        Drag_0->OnPointerDown(Bind(&Level_580::DrawHeldAbove));
        Drag_0->OnPointerUp(Bind(&Level_580::DrawReleasedInPlace));
        Mechanics.push_back(tap);
        Mechanics.push_back(Drag_0);
        Hide(Drag_0);
        if (skeletonMop) skeletonMop->Pause();
    }

private:
    void OnCompleteTap() {
        if (skeletonMop) skeletonMop->Play();
        Hide(tap);
        Show(Drag_0);
        LevelHint->Kill(tap);
        HandOver(kit::HintButton::IfLive);
    }
    void Complete() {
        if (!Guard(*Drag_0)) return;
        Hide(Drag_0);
        Sw(2);
        All();
    }
    void DrawHeldAbove() { SetItemOrder(kHeldOrder); }
    void DrawReleasedInPlace() { SetItemOrder(0); }
    void SetItemOrder(int order) {
        if (Drag_0->MechanicExtras && Drag_0->MechanicExtras->itemSprite)
            Drag_0->MechanicExtras->itemSprite->SetSortingOrder(order);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_580, {.mechanicCount = 2, .animationIndices = {0, 1, 2}});

} // namespace game

// Single-drag level Level_604: the held item is drawn above the scene (sorting order 20) and
// back at order 1 after any release.
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/WeakAction.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_604 final : public DragLevel<Level_604> {
public:
    static constexpr int kHeldOrder = 20;
    static constexpr int kRestingOrder = 1;
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::AllCues, kit::Hide, kit::Sw(1)}};

protected:
    void WireItem(const engine::Ref<game::GameManager>& gameManager) override {
        DragLevel::WireItem(gameManager);
        Item->OnPointerDown(
            WeakAction(*this, [](Level_604& self) { self.SetSortingOrder(kHeldOrder); }));
        Item->OnPointerUp(
            WeakAction(*this, [](Level_604& self) { self.SetSortingOrder(kRestingOrder); }));
    }

private:
    void SetSortingOrder(int order) {
        if (Item->MechanicExtras && Item->MechanicExtras->itemSprite)
            Item->MechanicExtras->itemSprite->SetSortingOrder(order);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_604, (Level_604::Needs()));

} // namespace game

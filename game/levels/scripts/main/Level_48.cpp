// Single-drag level Level_48: two bottom slots are shown while the item keeps its own place;
// at the success its sprite fades out over a quarter second and the item is then hidden.
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_48 final : public DragLevel<Level_48> {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr DragRow kRow{
        .item = "Drag",
        .slots = 2,
        .steps = {kit::Guard, kit::AllCues, kit::Own, kit::HideAfter(kFadeSeconds)}};

protected:
    void OwnStep() override {
        if (!Item->MechanicExtras) return;
        engine::Tween::Fade(Item->MechanicExtras->itemSprite, &engine::SpriteRenderer::GetColor,
                            &engine::SpriteRenderer::SetColor, 0.f, kFadeSeconds);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_48, (Level_48::Needs()));

} // namespace game

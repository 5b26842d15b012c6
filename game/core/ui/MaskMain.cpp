#include "game/core/ui/MaskMain.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MaskMain);

void MaskMain::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

} // namespace game

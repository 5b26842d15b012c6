/*
 * Fills the first placeholder of the sibling Text with a fixed store name on enabling; an object
 * without a Text is left alone.
 */
#include "game/services/subscription/StoreTextReplacer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/services/subscription/TextFormat.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(StoreTextReplacer);

void StoreTextReplacer::OnEnable() {
    if (auto text = GetComponent<engine::Text>()) {
        text->SetText(FormatFirstArgument(text->GetText(), "Google play store"));
    }
}

} // namespace game

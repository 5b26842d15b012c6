/*
 * Swaps a marker in the sibling Text for the product's localized price each time the component is
 * enabled; without a Text or a marker, nothing changes.
 */
#include "game/services/subscription/CurrencyReplacer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/services/subscription/TextFormat.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CurrencyReplacer);

void CurrencyReplacer::OnEnable() {
    auto text = GetComponent<engine::Text>();
    if (!text || replaceText.empty()) return;
    const auto& price = iapProduct.Metadata().LocalizedPriceString();
    text->SetText(ReplaceAll(text->GetText(), replaceText, price));
}

} // namespace game

#include "game/services/subscription/CurrencyReplacer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CurrencyReplacer);

void CurrencyReplacer::OnEnable() {
    auto text = GetComponent<engine::Text>();
    if (!text || replaceText.empty()) return;
    std::string value = text->GetText();
    const auto& price = iapProduct.Metadata().LocalizedPriceString();
    for (auto at = value.find(replaceText); at != std::string::npos;
         at = value.find(replaceText, at + price.size())) {
        value.replace(at, replaceText.size(), price);
    }
    text->SetText(value);
}

} // namespace game

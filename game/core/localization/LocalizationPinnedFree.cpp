#include "game/core/localization/LocalizationPinnedFree.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationPinnedFree);

void LocalizationPinnedFree::DescribeFields(engine::FieldList<LocalizationPinnedFree>& fields) {
    fields.Add("Key", &LocalizationPinnedFree::Key);
}

void LocalizationPinnedFree::OnStart() {
    Text = GetComponent<engine::Text>();
    // Outside the game scene there is no manager to follow; the text is still written once.
    if (GameManager::Instance) localization_ = GameManager::Instance->LocalizationManagerFV;
    if (localization_)
        languageSubscription_ =
            engine::ScopedSubscription(localization_->OnChangeLanguage, [this] { SetText(); });
    SetText();
}

void LocalizationPinnedFree::OnDestroy() {
    languageSubscription_.Disconnect();
}

void LocalizationPinnedFree::SetText() {
    if (Text) Text->SetText(LocalizationManagerFV::Translate(Key).value_or(std::string()));
}

} // namespace game

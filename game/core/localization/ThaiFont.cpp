#include "game/core/localization/ThaiFont.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ThaiFont);

void ThaiFont::OnEnable() {
    SetFont();
    if (IsRegistered || !GameManager::Instance) return;
    localization_ = GameManager::Instance->LocalizationManagerFV;
    if (!localization_) return;
    languageSubscription_ =
        engine::ScopedSubscription(localization_->OnChangeLanguage, [this] { SetFont(); });
    IsRegistered = true;
}

void ThaiFont::OnDestroy() {
    languageSubscription_.Disconnect();
}

void ThaiFont::SetFont() {
    if (!text) text = GetComponent<engine::Text>();
    if (!text) return;
    if (!previousFont) previousFont = text->FontName();
    text->SetFontName(LocalizationManagerFV::CurrentLanguage() == "THAI" ? kThaiFont
                                                                         : *previousFont);
}

} // namespace game

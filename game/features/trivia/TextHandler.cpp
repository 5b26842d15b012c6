/*
 * Sends text, translations and colour tweens to whichever of two text components useRichText
 * selects; OnCreate shows that one and hides the other.
 */
#include "game/features/trivia/TextHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TextHandler);

void TextHandler::OnCreate() {
    if (richText) richText->GetSceneObject()->SetActive(useRichText);
    if (textLegacy) textLegacy->GetSceneObject()->SetActive(!useRichText);
}

void TextHandler::SetText(const std::string& text) {
    if (const auto chosen = ChosenText()) chosen->SetText(text);
}

void TextHandler::LocalizeText() {
    // Without a key the present text stays, so enabling the object again does not overwrite what
    // SetText wrote.
    if (!localizedString.empty()) {
        SetText(LocalizationManagerFV::GetTranslationByKey(localizedString));
    }
}

void TextHandler::ToggleTextColorChanged(engine::Color color, const engine::TweenId& changerId) {
    if (const auto chosen = ChosenText()) engine::ColorTo(chosen, color, 0.15f).SetId(changerId);
}

// Works on textLegacy whichever component is chosen; the language names must match exactly, and
// other languages keep their present bounds.
void TextHandler::SetMinMaxForLegacy() {
    const auto& language = LocalizationManagerFV::CurrentLanguage();
    if (textLegacy && (language == "THAI" || language == "CHINESE")) {
        textLegacy->SetAutoSizeBounds(70, 125);
    }
}

} // namespace game

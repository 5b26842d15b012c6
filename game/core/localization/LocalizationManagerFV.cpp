#include "game/core/localization/LocalizationManagerFV.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/localization/Localization.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Text.h"
#include "game/core/localization/RightToLeftTextFixer.h"
#include "game/core/tools/Constants_FV.h"

#include <array>
#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationManagerFV);

void LocalizationManagerFV::ChangeLanguage() {
    if (!OnChangeLanguage.Empty()) OnChangeLanguage.Raise();
}

void LocalizationManagerFV::SelectLanguage(const std::string& languageName) {
    engine::StoredPreferences::SetString(Constants_FV::CURRENT_LANGUAGE, languageName);
    engine::Localization::Current().SetCurrentLanguage(languageName);
    ChangeLanguage();
}

std::string LocalizationManagerFV::GetTranslationByKey(std::string_view key) {
    return Translate(key).value_or(std::string());
}

std::optional<std::string> LocalizationManagerFV::Translate(std::string_view term) {
    return engine::Localization::Current().Translate(term);
}

void LocalizationManagerFV::TranslateInto(const engine::Ref<engine::Text>& text,
                                          const std::string& key) {
    if (text && !key.empty()) text->SetText(GetTranslationByKey(key));
}

const std::string& LocalizationManagerFV::CurrentLanguage() {
    return engine::Localization::Current().CurrentLanguage();
}

void LocalizationManagerFV::ArrangeRTLTextForUI(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    auto object = text->GetSceneObject();
    if (!object->GetComponent<RightToLeftTextFixer>()) object->AddComponent<RightToLeftTextFixer>();
}

std::string LocalizationManagerFV::LanguageByCulture() {
    static constexpr std::array<std::pair<std::string_view, const char*>, 20> kLanguages{{
        {"id", "INDONESIAN"}, {"vi", "VIETNAMESE"}, {"el", "GREEK"},   {"th", "THAI"},
        {"ko", "KOREAN"},     {"pl", "POLISH"},     {"zh", "CHINESE"}, {"es", "SPANISH"},
        {"it", "ITALIAN"},    {"tr", "TURKISH"},    {"ru", "RUSSIAN"}, {"ms", "MALAY"},
        {"fr", "FRENCH"},     {"de", "GERMAN"},     {"he", "HEBREW"},  {"ar", "ARABIC"},
        {"pt", "PORTUGUESE"}, {"nl", "DUTCH"},      {"hi", "HINDI"},   {"ja", "JAPAN"},
    }};
    const std::string_view culture = engine::Application::UiCultureName();
    const std::string_view part = culture.substr(0, culture.find('-'));
    for (const auto& [code, language] : kLanguages) {
        if (code == part) return language;
    }
    return "ENGLISH";
}

} // namespace game

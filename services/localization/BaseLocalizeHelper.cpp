/*
 * Switches a helper's language. The entry points all lead to `Change`, which checks the code
 * against the active locales, lets the subclass load the texts and then records the language in
 * memory and in the stored preferences.
 */
#include "services/localization/BaseLocalizeHelper.h"

#include "engine/storage/StoredPreferences.h"
#include "framework/log/Extensions.h"
#include "services/localization/Lingwa.h"
#include "services/localization/LocalizationUtility.h"

#include <algorithm>

namespace services {

BaseLocalizeHelper::BaseLocalizeHelper() {
    Lingwa::ActiveHelpers().push_back(this);
}

BaseLocalizeHelper::~BaseLocalizeHelper() {
    for (auto& helper : Lingwa::ActiveHelpers()) {
        // The entry is emptied, not erased, so the list keeps its size and iterators stay valid;
        // code walking it must expect null.
        if (helper == this) helper = nullptr;
    }
}

void BaseLocalizeHelper::Change(const std::string& code) {
    isInitialized = true;
    if (activeLanguage == code) return;
    const auto defaultCode = Lingwa::DefaultLanguageCode();
    std::string loaded = code;
    const auto activeLocales = Lingwa::ActiveLocales();
    const bool active = std::any_of(activeLocales.begin(), activeLocales.end(),
                                    [&](const auto& locale) { return locale.code == code; });
    if (!active) {
        framework::Utilities::Extensions::Warn(this, "Selected Language " + code +
                                                         " is not among active locales, "
                                                         "resetting to default " +
                                                         defaultCode + ".");
        loaded = defaultCode;
    }
    if (isBusy) return;
    // Set before loading because `LoadData` may finish at once and clear the flag; set afterwards,
    // it would block later changes.
    isBusy = true;
    targetLanguage = loaded;
    LoadData(loaded);
    // Records what was loaded, not what was asked: with default "en", an inactive "xx" ends as
    // "en" here and in the preference.
    SetActiveLanguage(targetLanguage);
}

void BaseLocalizeHelper::ChangeBySystemLanguage(std::string_view systemLanguage) {
    Change(LocalizationUtility::LocaleCodeOfCulture(systemLanguage));
}

void BaseLocalizeHelper::InitializeDefault() {
    const auto code = engine::StoredPreferences::HasKey(kActiveLanguageKey)
                          ? engine::StoredPreferences::GetString(kActiveLanguageKey)
                          : LocalizationUtility::SystemLanguageCode();
    targetLanguage = code;
    Change(code);
}

void BaseLocalizeHelper::SetActiveLanguage(const std::string& code) {
    if (activeLanguage == code) return;
    activeLanguage = code;
    engine::StoredPreferences::SetString(kActiveLanguageKey, code);
}

} // namespace services

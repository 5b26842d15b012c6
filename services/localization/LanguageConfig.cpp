/*
 * Looks up locales by code or English name, keeps the table of offered languages in step with the
 * locale list, and binds locale codes in JSON to full locale records. Lookups scan `locales` in
 * order and hand out pointers into that vector, so a pointer is good only until the list changes.
 * English names link the locales to their flags and fonts.
 */
#include "services/localization/LanguageConfig.h"

#include "engine/log/EngineLog.h"

#include <algorithm>
#include <exception>

namespace services {

// The comparison is exact and case-sensitive: with a locale "fr", neither "FR" nor "fr-FR"
// matches.
const engine::Locale* LanguageConfig::GetLocale(std::string_view code) const {
    auto found = std::find_if(locales.begin(), locales.end(),
                              [code](const auto& locale) { return locale.code == code; });
    return found == locales.end() ? nullptr : &*found;
}

const engine::Locale* LanguageConfig::GetLocaleByName(std::string_view englishName) const {
    auto found = std::find_if(locales.begin(), locales.end(), [englishName](const auto& locale) {
        return locale.englishName == englishName;
    });
    return found == locales.end() ? nullptr : &*found;
}

void LanguageConfig::AddLocale(const engine::Locale& locale) {
    ActiveLocaleSettings.try_emplace(locale.englishName, false);
}

bool LanguageConfig::RemoveLocale(const engine::Locale& locale) {
    return ActiveLocaleSettings.erase(locale.englishName) > 0;
}

std::vector<engine::Locale> LanguageConfig::ActiveLocales() const {
    std::vector<engine::Locale> active;
    for (const auto& locale : locales) {
        // `find` is needed because `operator[]` would insert and cannot run in a const method; a
        // locale without an entry counts as inactive.
        auto setting = ActiveLocaleSettings.find(locale.englishName);
        if (setting != ActiveLocaleSettings.end() && setting->second) active.push_back(locale);
    }
    return active;
}

std::vector<std::pair<std::string, std::string>> LanguageConfig::GetLanguageNames() const {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& locale : locales) names.emplace_back(locale.englishName, locale.englishName);
    return names;
}

void LanguageConfig::Validate() {
    try {
        const auto* defaultLocale = GetLocaleByName(DefaultLanguage);
        if (!defaultLocale) {
            validationError = "Default Language Does Not Exist!";
            return;
        }
        validationError.clear();
        DefaultLanguageCode = defaultLocale->code;
        // Building a fresh table drops flags of names that are no longer locales. With locales
        // English and French and flags {French: true, German: true}, the result is {English:
        // false, French: true}.
        std::map<std::string, bool> rebuilt;
        for (const auto& locale : locales) {
            auto known = ActiveLocaleSettings.find(locale.englishName);
            rebuilt[locale.englishName] = known != ActiveLocaleSettings.end() && known->second;
        }
        ActiveLocaleSettings = std::move(rebuilt);
        for (const auto& [name, font] : SpecialFonts) {
            if (!GetLocaleByName(name)) validationError += "Font " + name + " does not exist\n";
        }
        // The default locale was found above, so its name is already a key of the rebuilt table
        // and `operator[]` adds no entry.
        if (!ActiveLocaleSettings[DefaultLanguage]) {
            engine::EngineLog::Warning("Default Language Set to Active.");
            ActiveLocaleSettings[DefaultLanguage] = true;
        }
    } catch (const std::exception& error) {
        engine::EngineLog::Error(error.what());
    }
}

} // namespace services

namespace engine {

bool FieldCodec<Locale>::Read(const nlohmann::json& json, Locale& out, BindContext& context) {
    if (!json.is_string()) {
        context.Fail("expects a locale code (a text)");
        return false;
    }
    auto locale = Locale::FromCode(json.get<std::string>());
    if (!locale) {
        context.Fail("names the unknown locale '" + json.get<std::string>() + "'");
        return false;
    }
    out = std::move(*locale);
    return true;
}

} // namespace engine

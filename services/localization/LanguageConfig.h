#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/extras/localization/Locale.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

/// The languages of the localization module, read from "Config/LanguageConfig". Fonts are font
/// names; an empty name is no font.
///
/// Asset form: `locales` lists locale codes ("en", "fr"); each code's culture gives its English
/// and native names. The other fields are tables keyed by text. `Md5Hashes` is written by the
/// build from the shipped language files.
struct LanguageConfig {
    std::vector<engine::Locale> locales;
    /// English name of a locale → whether the language is offered.
    std::map<std::string, bool> ActiveLocaleSettings;
    /// English name → font of that language.
    std::map<std::string, std::string> SpecialFonts;
    /// Language code → version marker of the shipped language file (its MD5 in lower-case hex).
    std::map<std::string, std::string> Md5Hashes;
    /// Font of a language without a special font.
    std::string DefaultFont;
    /// English name of the default language.
    std::string DefaultLanguage = "English";
    /// Code of the default language, derived from `DefaultLanguage` by `Validate`.
    std::string DefaultLanguageCode = "en";
    /// Outcome of the last validation; empty when it passed.
    std::string validationError;

    const std::vector<engine::Locale>& Locales() const { return locales; }
    /// The first locale with that code; null when there is none.
    const engine::Locale* GetLocale(std::string_view code) const;
    /// The first locale with that English name; null when there is none.
    const engine::Locale* GetLocaleByName(std::string_view englishName) const;
    /// Lists the locale's English name as inactive, unless it is listed.
    void AddLocale(const engine::Locale& locale);
    /// Removes the locale's entry from `ActiveLocaleSettings`; true when it was there.
    bool RemoveLocale(const engine::Locale& locale);
    /// The locales, in list order, whose `ActiveLocaleSettings` entry is true.
    std::vector<engine::Locale> ActiveLocales() const;
    /// (English name, English name) of every locale, for choosing `DefaultLanguage`.
    std::vector<std::pair<std::string, std::string>> GetLanguageNames() const;

    /// The check run when the asset is authored: derives `DefaultLanguageCode`, rebuilds
    /// `ActiveLocaleSettings` in locale order (keeping known flags), reports fonts of unknown
    /// languages in `validationError` and makes sure the default language is active.
    void Validate();

    static void DescribeFields(engine::FieldList<LanguageConfig>& list) {
        list.Add("locales", &LanguageConfig::locales)
            .Add("ActiveLocaleSettings", &LanguageConfig::ActiveLocaleSettings)
            .Add("SpecialFonts", &LanguageConfig::SpecialFonts)
            .Add("Md5Hashes", &LanguageConfig::Md5Hashes)
            .Add("DefaultFont", &LanguageConfig::DefaultFont)
            .Add("DefaultLanguage", &LanguageConfig::DefaultLanguage)
            .Add("DefaultLanguageCode", &LanguageConfig::DefaultLanguageCode)
            .Add("validationError", &LanguageConfig::validationError);
    }
};

} // namespace services

namespace engine {

/// A locale given by its code; a code whose language the engine does not know is an error.
template <> struct FieldCodec<Locale> {
    static bool Read(const nlohmann::json& json, Locale& out, BindContext& context);
    static void Copy(const Locale& from, Locale& to, const CloneContext&) { to = from; }
};

} // namespace engine

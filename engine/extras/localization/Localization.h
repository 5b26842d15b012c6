#pragma once

#include "engine/util/Event.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A language of the localization package.
struct TranslationLanguage {
    /// The name the game uses: an upper-case word such as "ENGLISH" or "ARABIC".
    std::string name;
    /// The locale code, "en" or "ar".
    std::string code;
    /// Translations in this language are fixed for right-to-left display.
    bool rightToLeft = false;
};

/// How a term is translated.
struct TranslationOptions {
    /// In a right-to-left language, hand back display order (see RightToLeftFixer).
    bool fixRightToLeft = true;
};

/// The localization package: terms with a translation per language, read from shipped data,
/// and the current language.
///
/// The data is a JSON resource, by default "Localization/Terms":
///
///     {"languages": [{"name": "ENGLISH", "code": "en"},
///                    {"name": "ARABIC", "code": "ar"}],
///      "defaultLanguage": "ENGLISH",
///      "terms": {"LEVEL": {"ENGLISH": "LEVEL", "ARABIC": "..."}}}
///
/// A language is right to left when its code's locale is (Locale::FromCode), unless it says
/// "rightToLeft". When the data is read, the current language becomes the one chosen last
/// (kept in stored preferences), else the one of the device's language, else
/// "defaultLanguage", else the first listed.
///
/// Main thread only; one per engine, reached through `Current()`.
class Localization {
public:
    static constexpr std::string_view kShippedTerms = "Localization/Terms";
    /// The stored preference that keeps the chosen language's name.
    static constexpr std::string_view kChosenLanguageKey = "Localization.Language";

    /// Reads the shipped terms; without them (a warning) the package has no language and no
    /// term.
    Localization();

    static Localization& Current();

    /// Replaces languages and terms with those of the resource. False, with an error naming the
    /// path, when it is missing or not a JSON object; the package is then empty.
    bool LoadResource(std::string_view path);
    /// As LoadResource, from parsed data; `source` names it in messages. Entries that are not of
    /// the documented form are skipped with a warning. Loading chooses the current language
    /// again and raises no event.
    bool Load(const nlohmann::json& data, std::string_view source);

    /// The term's translation in the current language, or none when the package does not know
    /// the term. A known term without a text for the language translates to empty text.
    std::optional<std::string> Translate(std::string_view term,
                                         const TranslationOptions& options = {}) const;
    bool HasTerm(std::string_view term) const;

    /// Empty when the package has no language.
    const std::string& CurrentLanguage() const { return current_; }
    const TranslationLanguage* CurrentLanguageRecord() const { return FindLanguage(current_); }
    /// Makes a listed language current and remembers the choice for later runs; raises
    /// `LanguageChanged` when the language changed. False, with a warning, for a language the
    /// package does not list.
    bool SetCurrentLanguage(std::string_view name);
    /// Raised with the new language's name.
    Event<const std::string&>& LanguageChanged() { return languageChanged_; }

    const std::vector<TranslationLanguage>& Languages() const { return languages_; }
    const TranslationLanguage* FindLanguage(std::string_view name) const;

private:
    void Clear();
    void ChooseStartLanguage(const std::string& defaultLanguage);

    std::vector<TranslationLanguage> languages_;
    /// Term → language name → text.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
    std::string current_;
    Event<const std::string&> languageChanged_;
};

} // namespace engine

#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// The game's layer over the localization package: it announces language changes to the
/// game's self-translating texts and translates terms.
///
/// Every translation here is the package's translation of a term with its default options
/// (right-to-left fixing on). Language names are the package's upper-case words ("ENGLISH",
/// "ARABIC", "THAI"). The initialisation is the base caching only.
class LocalizationManagerFV : public CustomBehaviour {
public:
    /// Raises `OnChangeLanguage` when it has subscribers. The language popup and panel call it
    /// after they set the package's language.
    void ChangeLanguage();
    /// The player's choice of a language, as the language popup and the language panel make
    /// it: stores the name under "CURRENT_LANGUAGE", makes it the package's current language,
    /// then `ChangeLanguage()`. A name the package does not list is stored but leaves the
    /// language as it was (the package warns); the event is still raised.
    void SelectLanguage(const std::string& languageName);
    /// The translation of `key` in the current language; empty for a term the package does not
    /// know.
    static std::string GetTranslationByKey(std::string_view key);
    /// The translation of `term`, or nothing for a term the package does not know (a known
    /// term without a text in the current language translates to empty text).
    static std::optional<std::string> Translate(std::string_view term);
    /// Writes the translation of `key` into `text`; nothing without a text or with an empty key.
    static void TranslateInto(const engine::Ref<engine::Text>& text, const std::string& key);
    /// The package's current language name; empty when it has no language.
    static const std::string& CurrentLanguage();
    /// Adds a right-to-left text fixer to the text's object when it has none.
    static void ArrangeRTLTextForUI(const engine::Ref<engine::Text>& text);
    /// The language name for the device's interface culture, by the culture's part before the
    /// first '-': "ar" gives "ARABIC", "th" "THAI"; every unlisted part ("en" too) "ENGLISH".
    static std::string LanguageByCulture();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// Raised without payload when the player changes the language.
    engine::Event<> OnChangeLanguage;
};

} // namespace game

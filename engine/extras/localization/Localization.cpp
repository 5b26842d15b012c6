#include "engine/extras/localization/Localization.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/extras/localization/Locale.h"
#include "engine/extras/text/RightToLeftFixer.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

std::string_view LanguageOfCode(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

void Warn(std::string_view source, std::initializer_list<std::string_view> problem) {
    std::string message = "Localization '";
    message.append(source).append("': ");
    for (auto part : problem) message.append(part);
    EngineLog::Warning(message);
}

} // namespace

Localization::Localization() {
    // Builds without shipped terms still run: every term then translates to nothing.
    if (const auto data = Resources::TryLoad(kShippedTerms))
        Load(*data, kShippedTerms);
    else
        EngineLog::Warning("Localization: no terms shipped at '" + std::string(kShippedTerms) +
                           "'.");
}

Localization& Localization::Current() {
    return Engine::Current().GetSystem<Localization>();
}

void Localization::Clear() {
    languages_.clear();
    terms_.clear();
    current_.clear();
}

bool Localization::LoadResource(std::string_view path) {
    const auto data = Resources::Load(path);
    if (!data) {
        Clear();
        return false;
    }
    return Load(*data, path);
}

bool Localization::Load(const nlohmann::json& data, std::string_view source) {
    Clear();
    if (!data.is_object()) {
        EngineLog::Error("Localization '" + std::string(source) + "' is not a JSON object.");
        return false;
    }

    const auto languages = data.find("languages");
    if (languages != data.end() && languages->is_array()) {
        for (const auto& entry : *languages) {
            const auto name = entry.is_object() ? entry.find("name") : entry.end();
            const auto code = entry.is_object() ? entry.find("code") : entry.end();
            if (!entry.is_object() || name == entry.end() || !name->is_string() ||
                name->get_ref<const std::string&>().empty() || code == entry.end() ||
                !code->is_string()) {
                Warn(source, {"a language needs a name and a code: ", entry.dump()});
                continue;
            }
            TranslationLanguage language{name->get<std::string>(), code->get<std::string>()};
            if (FindLanguage(language.name)) {
                Warn(source, {"language ", language.name, " is listed twice"});
                continue;
            }
            const auto locale = Locale::FromCode(language.code);
            const auto rightToLeft = entry.find("rightToLeft");
            language.rightToLeft = rightToLeft != entry.end() && rightToLeft->is_boolean()
                                       ? rightToLeft->get<bool>()
                                       : locale && locale->rightToLeft;
            languages_.push_back(std::move(language));
        }
    } else {
        Warn(source, {"no \"languages\" list"});
    }

    const auto terms = data.find("terms");
    if (terms != data.end() && terms->is_object()) {
        for (const auto& [term, translations] : terms->items()) {
            if (!translations.is_object()) {
                Warn(source, {"term ", term, " is not an object of translations"});
                continue;
            }
            auto& texts = terms_[term];
            for (const auto& [language, text] : translations.items()) {
                if (!FindLanguage(language))
                    Warn(source, {"term ", term, " has unlisted language ", language});
                else if (!text.is_string())
                    Warn(source, {"term ", term, " in ", language, " is not text"});
                else
                    texts.emplace(language, text.get<std::string>());
            }
        }
    } else if (terms != data.end()) {
        Warn(source, {"\"terms\" is not an object"});
    }

    const auto defaultLanguage = data.find("defaultLanguage");
    ChooseStartLanguage(defaultLanguage != data.end() && defaultLanguage->is_string()
                            ? defaultLanguage->get<std::string>()
                            : std::string());
    return true;
}

void Localization::ChooseStartLanguage(const std::string& defaultLanguage) {
    if (languages_.empty()) return;
    const auto chosen = StoredPreferences::GetString(std::string(kChosenLanguageKey));
    if (FindLanguage(chosen)) {
        current_ = chosen;
        return;
    }
    const auto device = LanguageOfCode(Application::UiCultureName());
    const auto match = std::find_if(languages_.begin(), languages_.end(), [&](const auto& l) {
        return LanguageOfCode(l.code) == device;
    });
    if (match != languages_.end())
        current_ = match->name;
    else if (FindLanguage(defaultLanguage))
        current_ = defaultLanguage;
    else
        current_ = languages_.front().name;
}

std::optional<std::string> Localization::Translate(std::string_view term,
                                                   const TranslationOptions& options) const {
    const auto found = terms_.find(term);
    if (found == terms_.end()) return std::nullopt;
    const auto text = found->second.find(current_);
    if (text == found->second.end()) return std::string();
    const auto* language = CurrentLanguageRecord();
    if (options.fixRightToLeft && language && language->rightToLeft)
        return RightToLeftFixer::Fix(text->second, TextDirection::RightToLeft);
    return text->second;
}

bool Localization::HasTerm(std::string_view term) const {
    return terms_.find(term) != terms_.end();
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    if (!FindLanguage(name)) {
        EngineLog::Warning("Localization: no language " + std::string(name) + ".");
        return false;
    }
    StoredPreferences::SetString(std::string(kChosenLanguageKey), std::string(name));
    if (current_ == name) return true;
    current_ = name;
    // A handler may choose yet another language; the others still hear this one.
    const std::string changed = current_;
    languageChanged_.Raise(changed);
    return true;
}

const TranslationLanguage* Localization::FindLanguage(std::string_view name) const {
    const auto found = std::find_if(languages_.begin(), languages_.end(),
                                    [name](const auto& language) { return language.name == name; });
    return found == languages_.end() ? nullptr : &*found;
}

} // namespace engine

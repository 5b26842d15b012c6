/*
 * Answers lookups from a table already in memory: the active language's text, then the default
 * language's, then nothing, which `Get` replaces with the caller's fallback. An empty text that
 * exists counts as found.
 */
#include "services/localization/BasicLocalizeHelper.h"

#include "services/localization/Lingwa.h"

namespace services {

BasicLocalizeHelper::BasicLocalizeHelper(std::shared_ptr<const BaseDataStore> dataStore)
    : dataStore_(std::move(dataStore)) {}

std::optional<std::string> BasicLocalizeHelper::TryGet(const std::string& key) const {
    if (!dataStore_ || !dataStore_->Data) return std::nullopt;
    auto row = dataStore_->Data->find(key);
    if (row == dataStore_->Data->end()) return std::nullopt;
    const auto& texts = row->second;
    if (activeLanguage) {
        if (auto text = texts.find(*activeLanguage); text != texts.end()) return text->second;
    }
    const auto defaultCode = Lingwa::DefaultLanguageCode();
    // The default was already searched above in this case. An unset active language compares
    // unequal and still gets the default text.
    if (activeLanguage == defaultCode) return std::nullopt;
    if (auto text = texts.find(defaultCode); text != texts.end()) return text->second;
    return std::nullopt;
}

std::string BasicLocalizeHelper::Get(const std::string& key, const std::string& fallback) const {
    return TryGet(key).value_or(fallback);
}

} // namespace services

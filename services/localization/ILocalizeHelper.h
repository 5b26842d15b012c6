#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// A source of texts that follows the active language.
class ILocalizeHelper {
public:
    virtual ~ILocalizeHelper() = default;

    /// The code whose texts are loaded; none before the first load.
    virtual const std::optional<std::string>& ActiveLanguage() const = 0;
    /// Loads the stored or the device's language.
    virtual void InitializeDefault() = 0;
    virtual void Change(const std::string& code) = 0;
    /// `Change` with the locale code of a device culture name ("fr-FR").
    virtual void ChangeBySystemLanguage(std::string_view systemLanguage) = 0;
    /// The key's text, else `fallback`.
    virtual std::string Get(const std::string& key, const std::string& fallback = {}) const = 0;
    /// The key's text; none when the helper has none.
    virtual std::optional<std::string> TryGet(const std::string& key) const = 0;
};

} // namespace services

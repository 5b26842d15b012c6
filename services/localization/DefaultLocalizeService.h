#pragma once

#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/ILocalizeService.h"

#include <map>
#include <optional>
#include <string>

namespace services {

/// The localization module's main service: the texts of one language file
/// ("Languages/<code>.txt", see LanguageFile), read from the persistent copy.
///
/// A load first copies the shipped file to the persistent languages folder when no marker is
/// stored for the language, the stored one differs from `LanguageConfig::Md5Hashes`, or the copy
/// is missing. The copy is read whole on the calling thread. A failed copy logs its message as a
/// plain engine line; the marker is stored anyway, and a missing copy is copied again at the next
/// load. A language without a marker in the configuration is copied at every load.
class DefaultLocalizeService : public BaseLocalizeHelper, public ILocalizeService {
public:
    std::optional<std::string> TryGet(const std::string& key) const override;
    std::string Get(const std::string& key, const std::string& fallback = {}) const override;
    /// Raises `Lingwa::OnLanguageChange` at once.
    void InvokeLanguageChangeWhenReady() override;

protected:
    void LoadData(const std::string& code) override;
    void UnloadData() override {}

private:
    void ImportLanguage(const std::string& code, const std::optional<std::string>& marker);

    /// The active language's texts.
    std::map<std::string, std::string> translations;
};

} // namespace services

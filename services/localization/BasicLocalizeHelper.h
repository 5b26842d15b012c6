#pragma once

#include "services/localization/BaseDataStore.h"
#include "services/localization/BaseLocalizeHelper.h"

#include <memory>

namespace services {

/// Serves a data store's table in the active language, falling back to the default language's
/// text unless the active language is the default.
class BasicLocalizeHelper : public BaseLocalizeHelper {
public:
    explicit BasicLocalizeHelper(std::shared_ptr<const BaseDataStore> dataStore);

    std::optional<std::string> TryGet(const std::string& key) const override;
    std::string Get(const std::string& key, const std::string& fallback = {}) const override;

    const std::shared_ptr<const BaseDataStore>& DataStore() const { return dataStore_; }

protected:
    /// The table is in memory already.
    void LoadData(const std::string&) override { FinishLoading(); }
    void UnloadData() override {}

private:
    std::shared_ptr<const BaseDataStore> dataStore_;
};

} // namespace services

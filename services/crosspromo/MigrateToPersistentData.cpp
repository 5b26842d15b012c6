/*
 * Rewrites stored promotion data from the parallel-array table to the module's JSON, then sets a
 * preference flag that makes later calls return at once.
 */
#include "services/crosspromo/MigrateToPersistentData.h"

#include "engine/storage/StoredPreferences.h"
#include "services/crosspromo/Brisel.h"
#include "services/crosspromo/ParallelArrayMap.h"

#include <nlohmann/json.hpp>

namespace services {

bool MigrateToPersistentData::Done() {
    return engine::StoredPreferences::GetInt(kDoneKey, 0) > 0;
}

void MigrateToPersistentData::Migrate() {
    if (Done()) return;
    const auto stored = engine::StoredPreferences::GetString(Brisel::kPersistentDataKey, "{}");
    // Text already in the current form (or not a table at all) has nothing to convert.
    const auto json = nlohmann::json::parse(stored, nullptr, false);
    std::map<std::string, std::string> legacy;
    // Malformed text parses to a discarded value instead of throwing, so it fails this test and
    // leaves `legacy` empty.
    if (json.is_object() && json.contains("m_keys")) {
        try {
            legacy = ParallelArrayMap::Read(json);
        } catch (const std::exception&) {
            // `std::exception` covers both the reader's own error and the JSON library's for an
            // element that is not a string. The stored text then stays unchanged.
            legacy.clear();
        }
    }
    if (!legacy.empty()) {
        BriselModuleData data;
        data.images = std::move(legacy);
        engine::StoredPreferences::SetString(Brisel::kPersistentDataKey, data.ToJson());
    }
    engine::StoredPreferences::SetInt(kDoneKey, 1);
}

} // namespace services

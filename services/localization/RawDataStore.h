#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/localization/BaseDataStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace services {

/// A data store filled from tab-separated sheets (see DataUtility::Parse). `Import` and `Delete`
/// are authoring operations, run by the sheet import tool; the game reads the table the asset
/// ships with.
///
/// Asset form: {"importPaths": "a.tsv,b.tsv", "Data": null or {"OK": {"en": "OK", ...}}}.
struct RawDataStore : BaseDataStore {
    /// Comma-separated sheet paths, relative to the folder the import runs in.
    std::string importPaths;

    /// Reads every listed sheet in order into a new table, with all locales of the language
    /// configuration; nothing changes when no path is listed.
    void Import();
    /// Replaces the table with an empty one.
    void Delete();

    /// The data store asset at `path` ("Localization/ConsentTexts"); null, with an error line,
    /// when it is missing or malformed.
    static std::shared_ptr<RawDataStore> Load(std::string_view path);
    /// The asset form of the store.
    nlohmann::json ToJson() const;

    static void DescribeFields(engine::FieldList<RawDataStore>& list) {
        list.Add("importPaths", &RawDataStore::importPaths).Add("Data", &RawDataStore::Data);
    }
};

} // namespace services

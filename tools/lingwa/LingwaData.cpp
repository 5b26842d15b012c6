/*
 * Rewrites two kinds of localization asset: the language configuration, with a fresh MD5 marker
 * per language file, and a raw data store, with sheets imported into it. Both jobs load and check
 * their input first and save through WriteJson as the last step, so an error on the way leaves the
 * asset as it was. Each answers an error text, or nothing on success.
 */
#include "tools/lingwa/LingwaData.h"

#include "engine/assets/FieldCodec.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/RawDataStore.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace tools {

namespace lingwa_data {

// An unreadable file and malformed JSON both give nullopt, so callers cannot tell them apart.
std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& path) {
    auto file = engine::Files::Read(path);
    if (!file.Ok()) return std::nullopt;
    auto json = nlohmann::ordered_json::parse(file.bytes, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::optional<std::string> WriteJson(const std::filesystem::path& path,
                                     const nlohmann::ordered_json& json) {
    auto written = engine::Files::ReplaceAtomically(path, json.dump(4) + "\n");
    if (!written.Ok()) return written.error;
    return std::nullopt;
}

} // namespace lingwa_data

std::optional<std::string> LingwaData::WriteMarkers(const std::filesystem::path& assets) {
    const auto path = assets / "Config" / "LanguageConfig.json";
    auto json = lingwa_data::ReadJson(path);
    if (!json) return "cannot read " + path.string() + " as JSON";
    services::LanguageConfig config;
    engine::BindContext context(path.string(), [](std::string_view) { return nullptr; });
    // The ordered document goes through text to become the plain JSON type used here; the ordered
    // one is kept for writing, so the file's key order survives.
    if (!engine::FieldCodec<services::LanguageConfig>::Read(nlohmann::json::parse(json->dump()),
                                                            config, context))
        return context.Errors().empty() ? path.string() + " is malformed" : context.Errors()[0];
    config.Validate();
    if (!config.validationError.empty()) return path.string() + ": " + config.validationError;

    // Starting from empty drops markers of languages that no longer have a file.
    config.Md5Hashes.clear();
    for (const auto& locale : config.locales) {
        const auto file = assets / "streaming" / "Languages" / (locale.code + ".txt");
        if (auto marker = services::DataUtility::Md5(file); !marker.empty())
            config.Md5Hashes[locale.code] = marker;
    }
    // An inactive language may lack a file, an active one may not; this is checked before the
    // document is touched.
    for (const auto& locale : config.ActiveLocales()) {
        if (!config.Md5Hashes.contains(locale.code))
            return "the active language " + locale.code + " has no language file";
    }
    (*json)["DefaultLanguageCode"] = config.DefaultLanguageCode;
    (*json)["ActiveLocaleSettings"] = config.ActiveLocaleSettings;
    (*json)["Md5Hashes"] = config.Md5Hashes;
    return lingwa_data::WriteJson(path, *json);
}

std::optional<std::string> LingwaData::ImportSheets(const std::filesystem::path& assets,
                                                    const std::string& store,
                                                    const std::filesystem::path& sheets) {
    engine::DataPaths::Configure(std::filesystem::temp_directory_path(), assets);
    auto dataStore = services::RawDataStore::Load(store);
    if (!dataStore) return "cannot read the data store " + store;
    std::error_code error;
    const auto previous = std::filesystem::current_path(error);
    // Import is given no path, so the working directory is what points it at the sheets.
    std::filesystem::current_path(sheets, error);
    if (error) return "cannot enter " + sheets.string() + ": " + error.message();
    dataStore->Import();
    // Restored before the write, so a relative `assets` path resolves from the caller's directory
    // again.
    std::filesystem::current_path(previous, error);
    return lingwa_data::WriteJson(assets / (store + ".json"),
                                  nlohmann::ordered_json::parse(dataStore->ToJson().dump()));
}

} // namespace tools

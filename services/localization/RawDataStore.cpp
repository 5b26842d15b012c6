#include "services/localization/RawDataStore.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "services/localization/DataUtility.h"

#include <vector>

namespace services {

void RawDataStore::Import() {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start <= importPaths.size()) {
        auto end = importPaths.find(',', start);
        if (end == std::string::npos) end = importPaths.size();
        if (end > start) paths.push_back(importPaths.substr(start, end - start));
        start = end + 1;
    }
    if (paths.empty()) return;
    Data.reset();
    for (const auto& path : paths) DataUtility::Parse(path, '\t', false, Data);
}

void RawDataStore::Delete() {
    Data = LocalizationTable{};
}

std::shared_ptr<RawDataStore> RawDataStore::Load(std::string_view path) {
    auto json = engine::Resources::Load(path);
    if (!json) return nullptr;
    auto store = std::make_shared<RawDataStore>();
    engine::BindContext context(std::string(path), [](std::string_view) { return nullptr; });
    if (!engine::FieldCodec<RawDataStore>::Read(*json, *store, context)) {
        for (const auto& error : context.Errors()) engine::EngineLog::Error(error);
        return nullptr;
    }
    return store;
}

nlohmann::json RawDataStore::ToJson() const {
    nlohmann::json json{{"importPaths", importPaths}, {"Data", nullptr}};
    if (Data) json["Data"] = *Data;
    return json;
}

} // namespace services

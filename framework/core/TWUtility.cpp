#include "framework/core/TWUtility.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"

namespace framework {

std::shared_ptr<const nlohmann::json> TWUtility::LoadResource(const std::string& path) {
    // A missing asset is an ordinary answer; a malformed one is logged by the loader.
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Resources::Load(path);
}

void TWUtility::ReadFields(const nlohmann::json& json, const std::string& path,
                           const Reader& read) {
    engine::BindContext context(path, [](std::string_view) { return nullptr; });
    context.Enter("", "", "");
    if (!read(json, context)) {
        for (const auto& error : context.Errors()) engine::EngineLog::Error(error);
    }
}

} // namespace framework

/*
 * Reads chapter sets from JSON resources and lets a field elsewhere refer to a set by its resource
 * path. The field codec at the end turns such a path into a set through `Load`, which binds the
 * JSON to the fields named in `DescribeFields`.
 */
#include "game/features/specials/SpecialLevelChaptersData.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"

namespace game {

std::shared_ptr<SpecialLevelChaptersData> SpecialLevelChaptersData::Load(const std::string& path) {
    const auto json = engine::Resources::Load(path);
    if (!json) return nullptr;
    auto data = std::make_shared<SpecialLevelChaptersData>();
    engine::BindContext context(path, [](std::string_view) { return nullptr; });
    context.Enter("", "SpecialLevelChaptersData", "");
    if (!engine::FieldCodec<SpecialLevelChaptersData>::Read(*json, *data, context)) {
        // Binding can leave the set partly filled, so it is dropped whole after its errors are
        // logged.
        for (const auto& error : context.Errors()) engine::EngineLog::Error(error);
        return nullptr;
    }
    return data;
}

void SpecialLevelChaptersData::DescribeFields(engine::FieldList<SpecialLevelChaptersData>& fields) {
    fields.Add("SpecialLevelChapters", &SpecialLevelChaptersData::SpecialLevelChapters);
}

} // namespace game

namespace engine {

bool FieldCodec<std::shared_ptr<game::SpecialLevelChaptersData>>::Read(
    const nlohmann::json& json, std::shared_ptr<game::SpecialLevelChaptersData>& out,
    BindContext& context) {
    // An explicit null is valid and means no set, so the field is cleared and the read succeeds.
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_string()) {
        context.Fail("expects the resource path of a chapter set");
        return false;
    }
    // Each read builds a new set, so two fields naming the same path get separate chapter objects,
    // which do not compare equal as pointers.
    auto data = game::SpecialLevelChaptersData::Load(json.get<std::string>());
    // On failure `out` keeps its previous value, and the error names the path.
    if (!data) {
        context.Fail("names no loadable chapter set: " + json.get<std::string>());
        return false;
    }
    out = std::move(data);
    return true;
}

} // namespace engine

#include "engine/assets/FieldCodec.h"

#include "engine/object/SceneObject.h"

#include <algorithm>
#include <vector>

namespace engine {

void BindContext::Fail(std::string_view problem) {
    std::string message =
        "Asset '" + asset_ + "', object '" + (objectPath_.empty() ? "(root)" : objectPath_) + "'";
    if (!component_.empty()) message += ", component " + component_;
    if (!field_.empty()) message += ", field '" + field_ + "'";
    message += ": ";
    message += problem;
    message += ".";
    errors_.push_back(std::move(message));
}

namespace detail {

void AppendField(std::vector<FieldBinding>& fields, std::string_view name,
                 void* (*toDeclaring)(void*), const FieldAccess* access) {
    std::shared_ptr<const FieldAccess> owned(access);
    FieldBinding& field = fields.emplace_back();
    field.name = name;
    field.access = std::move(owned);
    field.toDeclaring = toDeclaring;
}

bool ReadRecord(const nlohmann::json& json, void* record, const std::vector<FieldBinding>& fields,
                BindContext& context) {
    if (!json.is_object()) {
        context.Fail("expects a record (a JSON object)");
        return false;
    }
    bool ok = true;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        auto it = std::find_if(fields.begin(), fields.end(),
                               [&key](const FieldBinding& f) { return f.name == key; });
        if (it == fields.end()) {
            context.Fail("has the unknown record member '" + key + "'");
            ok = false;
            continue;
        }
        ok = it->Read(record, item.value(), context) && ok;
    }
    return ok;
}

void CopyRecord(const void* from, void* to, const std::vector<FieldBinding>& fields,
                const CloneContext& context) {
    for (const auto& field : fields) field.Copy(from, to, context);
}

bool ReadNumber(const nlohmann::json& json, double& out, BindContext& context) {
    if (!json.is_number()) {
        context.Fail("expects a number");
        return false;
    }
    out = json.get<double>();
    return true;
}

bool ReadFloats(const nlohmann::json& json, float* out, int count, BindContext& context) {
    if (!json.is_array() || static_cast<int>(json.size()) != count) {
        context.Fail("expects a list of " + std::to_string(count) + " numbers");
        return false;
    }
    // Read whole before writing, so a bad member leaves every one unchanged.
    std::vector<float> values;
    for (const auto& item : json) {
        if (!item.is_number()) {
            context.Fail("expects a list of " + std::to_string(count) + " numbers");
            return false;
        }
        const auto value = NumberAs<float>(item.get<double>());
        if (!value) {
            context.Fail(NumberProblem<float>(item.get<double>()));
            return false;
        }
        values.push_back(*value);
    }
    std::copy(values.begin(), values.end(), out);
    return true;
}

std::shared_ptr<SceneObject> ReadObjectReference(const nlohmann::json& json, BindContext& context,
                                                 bool& isNull, int& index) {
    isNull = json.is_null();
    if (isNull) return nullptr;
    const auto ref = json.find("ref");
    if (ref == json.end() || !ref->is_string()) {
        context.Fail(R"(expects a reference such as {"ref": "path/to/object"} or null)");
        return nullptr;
    }
    index = 0;
    if (const auto at = json.find("index"); at != json.end()) {
        if (!at->is_number_integer() || at->get<int>() < 0) {
            context.Fail("has a reference index that is not a whole number of at least 0");
            return nullptr;
        }
        index = at->get<int>();
    }
    const auto& path = ref->get_ref<const std::string&>();
    auto object = context.Resolve(path);
    if (!object) context.Fail("refers to '" + path + "', which is not in the asset");
    return object;
}

std::vector<std::shared_ptr<Component>> ComponentsOf(const std::shared_ptr<SceneObject>& object) {
    return object->CollectComponents([](const Component*) { return true; });
}

std::shared_ptr<Component> PickComponent(const nlohmann::json& json, BindContext& context,
                                         const std::shared_ptr<SceneObject>& object, int index,
                                         bool (*matches)(const Component&)) {
    int seen = 0;
    for (const auto& component : ComponentsOf(object)) {
        if (component && matches(*component) && seen++ == index) return component;
    }
    context.Fail("refers to '" + json.value("ref", std::string()) +
                 "', which has no matching component");
    return nullptr;
}

} // namespace detail

bool FieldCodec<bool>::Read(const nlohmann::json& json, bool& out, BindContext& context) {
    if (!json.is_boolean()) {
        context.Fail("expects true or false");
        return false;
    }
    out = json.get<bool>();
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& out,
                                   BindContext& context) {
    if (!json.is_string()) {
        context.Fail("expects a text");
        return false;
    }
    out = json.get<std::string>();
    return true;
}

bool FieldCodec<Vector3>::Read(const nlohmann::json& json, Vector3& out, BindContext& context) {
    if (json.is_array() && json.size() == 2) {
        float values[2];
        if (!detail::ReadFloats(json, values, 2, context)) return false;
        out = {values[0], values[1], 0.f};
        return true;
    }
    float values[3];
    if (!detail::ReadFloats(json, values, 3, context)) return false;
    out = {values[0], values[1], values[2]};
    return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& json, Color& out, BindContext& context) {
    if (json.is_array() && json.size() == 3) {
        float values[3];
        if (!detail::ReadFloats(json, values, 3, context)) return false;
        out = {values[0], values[1], values[2], 1.f};
        return true;
    }
    float values[4];
    if (!detail::ReadFloats(json, values, 4, context)) return false;
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

} // namespace engine

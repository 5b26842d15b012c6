#include "engine/assets/PersistentListener.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace engine {

bool FieldCodec<PersistentListener>::Read(const nlohmann::json& json, PersistentListener& out,
                                          BindContext& context) {
    if (!json.is_object() || !json.contains("component") || !json["component"].is_string() ||
        !json.contains("operation") || !json["operation"].is_string()) {
        context.Fail(R"(expects a call such as {"ref": "path/to/object", "component": "Type", )"
                     R"("operation": "Name"})");
        return false;
    }
    bool isNull = false;
    int index = 0;
    auto object = detail::ReadObjectReference(json, context, isNull, index);
    if (isNull || !object) {
        if (isNull) context.Fail("expects a call, not null");
        return false;
    }
    const auto path = json["ref"].get<std::string>();
    const auto typeName = json["component"].get<std::string>();
    const auto operationName = json["operation"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        context.Fail("calls a component of type '" + typeName +
                     "', which is not a registered component type");
        return false;
    }
    const auto* operation = type->FindOperation(operationName);
    if (!operation) {
        context.Fail("calls '" + typeName + "." + operationName + "', but " + typeName +
                     " has no operation '" + operationName + "'");
        return false;
    }
    int seen = 0;
    for (const auto& component : detail::ComponentsOf(object)) {
        if (!type->Matches(*component) || seen++ != index) continue;
        out.target = Ref<Component>(component);
        out.operation = operationName;
        out.invoke = operation->invoke;
        return true;
    }
    context.Fail("calls '" + typeName + "." + operationName + "' on '" + path + "', which has " +
                 (index == 0 ? "no " + typeName
                             : "no " + typeName + " number " + std::to_string(index)));
    return false;
}

void FieldCodec<PersistentListener>::Copy(const PersistentListener& from, PersistentListener& to,
                                          const CloneContext& context) {
    FieldCodec<Ref<Component>>::Copy(from.target, to.target, context);
    to.operation = from.operation;
    to.invoke = from.invoke;
}

} // namespace engine

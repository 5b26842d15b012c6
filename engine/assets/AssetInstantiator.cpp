#include "engine/assets/AssetInstantiator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeNames.h"

#include <map>

namespace engine {

namespace {

const char* const kObjectMembers[] = {"name",     "active", "tag",        "layer",   "position",
                                      "rotation", "scale",  "components", "children"};
const char* const kComponentMembers[] = {"type", "enabled", "fields"};

template <std::size_t N> bool IsKnown(const std::string& key, const char* const (&members)[N]) {
    for (const char* member : members) {
        if (key == member) return true;
    }
    return false;
}

struct PendingComponent {
    std::shared_ptr<Component> component;
    const ComponentType* type;
    const nlohmann::json* fields;
    std::string objectPath;
};

class TreeBuilder {
public:
    TreeBuilder(const std::string& assetName)
        : context_(assetName, [this](std::string_view path) { return Lookup(path); }) {}

    std::shared_ptr<SceneObject> BuildObject(const nlohmann::json& json, const std::string& path,
                                             const Ref<Transform>& parent, bool isRoot) {
        context_.Enter(path, "", "");
        if (!json.is_object()) {
            context_.Fail("is not a JSON object");
            return nullptr;
        }
        for (const auto& [key, value] : json.items()) {
            if (!IsKnown(key, kObjectMembers))
                context_.Fail("has the unknown member '" + key + "'");
        }
        std::string name = "Object";
        if (json.contains("name")) FieldCodec<std::string>::Read(json["name"], name, context_);
        bool active = true;
        if (json.contains("active")) FieldCodec<bool>::Read(json["active"], active, context_);

        auto object = SceneObject::Create(name, parent).Shared();
        if (isRoot) {
            rootActive_ = active;
            object->SetActive(false);
        } else {
            object->SetActive(active);
        }
        paths_.emplace(path, object);
        ReadPlacement(json, *object);

        if (json.contains("components")) {
            const auto& components = json["components"];
            if (!components.is_array()) {
                context_.Fail("has 'components' that is not a list");
            } else {
                for (const auto& entry : components) AddComponent(entry, *object, path);
            }
        }
        if (json.contains("children")) {
            const auto& children = json["children"];
            if (!children.is_array()) {
                context_.Fail("has 'children' that is not a list");
            } else {
                for (const auto& child : children) {
                    std::string childName =
                        child.is_object() && child.contains("name") && child["name"].is_string()
                            ? child["name"].get<std::string>()
                            : "Object";
                    std::string childPath = path;
                    if (!childPath.empty()) childPath += '/';
                    childPath += childName;
                    BuildObject(child, childPath, object->GetTransform(), false);
                }
            }
        }
        return object;
    }

    void BindFields(std::vector<std::string>& unbound) {
        for (const auto& pending : pending_) {
            std::map<std::string, bool> bound;
            if (pending.fields) {
                if (!pending.fields->is_object()) {
                    context_.Enter(pending.objectPath, pending.type->Name(), "");
                    context_.Fail("has 'fields' that is not a JSON object");
                    continue;
                }
                for (const auto& [key, value] : pending.fields->items()) {
                    context_.Enter(pending.objectPath, pending.type->Name(), key);
                    const auto* field = pending.type->FindField(key);
                    if (!field) {
                        context_.Fail("is not a field of " + pending.type->Name());
                        continue;
                    }
                    field->Read(*pending.component, value, context_);
                    bound[key] = true;
                }
            }
            for (const auto& field : pending.type->Fields()) {
                if (!bound.count(field.name)) {
                    unbound.push_back(
                        (pending.objectPath.empty() ? std::string("(root)") : pending.objectPath) +
                        ": " + pending.type->Name() + "." + field.name);
                }
            }
        }
    }

    bool RootActive() const { return rootActive_; }
    const std::vector<std::string>& Errors() const { return context_.Errors(); }

private:
    std::shared_ptr<SceneObject> Lookup(std::string_view path) const {
        if (path == ".") path = "";
        auto it = paths_.find(std::string(path));
        return it == paths_.end() ? nullptr : it->second;
    }

    void ReadPlacement(const nlohmann::json& json, SceneObject& object) {
        auto transform = object.GetTransform();
        Vector3 value;
        if (json.contains("position") &&
            FieldCodec<Vector3>::Read(json["position"], value, context_)) {
            transform->SetLocalPosition(value);
        }
        if (json.contains("rotation") &&
            FieldCodec<Vector3>::Read(json["rotation"], value, context_)) {
            transform->SetLocalEulerAngles(value);
        }
        if (json.contains("scale") && FieldCodec<Vector3>::Read(json["scale"], value, context_)) {
            transform->SetLocalScale(value);
        }
        if (json.contains("tag")) {
            std::string tag;
            if (FieldCodec<std::string>::Read(json["tag"], tag, context_)) object.SetTag(tag);
        }
        if (json.contains("layer")) {
            int layer = 0;
            if (FieldCodec<int>::Read(json["layer"], layer, context_)) object.SetLayer(layer);
        }
    }

    void AddComponent(const nlohmann::json& entry, SceneObject& object, const std::string& path) {
        context_.Enter(path, "", "");
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            context_.Fail("has a component without a 'type' text");
            return;
        }
        auto typeName = entry["type"].get<std::string>();
        context_.Enter(path, typeName, "");
        for (const auto& [key, value] : entry.items()) {
            if (!IsKnown(key, kComponentMembers))
                context_.Fail("has the unknown member '" + key + "'");
        }
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) {
            context_.Fail("is not a registered component type");
            return;
        }
        auto component = type->Create();
        bool enabled = true;
        if (entry.contains("enabled")) FieldCodec<bool>::Read(entry["enabled"], enabled, context_);
        object.Attach(component);
        component->SetEnabled(enabled);
        pending_.push_back(
            {component, type, entry.contains("fields") ? &entry["fields"] : nullptr, path});
    }

    BindContext context_;
    std::map<std::string, std::shared_ptr<SceneObject>> paths_;
    std::vector<PendingComponent> pending_;
    bool rootActive_ = true;
};

} // namespace

bool InstantiateResult::Ok() const {
    return root && errors.empty();
}

InstantiateResult AssetInstantiator::Instantiate(const nlohmann::json& tree,
                                                 const std::string& assetName,
                                                 const Ref<Transform>& parent) {
    InstantiateResult result;
    TreeBuilder builder(assetName);
    auto root = builder.BuildObject(tree, "", {}, true);
    if (root) builder.BindFields(result.unboundFields);
    result.errors = builder.Errors();
    if (!result.errors.empty() || !root) {
        if (root) ObjectWorld::Current().DestroyNow(root);
        for (const auto& error : result.errors) EngineLog::Error(error);
        if (result.errors.empty()) result.errors.push_back("Asset '" + assetName + "' is empty.");
        return result;
    }
    if (parent) root->GetTransform()->SetParent(parent, false);
    root->SetActive(builder.RootActive());
    result.root = Ref<SceneObject>(root);
    return result;
}

namespace {

void CloneTree(const SceneObject& original, const Ref<Transform>& parent, bool isRoot,
               CloneContext& context,
               std::vector<std::pair<const Component*, std::shared_ptr<Component>>>& components) {
    auto copy = SceneObject::Create(original.Name(), parent).Shared();
    copy->SetActive(isRoot ? false : original.ActiveSelf());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    auto from = original.GetTransform();
    auto to = copy->GetTransform();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    context.Map(&original, copy);
    context.Map(from.Get(), to.Shared());
    for (const auto& component : original.AllComponents()) {
        if (component.Get() == from.Get()) continue;
        const ComponentType* type = ComponentRegistry::Instance().Find(typeid(*component.Get()));
        if (!type) {
            EngineLog::Error("Cannot copy the component " +
                             ReadableTypeName(typeid(*component.Get())) + " of '" +
                             original.Name() + "': its type is not registered.");
            continue;
        }
        auto made = type->Create();
        copy->Attach(made);
        made->SetEnabled(component->Enabled());
        context.Map(component.Get(), made);
        components.emplace_back(component.Get(), made);
    }
    for (const auto& child : from->Children()) CloneTree(*child, to, false, context, components);
}

} // namespace

Ref<SceneObject> Clone(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
    if (!original) {
        EngineLog::Error("Cannot copy a missing object.");
        return {};
    }
    CloneContext context;
    std::vector<std::pair<const Component*, std::shared_ptr<Component>>> components;
    CloneTree(*original, parent, true, context, components);
    for (const auto& [from, to] : components) {
        const ComponentType* type = ComponentRegistry::Instance().Find(typeid(*from));
        for (const auto& field : type->Fields()) field.Copy(*from, *to, context);
    }
    auto root = std::static_pointer_cast<SceneObject>(context.Find(original.Get()));
    root->SetActive(original->ActiveSelf());
    return Ref<SceneObject>(root);
}

} // namespace engine

#include "engine/assets/AssetInstantiator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeNames.h"

#include <array>
#include <iterator>
#include <map>
#include <vector>

namespace engine {

namespace {

enum ObjectMember {
    kName,
    kActive,
    kTag,
    kLayer,
    kPosition,
    kRotation,
    kScale,
    kComponents,
    kChildren
};
const char* const kObjectMembers[] = {"name",     "active", "tag",        "layer",   "position",
                                      "rotation", "scale",  "components", "children"};
enum ComponentMember { kType, kEnabled, kFields };
const char* const kComponentMembers[] = {"type", "enabled", "fields"};

/// The members of `entry` that `names` lists, by their place in it, found in one pass; every
/// other member is reported as unknown.
template <std::size_t N>
std::array<const nlohmann::json*, N>
FindMembers(const nlohmann::json& entry, const char* const (&names)[N], BindContext& context) {
    std::array<const nlohmann::json*, N> found{};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        std::size_t i = 0;
        while (i < N && key != names[i]) ++i;
        if (i == N) {
            context.Fail("has the unknown member '" + key + "'");
        } else {
            found[i] = &it.value();
        }
    }
    return found;
}

/// An object's path: its parent's and its name, "Object" when it has no name text.
std::string ChildPath(const std::string& parentPath, const nlohmann::json& json) {
    std::string path = parentPath;
    if (!path.empty()) path += '/';
    const auto name = json.find("name");
    path += name != json.end() && name->is_string() ? name->get_ref<const std::string&>()
                                                    : std::string("Object");
    return path;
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

    /// Builds `json` below `parent`; the root's path is empty, a child's is its parent's path
    /// and its name.
    std::shared_ptr<SceneObject> BuildObject(const nlohmann::json& json,
                                             const std::string& parentPath,
                                             const Ref<Transform>& parent, bool isRoot) {
        const std::string path = isRoot ? std::string() : ChildPath(parentPath, json);
        context_.Enter(path, "", "");
        if (!json.is_object()) {
            context_.Fail("is not a JSON object");
            return nullptr;
        }
        const auto members = FindMembers(json, kObjectMembers, context_);
        std::string name = "Object";
        if (members[kName]) FieldCodec<std::string>::Read(*members[kName], name, context_);
        bool active = true;
        if (members[kActive]) FieldCodec<bool>::Read(*members[kActive], active, context_);

        auto object = SceneObject::Create(name, parent).Shared();
        if (isRoot) {
            rootActive_ = active;
            object->SetActive(false);
        } else {
            object->SetActive(active);
        }
        paths_.emplace(path, object);
        ReadPlacement(members, *object);

        if (const auto* components = members[kComponents]) {
            if (!components->is_array()) {
                context_.Fail("has 'components' that is not a list");
            } else {
                for (const auto& entry : *components) AddComponent(entry, *object, path);
            }
        }
        if (const auto* children = members[kChildren]) {
            if (!children->is_array()) {
                context_.Fail("has 'children' that is not a list");
            } else {
                for (const auto& child : *children)
                    BuildObject(child, path, object->GetTransform(), false);
            }
        }
        return object;
    }

    void BindFields(std::vector<std::string>& unbound) {
        for (const auto& pending : pending_) {
            const auto& fields = pending.type->Fields();
            std::vector<bool> bound(fields.size());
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
                    bound[static_cast<std::size_t>(field - fields.data())] = true;
                }
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (!bound[i]) {
                    unbound.push_back(
                        (pending.objectPath.empty() ? std::string("(root)") : pending.objectPath) +
                        ": " + pending.type->Name() + "." + fields[i].name);
                }
            }
        }
    }

    bool RootActive() const { return rootActive_; }
    const std::vector<std::string>& Errors() const { return context_.Errors(); }

private:
    std::shared_ptr<SceneObject> Lookup(std::string_view path) const {
        if (path == ".") path = "";
        auto it = paths_.find(path);
        return it == paths_.end() ? nullptr : it->second;
    }

    void ReadPlacement(const std::array<const nlohmann::json*, std::size(kObjectMembers)>& members,
                       SceneObject& object) {
        auto transform = object.GetTransform();
        Vector3 value;
        if (members[kPosition] && FieldCodec<Vector3>::Read(*members[kPosition], value, context_))
            transform->SetLocalPosition(value);
        if (members[kRotation] && FieldCodec<Vector3>::Read(*members[kRotation], value, context_))
            transform->SetLocalEulerAngles(value);
        if (members[kScale] && FieldCodec<Vector3>::Read(*members[kScale], value, context_))
            transform->SetLocalScale(value);
        if (members[kTag]) {
            std::string tag;
            if (FieldCodec<std::string>::Read(*members[kTag], tag, context_)) object.SetTag(tag);
        }
        if (members[kLayer]) {
            int layer = 0;
            if (FieldCodec<int>::Read(*members[kLayer], layer, context_)) object.SetLayer(layer);
        }
    }

    void AddComponent(const nlohmann::json& entry, SceneObject& object, const std::string& path) {
        context_.Enter(path, "", "");
        const auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            context_.Fail("has a component without a 'type' text");
            return;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        context_.Enter(path, typeName, "");
        const auto members = FindMembers(entry, kComponentMembers, context_);
        const ComponentType* registered = ComponentRegistry::Instance().Find(typeName);
        if (!registered) {
            context_.Fail("is not a registered component type");
            return;
        }
        auto component = registered->Create();
        bool enabled = true;
        if (members[kEnabled]) FieldCodec<bool>::Read(*members[kEnabled], enabled, context_);
        object.Attach(component);
        component->SetEnabled(enabled);
        pending_.push_back({component, registered, members[kFields], path});
    }

    BindContext context_;
    std::map<std::string, std::shared_ptr<SceneObject>, std::less<>> paths_;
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

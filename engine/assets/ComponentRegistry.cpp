#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

const std::vector<ComponentType::Field>& ComponentType::Fields() const {
    if (!described_) {
        fields_ = describe_();
        described_ = true;
    }
    return fields_;
}

const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
    const auto& fields = Fields();
    auto it = std::find_if(fields.begin(), fields.end(),
                           [name](const Field& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

const std::vector<ComponentType::Operation>& ComponentType::Operations() const {
    if (!operationsDescribed_) {
        operations_ = describeOperations_();
        operationsDescribed_ = true;
    }
    return operations_;
}

const ComponentType::Operation* ComponentType::FindOperation(std::string_view name) const {
    const auto& operations = Operations();
    auto it = std::find_if(operations.begin(), operations.end(),
                           [name](const Operation& o) { return o.name == name; });
    return it == operations.end() ? nullptr : &*it;
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Never destroyed: the types stay registered for the whole process, and tearing down a
    // thousand of them would only delay its exit.
    static ComponentRegistry& registry = *new ComponentRegistry;
    return registry;
}

bool ComponentRegistry::Add(std::string name, const std::type_info& type,
                            std::shared_ptr<Component> (*factory)(),
                            std::vector<ComponentType::Field> (*describe)(),
                            std::vector<ComponentType::Operation> (*describeOperations)(),
                            bool (*matches)(const Component&)) {
    if (const ComponentType* existing = Find(name)) {
        if (existing->type_ == std::type_index(type)) return true;
        std::fprintf(stderr, "Component type name '%s' is registered twice.\n", name.c_str());
        std::abort();
    }
    auto added = std::make_unique<ComponentType>();
    added->name_ = std::move(name);
    added->type_ = type;
    added->factory_ = factory;
    added->describe_ = describe;
    added->describeOperations_ = describeOperations;
    added->matches_ = matches;
    types_.push_back(std::move(added));
    const ComponentType* registered = types_.back().get();
    byName_.emplace(registered->name_, registered);
    // A type registered under a second name is found by its first.
    byType_.try_emplace(registered->type_, registered);
    return true;
}

std::vector<ComponentType::Field>
ComponentRegistry::OnOwner(const std::vector<FieldBinding>& fields, void* (*toOwner)(Component*)) {
    std::vector<ComponentType::Field> result;
    result.reserve(fields.size());
    for (const auto& field : fields) {
        ComponentType::Field described{field};
        described.toOwner = toOwner;
        result.push_back(std::move(described));
    }
    return result;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& type : types_) names.push_back(type->name_);
    return names;
}

} // namespace engine

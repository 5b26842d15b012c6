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

bool ComponentRegistry::Add(ComponentType type) {
    if (const ComponentType* existing = Find(type.name_)) {
        if (existing->type_ == type.type_) return true;
        std::fprintf(stderr, "Component type name '%s' is registered twice.\n", type.name_.c_str());
        std::abort();
    }
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* added = types_.back().get();
    byName_.emplace(added->name_, added);
    // A type registered under a second name is found by its first.
    byType_.try_emplace(added->type_, added);
    return true;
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

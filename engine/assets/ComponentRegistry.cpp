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
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(ComponentType type) {
    if (const ComponentType* existing = Find(type.name_)) {
        if (existing->type_ == type.type_) return true;
        std::fprintf(stderr, "Component type name '%s' is registered twice.\n", type.name_.c_str());
        std::abort();
    }
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->name_ == name) return type.get();
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
    std::type_index index(type);
    for (const auto& candidate : types_) {
        if (candidate->type_ == index) return candidate.get();
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& type : types_) names.push_back(type->name_);
    return names;
}

} // namespace engine

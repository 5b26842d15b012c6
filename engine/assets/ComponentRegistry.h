#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// One registered component type: its name, a factory and its serialized fields.
class ComponentType {
public:
    /// A field on a component of this type.
    struct Field : FieldBinding {
        void* (*toOwner)(Component*) = nullptr;

        bool Read(Component& component, const nlohmann::json& json, BindContext& context) const {
            return FieldBinding::Read(toOwner(&component), json, context);
        }
        void Copy(const Component& from, Component& to, const CloneContext& context) const {
            FieldBinding::Copy(toOwner(const_cast<Component*>(&from)), toOwner(&to), context);
        }
        void Reset(Component& component) const { FieldBinding::Reset(toOwner(&component)); }
    };

    const std::string& Name() const { return name_; }
    std::shared_ptr<Component> Create() const { return factory_(); }
    /// The fields, described on first use.
    const std::vector<Field>& Fields() const;
    const Field* FindField(std::string_view name) const;

private:
    friend class ComponentRegistry;
    std::string name_;
    std::type_index type_ = typeid(void);
    // Plain function pointers: a registered type costs no callable wrappers of its own.
    std::shared_ptr<Component> (*factory_)() = nullptr;
    std::vector<Field> (*describe_)() = nullptr;
    mutable std::vector<Field> fields_;
    mutable bool described_ = false;
};

/// Component types by name, for assets and cloning. A component type takes part in assets
/// when it is registered with `QUIMBLY_REGISTER_COMPONENT(Type)` beside its definition; its
/// fields come from an optional `static void DescribeFields(FieldList<Type>&)`.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registers `T` under `name`. A second type under a taken name is a programming error: it
    /// is reported on standard error and the process stops.
    template <class T> bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType type;
        type.name_ = std::move(name);
        type.type_ = typeid(T);
        type.factory_ = &Make<T>;
        type.describe_ = &Describe<T>;
        return Add(std::move(type));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    bool Add(ComponentType type);

    template <class T> static std::shared_ptr<Component> Make() { return std::make_shared<T>(); }

    template <class T> static void* ToOwner(Component* component) {
        return static_cast<T*>(component);
    }

    template <class T> static std::vector<ComponentType::Field> Describe() {
        std::vector<ComponentType::Field> result;
        if constexpr (detail::IsRecord<T>::value) {
            FieldList<T> list;
            T::DescribeFields(list);
            for (const auto& field : list.Fields()) {
                ComponentType::Field described{field};
                described.toOwner = &ToOwner<T>;
                result.push_back(std::move(described));
            }
        }
        return result;
    }

    std::vector<std::unique_ptr<ComponentType>> types_;
};

} // namespace engine

#define QUIMBLY_REGISTRY_CONCAT_INNER(a, b) a##b
#define QUIMBLY_REGISTRY_CONCAT(a, b) QUIMBLY_REGISTRY_CONCAT_INNER(a, b)

/// Registers a component type under its own name; place it beside the type's definition.
#define QUIMBLY_REGISTER_COMPONENT(Type)                                                           \
    static const bool QUIMBLY_REGISTRY_CONCAT(registered_, __COUNTER__) =                          \
        ::engine::ComponentRegistry::Instance().Register<Type>(#Type)

/// Registers a component type under a given name.
#define QUIMBLY_REGISTER_COMPONENT_AS(Type, Name)                                                  \
    static const bool QUIMBLY_REGISTRY_CONCAT(registered_, __COUNTER__) =                          \
        ::engine::ComponentRegistry::Instance().Register<Type>(Name)

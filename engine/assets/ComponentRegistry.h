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
    struct Field {
        std::string name;
        std::function<bool(Component&, const nlohmann::json&, BindContext&)> read;
        std::function<void(const Component&, Component&, const CloneContext&)> copy;
        std::function<void(Component&)> reset;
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
    std::function<std::shared_ptr<Component>()> factory_;
    std::function<std::vector<Field>()> describe_;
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
        type.factory_ = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
        type.describe_ = [] { return Describe<T>(); };
        return Add(std::move(type));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    bool Add(ComponentType type);

    template <class T> static std::vector<ComponentType::Field> Describe() {
        std::vector<ComponentType::Field> result;
        if constexpr (detail::IsRecord<T>::value) {
            FieldList<T> list;
            T::DescribeFields(list);
            for (const auto& field : list.Fields()) {
                result.push_back(ComponentType::Field{
                    field.name,
                    [read = field.read](Component& c, const nlohmann::json& j, BindContext& ctx) {
                        return read(static_cast<T&>(c), j, ctx);
                    },
                    [copy = field.copy](const Component& from, Component& to,
                                        const CloneContext& ctx) {
                        copy(static_cast<const T&>(from), static_cast<T&>(to), ctx);
                    },
                    [reset = field.reset](Component& c) { reset(static_cast<T&>(c)); }});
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
    static const bool QUIMBLY_REGISTRY_CONCAT(registered_, __LINE__) =                             \
        ::engine::ComponentRegistry::Instance().Register<Type>(#Type)

/// Registers a component type under a given name.
#define QUIMBLY_REGISTER_COMPONENT_AS(Type, Name)                                                  \
    static const bool QUIMBLY_REGISTRY_CONCAT(registered_, __LINE__) =                             \
        ::engine::ComponentRegistry::Instance().Register<Type>(Name)

#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/assets/OperationList.h"
#include "engine/object/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// One registered component type: its name, a factory, its serialized fields and the
/// operations assets may name.
class ComponentType {
public:
    /// An operation on a component of this type.
    struct Operation {
        std::string name;
        std::function<void(Component&)> invoke;
    };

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
    /// The operations, described on first use.
    const std::vector<Operation>& Operations() const;
    const Operation* FindOperation(std::string_view name) const;
    /// Whether `component` is of this type or of a type derived from it.
    bool Matches(const Component& component) const { return matches_(component); }

private:
    friend class ComponentRegistry;
    std::string name_;
    std::type_index type_ = typeid(void);
    // Plain function pointers: a registered type costs no callable wrappers of its own.
    std::shared_ptr<Component> (*factory_)() = nullptr;
    std::vector<Field> (*describe_)() = nullptr;
    std::vector<Operation> (*describeOperations_)() = nullptr;
    bool (*matches_)(const Component&) = nullptr;
    mutable std::vector<Field> fields_;
    mutable bool described_ = false;
    mutable std::vector<Operation> operations_;
    mutable bool operationsDescribed_ = false;
};

/// Component types by name, for assets and cloning. A component type takes part in assets
/// when it is registered with `QUIMBLY_REGISTER_COMPONENT(Type)` beside its definition; its
/// fields come from an optional `static void DescribeFields(FieldList<Type>&)` and its named
/// operations from an optional `static void DescribeOperations(OperationList<Type>&)`.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registers `T` under `name`. A second type under a taken name is a programming error: it
    /// is reported on standard error and the process stops.
    template <class T> bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add(std::move(name), typeid(T), &Make<T>, &Describe<T>, &DescribeOperations<T>,
                   &Matches<T>);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    // Out of line, as is the copying of a field list: every registered type calls them.
    bool Add(std::string name, const std::type_info& type, std::shared_ptr<Component> (*factory)(),
             std::vector<ComponentType::Field> (*describe)(),
             std::vector<ComponentType::Operation> (*describeOperations)(),
             bool (*matches)(const Component&));
    static std::vector<ComponentType::Field> OnOwner(const std::vector<FieldBinding>& fields,
                                                     void* (*toOwner)(Component*));

    template <class T> static std::shared_ptr<Component> Make() { return std::make_shared<T>(); }

    template <class T> static void* ToOwner(Component* component) {
        return static_cast<T*>(component);
    }

    template <class T> static std::vector<ComponentType::Field> Describe() {
        if constexpr (detail::IsRecord<T>::value) {
            FieldList<T> list;
            T::DescribeFields(list);
            return OnOwner(list.Fields(), &ToOwner<T>);
        } else {
            return {};
        }
    }

    template <class T, class = void> struct HasOperations : std::false_type {};
    template <class T>
    struct HasOperations<T, std::void_t<decltype(T::DescribeOperations(
                                std::declval<OperationList<T>&>()))>> : std::true_type {};

    template <class T> static std::vector<ComponentType::Operation> DescribeOperations() {
        std::vector<ComponentType::Operation> result;
        if constexpr (HasOperations<T>::value) {
            OperationList<T> list;
            T::DescribeOperations(list);
            for (const auto& operation : list.Operations()) {
                result.push_back({operation.name, [invoke = operation.invoke](Component& c) {
                                      invoke(static_cast<T&>(c));
                                  }});
            }
        }
        return result;
    }

    template <class T> static bool Matches(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    std::vector<std::unique_ptr<ComponentType>> types_;
    // Lookups run on every instantiation and every destroy; hundreds of level types are
    // registered, so a scan of the list would dominate them.
    std::unordered_map<std::string_view, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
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

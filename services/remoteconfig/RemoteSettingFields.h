#pragma once

#include "services/remoteconfig/RemoteSettingField.h"

#include <string>
#include <type_traits>
#include <vector>

namespace services {

/// The bound fields of a settings asset type, in the type's declaration order, static fields
/// included: C++ cannot list a type's fields, so each type that remote configuration binds
/// lists those that carry a `RemoteSettingAttribute` here, beside its `DescribeFields`.
template <class Owner> class RemoteSettingFields {
public:
    /// An instance field (members of base classes too).
    template <class Value, class Base>
    RemoteSettingFields& Add(std::string name, Value Base::*member,
                             RemoteSettingAttribute attribute) {
        static_assert(std::is_base_of_v<Base, Owner>);
        fields_.push_back(RemoteSettingField::Of<Value>(
            std::move(name), std::move(attribute), [member](void* asset) -> Value& {
                return static_cast<Owner*>(asset)->*member;
            }));
        return *this;
    }
    /// A static field: every asset of the type shares it.
    template <class Value>
    RemoteSettingFields& AddStatic(std::string name, Value* field,
                                   RemoteSettingAttribute attribute) {
        fields_.push_back(RemoteSettingField::Of<Value>(
            std::move(name), std::move(attribute), [field](void*) -> Value& { return *field; }));
        return *this;
    }

    const std::vector<RemoteSettingField>& Fields() const { return fields_; }

private:
    std::vector<RemoteSettingField> fields_;
};

} // namespace services

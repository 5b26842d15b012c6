#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// Operations of a component type that an asset may name, such as the target of a button's
/// click. Each takes no arguments; a result is dropped.
template <class Owner> class OperationList {
public:
    struct Operation {
        std::string name;
        std::function<void(Owner&)> invoke;
    };

    /// Adds an operation; members of base classes work too, so a subclass's list starts with
    /// its base's `DescribeOperations(list)`. Virtual members dispatch on the object's type.
    template <class Result, class Base>
    OperationList& Add(std::string name, Result (Base::*member)()) {
        static_assert(std::is_base_of_v<Base, Owner>);
        operations_.push_back({std::move(name), [member](Owner& owner) { (owner.*member)(); }});
        return *this;
    }
    const std::vector<Operation>& Operations() const { return operations_; }

private:
    std::vector<Operation> operations_;
};

} // namespace engine

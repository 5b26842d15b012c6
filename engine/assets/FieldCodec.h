#pragma once

#include "engine/assets/FieldAccess.h"
#include "engine/math/Color.h"
#include "engine/math/NumberAs.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Component;

/// What a field binder needs: where it is (for error messages) and how references resolve.
class BindContext {
public:
    /// Resolves a path relative to the asset's root ("" is the root) to one of its objects.
    using ObjectResolver = std::function<std::shared_ptr<SceneObject>(std::string_view path)>;

    BindContext(std::string asset, ObjectResolver resolver)
        : asset_(std::move(asset)), resolver_(std::move(resolver)) {}

    // Assigned in place: entered for every field of every component, where a copy each would
    // cost an allocation.
    void Enter(std::string_view objectPath, std::string_view component, std::string_view field) {
        objectPath_.assign(objectPath);
        component_.assign(component);
        field_.assign(field);
    }
    /// Records an error naming the asset, the object path, the component and the field.
    void Fail(std::string_view problem);
    const std::vector<std::string>& Errors() const { return errors_; }
    std::shared_ptr<SceneObject> Resolve(std::string_view path) const { return resolver_(path); }

private:
    std::string asset_;
    ObjectResolver resolver_;
    std::string objectPath_;
    std::string component_;
    std::string field_;
    std::vector<std::string> errors_;
};

/// Maps the objects and components of an original subtree to those of its clone.
class CloneContext {
public:
    void Map(const Object* original, std::shared_ptr<Object> clone) {
        clones_[original] = std::move(clone);
    }
    /// The clone of `original`, or null when it lies outside the cloned subtree.
    std::shared_ptr<Object> Find(const Object* original) const {
        auto it = clones_.find(original);
        return it == clones_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> clones_;
};

template <class Owner> class FieldList;

/// Reads a field's value from asset JSON and copies it into a clone. Specialised for the value
/// kinds assets hold; records (types with a static `DescribeFields(FieldList<T>&)`) and lists
/// of any of them work through the generic forms.
template <class T, class Enable = void> struct FieldCodec;

namespace detail {
template <class T, class = void> struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::DescribeFields(std::declval<FieldList<T>&>()))>>
    : std::true_type {};

bool ReadNumber(const nlohmann::json& json, double& out, BindContext& context);
bool ReadFloats(const nlohmann::json& json, float* out, int count, BindContext& context);
std::shared_ptr<SceneObject> ReadObjectReference(const nlohmann::json& json, BindContext& context,
                                                 bool& isNull, int& index);
std::vector<std::shared_ptr<Component>> ComponentsOf(const std::shared_ptr<SceneObject>& object);
/// The `index`-th component on `object` that `matches` accepts; when there is none, records an
/// error naming the reference in `json` and gives null. Out of line: every reference type
/// a field holds would otherwise carry its own copy.
std::shared_ptr<Component> PickComponent(const nlohmann::json& json, BindContext& context,
                                         const std::shared_ptr<SceneObject>& object, int index,
                                         bool (*matches)(const Component&));

/// Why `value` does not fit a field of type `T`.
template <class T> std::string NumberProblem(double value) {
    if constexpr (std::is_integral_v<T>) {
        if (std::isfinite(value) && std::trunc(value) != value) return "expects a whole number";
        return "expects a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
               " to " + std::to_string(std::numeric_limits<T>::max());
    } else {
        return "expects a finite number within the range of the field";
    }
}
} // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    /// A number that `T` holds as it is; a fraction for an integer, or a value out of range,
    /// fails and leaves `out` unchanged.
    static bool Read(const nlohmann::json& json, T& out, BindContext& context) {
        double value = 0;
        if (!detail::ReadNumber(json, value, context)) return false;
        const auto number = NumberAs<T>(value);
        if (!number) {
            context.Fail(detail::NumberProblem<T>(value));
            return false;
        }
        out = *number;
        return true;
    }
    static void Copy(const T& from, T& to, const CloneContext&) { to = from; }
};

/// An enumeration reads as a whole number that its underlying type holds.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& json, T& out, BindContext& context) {
        using Underlying = std::underlying_type_t<T>;
        Underlying number{};
        if (!FieldCodec<Underlying>::Read(json, number, context)) return false;
        out = static_cast<T>(number);
        return true;
    }
    static void Copy(const T& from, T& to, const CloneContext&) { to = from; }
};

template <> struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& json, bool& out, BindContext& context);
    static void Copy(const bool& from, bool& to, const CloneContext&) { to = from; }
};

template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& json, std::string& out, BindContext& context);
    static void Copy(const std::string& from, std::string& to, const CloneContext&) { to = from; }
};

template <> struct FieldCodec<Vector2> {
    static bool Read(const nlohmann::json& json, Vector2& out, BindContext& context) {
        return detail::ReadFloats(json, &out.x, 2, context);
    }
    static void Copy(const Vector2& from, Vector2& to, const CloneContext&) { to = from; }
};

template <> struct FieldCodec<Vector3> {
    /// Two or three numbers; z defaults to 0.
    static bool Read(const nlohmann::json& json, Vector3& out, BindContext& context);
    static void Copy(const Vector3& from, Vector3& to, const CloneContext&) { to = from; }
};

template <> struct FieldCodec<Color> {
    /// [r, g, b] or [r, g, b, a], each 0..1.
    static bool Read(const nlohmann::json& json, Color& out, BindContext& context);
    static void Copy(const Color& from, Color& to, const CloneContext&) { to = from; }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& json, std::vector<T>& out, BindContext& context) {
        if (!json.is_array()) {
            context.Fail("expects a list");
            return false;
        }
        std::vector<T> values(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            ok = FieldCodec<T>::Read(json[i], values[i], context) && ok;
        }
        if (ok) out = std::move(values);
        return ok;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneContext& context) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], context);
    }
};

/// A table keyed by text: a JSON object whose members are the entries.
template <class V, class Compare, class Allocator>
struct FieldCodec<std::map<std::string, V, Compare, Allocator>> {
    using Map = std::map<std::string, V, Compare, Allocator>;
    static bool Read(const nlohmann::json& json, Map& out, BindContext& context) {
        if (!json.is_object()) {
            context.Fail("expects a table (a JSON object)");
            return false;
        }
        Map values;
        bool ok = true;
        for (const auto& item : json.items()) {
            ok = FieldCodec<V>::Read(item.value(), values[item.key()], context) && ok;
        }
        if (ok) out = std::move(values);
        return ok;
    }
    static void Copy(const Map& from, Map& to, const CloneContext& context) {
        to.clear();
        for (const auto& [key, value] : from) FieldCodec<V>::Copy(value, to[key], context);
    }
};

/// A value that may be missing: null, or the value's own form.
template <class T> struct FieldCodec<std::optional<T>> {
    static bool Read(const nlohmann::json& json, std::optional<T>& out, BindContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!FieldCodec<T>::Read(json, value, context)) return false;
        out = std::move(value);
        return true;
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to,
                     const CloneContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        if (!to) to.emplace();
        FieldCodec<T>::Copy(*from, *to, context);
    }
};

/// A reference field: `{"ref": "path/to/object"}` (with `"index": n` to pick the n-th component
/// of the field's type on that object), or null.
template <class T> struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& json, Ref<T>& out, BindContext& context) {
        bool isNull = false;
        int index = 0;
        auto object = detail::ReadObjectReference(json, context, isNull, index);
        if (isNull) {
            out = {};
            return true;
        }
        if (!object) return false;
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = Ref<SceneObject>(object);
            return true;
        } else {
            auto component =
                detail::PickComponent(json, context, object, index, [](const Component& c) {
                    return dynamic_cast<const T*>(&c) != nullptr;
                });
            if (!component) return false;
            out = Ref<T>(std::dynamic_pointer_cast<T>(component));
            return true;
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& context) {
        auto clone = context.Find(from.Get());
        to = clone ? Ref<T>(std::dynamic_pointer_cast<T>(clone)) : from;
    }
};

/// One field, its code kept apart from the class that lists it: the access to the member works
/// on the class that declares it, and `toDeclaring` reaches that class from the lister. Every
/// subclass that lists a base's members shares the base's code, paying one small cast per base.
struct FieldBinding {
    std::string name;
    std::shared_ptr<const FieldAccess> access;
    void* (*toDeclaring)(void* lister) = nullptr;

    /// On an object of the class that lists the field.
    bool Read(void* lister, const nlohmann::json& json, BindContext& context) const {
        return access->Read(toDeclaring(lister), json, context);
    }
    void Copy(const void* from, void* to, const CloneContext& context) const {
        access->Copy(toDeclaring(const_cast<void*>(from)), toDeclaring(to), context);
    }
    void Reset(void* lister) const { access->Reset(toDeclaring(lister)); }
};

namespace detail {
/// `member` of `Base`: made once per member type and declaring class.
template <class Base, class Value> class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(Value Base::*member) : member_(member) {}

    bool Read(void* declaring, const nlohmann::json& json, BindContext& context) const override {
        return FieldCodec<Value>::Read(json, static_cast<Base*>(declaring)->*member_, context);
    }
    void Copy(const void* from, void* to, const CloneContext& context) const override {
        FieldCodec<Value>::Copy(static_cast<const Base*>(from)->*member_,
                                static_cast<Base*>(to)->*member_, context);
    }
    void Reset(void* declaring) const override {
        if constexpr (std::is_default_constructible_v<Value> && std::is_move_assignable_v<Value>) {
            static_cast<Base*>(declaring)->*member_ = Value{};
        }
    }

private:
    Value Base::*member_;
};

/// Appends a field and takes ownership of `access`. Out of line: every listing class calls it
/// for every field it lists, its bases' included. A plain pointer, as a smart pointer to each
/// member's own access class would cost the compiler more than the access class itself.
void AppendField(std::vector<FieldBinding>& fields, std::string_view name,
                 void* (*toDeclaring)(void*), const FieldAccess* access);

/// A record's members from a JSON object, onto `record` of the class that lists `fields`; an
/// unknown member fails. Out of line, as is the copy: every record type would repeat them.
bool ReadRecord(const nlohmann::json& json, void* record, const std::vector<FieldBinding>& fields,
                BindContext& context);
void CopyRecord(const void* from, void* to, const std::vector<FieldBinding>& fields,
                const CloneContext& context);

template <class Derived, class Base> void* Upcast(void* derived) {
    return static_cast<Base*>(static_cast<Derived*>(derived));
}
} // namespace detail

/// Fields of a component or record type, for binding from assets and cloning.
template <class Owner> class FieldList {
public:
    /// A field on objects of `Owner`.
    using Field = FieldBinding;

    /// Adds a field; members of base classes work too, so a subclass's list starts with its
    /// base's `DescribeFields(list)`.
    template <class Value, class Base> FieldList& Add(std::string_view name, Value Base::*member) {
        static_assert(std::is_base_of_v<Base, Owner>);
        detail::AppendField(fields_, name, &detail::Upcast<Owner, Base>,
                            new detail::MemberAccess<Base, Value>(member));
        return *this;
    }
    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

/// Records: JSON objects whose members are the record's fields.
template <class T> struct FieldCodec<T, std::enable_if_t<detail::IsRecord<T>::value>> {
    static const FieldList<T>& List() {
        static const FieldList<T> list = [] {
            FieldList<T> fields;
            T::DescribeFields(fields);
            return fields;
        }();
        return list;
    }
    static bool Read(const nlohmann::json& json, T& out, BindContext& context) {
        return detail::ReadRecord(json, &out, List().Fields(), context);
    }
    static void Copy(const T& from, T& to, const CloneContext& context) {
        detail::CopyRecord(&from, &to, List().Fields(), context);
    }
};

} // namespace engine

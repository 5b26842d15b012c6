#pragma once

#include "engine/text/DateTime.h"
#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraRecordType.h"
#include "framework/vaultra/VaultraValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

/// Converts between a C++ type and stored values. Specialised for bool, std::int32_t,
/// std::uint64_t, double, engine::DateTime, std::string, VaultraValue (any value),
/// VaultraDictionary, std::vector<T>, std::map<std::string, T>, std::optional<T> (null as
/// nullopt) and records: types with a static `DescribeRecord(VaultraRecordFields<T>&)`.
///
/// `Type()` is the stored type, `ToValue` makes a value, and `FromValue` reads one back, raising
/// InvalidCastError when the value is of another type. Casts are exact, as the stored type is: a
/// List<Object> is not a list of Int32. A stored null reads as the default of a text, list,
/// dictionary or record type (ask for std::optional<T> to tell null apart) and fails for the
/// primitive types.
template <class T, class Enable = void> struct VaultraCodec;

template <class Owner> class VaultraRecordFields;

namespace detail {

template <class T, class = void> struct IsVaultraRecord : std::false_type {};
template <class T>
struct IsVaultraRecord<
    T, std::void_t<decltype(T::DescribeRecord(std::declval<VaultraRecordFields<T>&>()))>>
    : std::true_type {};

/// Null reads as the default of the non-primitive types.
template <class T, class Read> T FromNullable(const VaultraValue& value, Read read) {
    return value.IsNull() ? T{} : read(value);
}

template <class T, VaultraType (*MakeType)(), VaultraValue (*Make)(T), auto Read>
struct PrimitiveCodec {
    static VaultraType Type() { return MakeType(); }
    static VaultraValue ToValue(const T& value) { return Make(value); }
    static T FromValue(const VaultraValue& value) { return (value.*Read)(); }
};

} // namespace detail

template <>
struct VaultraCodec<bool>
    : detail::PrimitiveCodec<bool, &VaultraType::Boolean, &VaultraValue::Boolean,
                             &VaultraValue::AsBoolean> {};
template <>
struct VaultraCodec<std::int32_t>
    : detail::PrimitiveCodec<std::int32_t, &VaultraType::Int32, &VaultraValue::Int32,
                             &VaultraValue::AsInt32> {};
template <>
struct VaultraCodec<std::uint64_t>
    : detail::PrimitiveCodec<std::uint64_t, &VaultraType::UInt64, &VaultraValue::UInt64,
                             &VaultraValue::AsUInt64> {};
template <>
struct VaultraCodec<double>
    : detail::PrimitiveCodec<double, &VaultraType::Double, &VaultraValue::Double,
                             &VaultraValue::AsDouble> {};
template <>
struct VaultraCodec<engine::DateTime>
    : detail::PrimitiveCodec<engine::DateTime, &VaultraType::DateTime, &VaultraValue::DateTime,
                             &VaultraValue::AsDateTime> {};

template <> struct VaultraCodec<std::string> {
    static VaultraType Type() { return VaultraType::String(); }
    static VaultraValue ToValue(const std::string& value) { return VaultraValue::String(value); }
    static std::string FromValue(const VaultraValue& value) {
        return detail::FromNullable<std::string>(value, [](const auto& v) { return v.AsString(); });
    }
};

/// Any value, as stored: the Object type.
template <> struct VaultraCodec<VaultraValue> {
    static VaultraType Type() { return VaultraType::Object(); }
    static VaultraValue ToValue(const VaultraValue& value) { return value; }
    static VaultraValue FromValue(const VaultraValue& value) { return value; }
};

/// A dictionary of any value type, as stored (the stores' root).
template <> struct VaultraCodec<VaultraDictionary> {
    static VaultraValue ToValue(const VaultraDictionary& value) {
        return VaultraValue::Dictionary(value);
    }
    static VaultraDictionary FromValue(const VaultraValue& value) {
        return detail::FromNullable<VaultraDictionary>(
            value, [](const auto& v) { return v.AsDictionary(); });
    }
};

template <class T> struct VaultraCodec<std::vector<T>> {
    static VaultraType Type() { return VaultraType::ListOf(VaultraCodec<T>::Type()); }
    static VaultraValue ToValue(const std::vector<T>& list) {
        VaultraList stored{VaultraCodec<T>::Type(), {}};
        stored.items.reserve(list.size());
        for (const auto& item : list) stored.items.push_back(VaultraCodec<T>::ToValue(item));
        return VaultraValue::List(std::move(stored));
    }
    static std::vector<T> FromValue(const VaultraValue& value) {
        return detail::FromNullable<std::vector<T>>(value, [](const VaultraValue& v) {
            if (!Type().Admits(v)) ThrowInvalidCast(v, Type().Name());
            std::vector<T> list;
            list.reserve(v.AsList().items.size());
            for (const auto& item : v.AsList().items)
                list.push_back(VaultraCodec<T>::FromValue(item));
            return list;
        });
    }
};

template <class T> struct VaultraCodec<std::map<std::string, T>> {
    static VaultraType Type() { return VaultraType::DictionaryOf(VaultraCodec<T>::Type()); }
    static VaultraValue ToValue(const std::map<std::string, T>& map) {
        VaultraDictionary stored{VaultraCodec<T>::Type(), {}};
        for (const auto& [key, item] : map)
            stored.entries.emplace_hint(stored.entries.end(), key, VaultraCodec<T>::ToValue(item));
        return VaultraValue::Dictionary(std::move(stored));
    }
    static std::map<std::string, T> FromValue(const VaultraValue& value) {
        return detail::FromNullable<std::map<std::string, T>>(value, [](const VaultraValue& v) {
            if (!Type().Admits(v)) ThrowInvalidCast(v, Type().Name());
            std::map<std::string, T> map;
            for (const auto& [key, item] : v.AsDictionary().entries)
                map.emplace_hint(map.end(), key, VaultraCodec<T>::FromValue(item));
            return map;
        });
    }
};

/// Null as nullopt; only for the types that can be null (not the primitives).
template <class T> struct VaultraCodec<std::optional<T>> {
    static VaultraType Type() {
        static_assert(!std::is_arithmetic_v<T> && !std::is_same_v<T, engine::DateTime>,
                      "a primitive slot cannot hold null");
        return VaultraCodec<T>::Type();
    }
    static VaultraValue ToValue(const std::optional<T>& value) {
        return value ? VaultraCodec<T>::ToValue(*value) : VaultraValue();
    }
    static std::optional<T> FromValue(const VaultraValue& value) {
        if (value.IsNull()) return std::nullopt;
        return VaultraCodec<T>::FromValue(value);
    }
};

/// The description a record type gives of itself in `DescribeRecord`:
///
///     static void DescribeRecord(framework::VaultraRecordFields<InventoryEntry>& record) {
///         record.Name("Quimbly.Framework.InventoryEntry")
///             .Add("itemId", &InventoryEntry::itemId)
///             .Add("quantity", &InventoryEntry::quantity);
///     }
///
/// The record type must be default-constructible; its members' types need a VaultraCodec.
template <class Owner> class VaultraRecordFields {
public:
    /// The full type name and the library name the stream records; they never change once a
    /// store holds the record.
    VaultraRecordFields&
    Name(std::string typeName,
         std::string libraryName = std::string(VaultraRecordType::kFrameworkLibrary)) {
        typeName_ = std::move(typeName);
        libraryName_ = std::move(libraryName);
        return *this;
    }

    /// Adds a member; members of base classes work too.
    template <class Value, class Base>
    VaultraRecordFields& Add(std::string name, Value Base::*member) {
        static_assert(std::is_base_of_v<Base, Owner>);
        members_.push_back({std::move(name), VaultraCodec<Value>::Type()});
        write_.push_back(
            [member](const Owner& owner) { return VaultraCodec<Value>::ToValue(owner.*member); });
        read_.push_back([member](const VaultraValue& value, Owner& owner) {
            owner.*member = VaultraCodec<Value>::FromValue(value);
        });
        return *this;
    }

private:
    friend struct VaultraCodec<Owner>;

    std::string typeName_;
    std::string libraryName_;
    std::vector<VaultraMember> members_;
    std::vector<std::function<VaultraValue(const Owner&)>> write_;
    std::vector<std::function<void(const VaultraValue&, Owner&)>> read_;
};

template <class T> struct VaultraCodec<T, std::enable_if_t<detail::IsVaultraRecord<T>::value>> {
    /// Registers the record type (and the record types of its members) on the first call.
    static const VaultraRecordType& RecordType() { return Binding().type; }
    static VaultraType Type() { return VaultraType::RecordOf(RecordType()); }

    static VaultraValue ToValue(const T& record) {
        const auto& binding = Binding();
        VaultraRecord stored{&binding.type, {}};
        stored.fields.reserve(binding.fields.write_.size());
        for (const auto& write : binding.fields.write_) stored.fields.push_back(write(record));
        return VaultraValue::Record(std::move(stored));
    }
    static T FromValue(const VaultraValue& value) {
        return detail::FromNullable<T>(value, [](const VaultraValue& v) {
            const auto& binding = Binding();
            if (!Type().Admits(v) || v.AsRecord().fields.size() != binding.fields.read_.size())
                ThrowInvalidCast(v, Type().Name());
            T record{};
            for (std::size_t i = 0; i < binding.fields.read_.size(); ++i)
                binding.fields.read_[i](v.AsRecord().fields[i], record);
            return record;
        });
    }

private:
    struct Bound {
        VaultraRecordFields<T> fields;
        const VaultraRecordType& type;
    };
    static const Bound& Binding() {
        static const Bound bound = [] {
            VaultraRecordFields<T> fields;
            T::DescribeRecord(fields);
            const auto& type = VaultraRecordType::Register(
                VaultraRecordType(fields.typeName_, fields.libraryName_, fields.members_));
            return Bound{std::move(fields), type};
        }();
        return bound;
    }
};

} // namespace framework

/// Makes a record type known to the readers from the start of the process, so a store that holds
/// it opens before any code has asked for it. Place it after the record's definition, in the
/// record's namespace, with the record's unqualified name.
#define QUIMBLY_VAULTRA_RECORD(Type)                                                               \
    inline const bool quimblyVaultraRecord_##Type =                                                \
        (::framework::VaultraCodec<Type>::RecordType(), true)

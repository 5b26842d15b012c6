#pragma once

#include "framework/vaultra/VaultraValue.h"

#include <cstdint>
#include <string>
#include <variant>

namespace services {

/// The type of a remote-bound field, as the providers' typed reads ask for it.
enum class RemoteValueType {
    Boolean,
    Int32,
    Int64,
    Single,
    Double,
    Text,
    Enumeration,
    /// Any other type; only `JSON` fields have one, and they travel as text.
    Other,
};

/// An enumeration member carried as its number.
struct RemoteEnumValue {
    std::int64_t number = 0;
    bool operator==(const RemoteEnumValue&) const = default;
};

/// A value of a remote-bound field, a cache entry or a provider answer, with its type: null, a
/// boolean, a 32- or 64-bit integer, a single or double, a text or an enumeration member.
class RemoteValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, RemoteEnumValue>;

    RemoteValue() = default;
    RemoteValue(bool value) : storage_(value) {}
    RemoteValue(std::int32_t value) : storage_(value) {}
    RemoteValue(std::int64_t value) : storage_(value) {}
    RemoteValue(float value) : storage_(value) {}
    RemoteValue(double value) : storage_(value) {}
    RemoteValue(std::string value) : storage_(std::move(value)) {}
    RemoteValue(const char* value) : storage_(std::string(value)) {}
    RemoteValue(RemoteEnumValue value) : storage_(value) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    template <class T> bool Is() const { return std::holds_alternative<T>(storage_); }
    /// The value as `T`; throws std::bad_variant_access for a value of another type.
    template <class T> const T& As() const { return std::get<T>(storage_); }
    const Storage& Get() const { return storage_; }

    /// The number of an integer or an enumeration member, none for anything else.
    std::optional<std::int64_t> Integer() const;
    /// The text form for log lines: "null", "True"/"False", numbers in their shortest form.
    std::string ToString() const;
    /// The type's name ("Int32", "Enum", "Null").
    std::string TypeName() const;

    /// The cache store's form: booleans, 32-bit integers, doubles, texts and null natively, the
    /// other types as a record of type name and text, so that they read back as they went in.
    framework::VaultraValue ToStored() const;
    /// Reads a cache entry back; a stored value of any other form throws
    /// framework::InvalidCastError.
    static RemoteValue FromStored(const framework::VaultraValue& stored);
    /// The store's record type of a stored value; registered before a store holding one is read.
    static const framework::VaultraRecordType& StoredRecordType();

    bool operator==(const RemoteValue&) const = default;

private:
    Storage storage_;
};

} // namespace services

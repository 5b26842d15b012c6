/*
 * Converts typed remote values to text, to type names and to the form the cache store holds, and
 * back. Types the store holds natively pass straight through; 64-bit integers, floats and
 * enumeration members travel as a record of two strings, type name and number text. `ToStored` and
 * `FromStored` mirror each other, so a type added to one needs its counterpart in the other, and
 * the type names are part of the stored format.
 */
#include "services/remoteconfig/RemoteValue.h"

#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraRecordType.h"

#include <charconv>
#include <type_traits>

namespace services {

namespace remote_value {

/// Texts of the types the store has no native form for.
constexpr const char* kInt64 = "Int64";
constexpr const char* kSingle = "Single";
constexpr const char* kEnum = "Enum";

// Registers the record type on the first call and hands out the same object afterwards.
// `FromStored` recognises its records by this address, so records must be built with this
// instance, not with an equal copy.
const framework::VaultraRecordType& StoredRecord() {
    static const auto& type = framework::VaultraRecordType::Register(framework::VaultraRecordType(
        "Quimbly.Services.RemoteValue", std::string(framework::VaultraRecordType::kServicesLibrary),
        {{"type", framework::VaultraType::String()}, {"text", framework::VaultraType::String()}}));
    return type;
}

// `std::to_chars` ignores the locale and, for floating point, writes the shortest text that parses
// back to the same value: the float 0.1 gives "0.1", not the longer digits of its double. The
// buffer is ample, as the longest 64-bit integer takes 20 characters and the longest double 24.
template <class Number> std::string NumberText(Number number) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

template <class Number> Number ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be one number. "12x" parses as 12 but stops before the x, so it
    // throws, as do an empty text and a number outside the range of `Number`.
    if (error != std::errc() || end != text.data() + text.size())
        throw framework::InvalidCastError("\"" + text + "\" is not a stored number");
    return number;
}

framework::VaultraValue Record(const char* type, std::string text) {
    return framework::VaultraValue::Record(
        framework::VaultraRecord{&StoredRecord(),
                                 {framework::VaultraValue::String(type),
                                  framework::VaultraValue::String(std::move(text))}});
}

} // namespace remote_value

const framework::VaultraRecordType& RemoteValue::StoredRecordType() {
    return remote_value::StoredRecord();
}

// Widens to 64 bits, so an Int32 5, an Int64 5 and an enumeration member 5 all answer 5. Booleans,
// floating-point values and numeric texts are not converted.
std::optional<std::int64_t> RemoteValue::Integer() const {
    if (Is<std::int32_t>()) return As<std::int32_t>();
    if (Is<std::int64_t>()) return As<std::int64_t>();
    if (Is<RemoteEnumValue>()) return As<RemoteEnumValue>().number;
    return std::nullopt;
}

std::string RemoteValue::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return value;
            else if constexpr (std::is_same_v<T, RemoteEnumValue>)
                return remote_value::NumberText(value.number);
            else return remote_value::NumberText(value);
        },
        storage_);
}

std::string RemoteValue::TypeName() const {
    // Indexed by the variant's alternative, so the names must stay in the order of `Storage`.
    static constexpr const char* kNames[] = {"Null",   "Boolean", "Int32",  "Int64",
                                             "Single", "Double",  "String", "Enum"};
    return kNames[storage_.index()];
}

// An Int64 5 becomes the record {"Int64", "5"}, while an Int32 5 is stored natively. Without the
// type name, the two could not be told apart on reading.
framework::VaultraValue RemoteValue::ToStored() const {
    using framework::VaultraValue;
    return std::visit(
        [](const auto& value) -> VaultraValue {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) return VaultraValue();
            else if constexpr (std::is_same_v<T, bool>) return VaultraValue::Boolean(value);
            else if constexpr (std::is_same_v<T, std::int32_t>) return VaultraValue::Int32(value);
            else if constexpr (std::is_same_v<T, double>) return VaultraValue::Double(value);
            else if constexpr (std::is_same_v<T, std::string>) return VaultraValue::String(value);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return remote_value::Record(remote_value::kInt64, remote_value::NumberText(value));
            else if constexpr (std::is_same_v<T, float>)
                return remote_value::Record(remote_value::kSingle, remote_value::NumberText(value));
            else
                return remote_value::Record(remote_value::kEnum,
                                            remote_value::NumberText(value.number));
        },
        storage_);
}

RemoteValue RemoteValue::FromStored(const framework::VaultraValue& stored) {
    using framework::VaultraKind;
    switch (stored.Kind()) {
    case VaultraKind::Null: return {};
    case VaultraKind::Boolean: return stored.AsBoolean();
    case VaultraKind::Int32: return stored.AsInt32();
    case VaultraKind::Double: return stored.AsDouble();
    case VaultraKind::String: return stored.AsString();
    case VaultraKind::Record: {
        const auto& record = stored.AsRecord();
        // A record of another type leaves the switch and ends in the invalid-cast throw below,
        // before its fields are read as strings.
        if (record.type != &remote_value::StoredRecord()) break;
        const auto& type = record.fields[0].AsString();
        const auto& text = record.fields[1].AsString();
        if (type == remote_value::kInt64) return remote_value::ParseNumber<std::int64_t>(text);
        // Parsed directly as a float, matching the float text written by `ToStored`, so the value
        // comes back exactly.
        if (type == remote_value::kSingle) return remote_value::ParseNumber<float>(text);
        if (type == remote_value::kEnum)
            return RemoteEnumValue{remote_value::ParseNumber<std::int64_t>(text)};
        throw framework::InvalidCastError("unknown stored remote value type \"" + type + "\"");
    }
    default: break;
    }
    framework::ThrowInvalidCast(stored, "RemoteValue");
}

} // namespace services

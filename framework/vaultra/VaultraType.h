#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace framework {

class VaultraRecordType;
class VaultraValue;

/// What a stored value is (`Null` only for values) or what a slot holds (`Object`, any value,
/// only for types).
enum class VaultraKind : std::uint8_t {
    Null,
    Object,
    Boolean,
    Int32,
    UInt64,
    Double,
    DateTime,
    String,
    List,
    Dictionary,
    Record,
};

/// The readable name of a kind ("Int32").
const char* VaultraKindName(VaultraKind kind);

/// The declared type of a slot: a record's member, a list's elements, a dictionary's values.
/// Primitive types (Boolean to DateTime) never hold null; the others may. Lists and dictionaries
/// name their element type; dictionary keys are always texts.
class VaultraType {
public:
    /// Any value.
    VaultraType() = default;

    static VaultraType Object() { return {}; }
    static VaultraType Boolean() { return VaultraType(VaultraKind::Boolean); }
    static VaultraType Int32() { return VaultraType(VaultraKind::Int32); }
    static VaultraType UInt64() { return VaultraType(VaultraKind::UInt64); }
    static VaultraType Double() { return VaultraType(VaultraKind::Double); }
    static VaultraType DateTime() { return VaultraType(VaultraKind::DateTime); }
    static VaultraType String() { return VaultraType(VaultraKind::String); }
    static VaultraType ListOf(VaultraType element);
    /// A dictionary from text to `value`.
    static VaultraType DictionaryOf(VaultraType value);
    /// `record` must be a registered record type (see VaultraRecordType::Register).
    static VaultraType RecordOf(const VaultraRecordType& record);

    VaultraKind Kind() const { return kind_; }
    bool IsPrimitive() const;
    /// The element type of a list, the value type of a dictionary.
    const VaultraType& Element() const;
    /// The record type of a record.
    const VaultraRecordType& Record() const;

    /// Whether a slot of this type can hold `value`: any value for Object, null for the
    /// non-primitive types, otherwise a value of the same kind whose own type (a list's element
    /// type, a record's type) is exactly this one.
    bool Admits(const VaultraValue& value) const;

    /// "Int32", "List<Int32>", "Dictionary<String, Object>", a record's type name.
    std::string Name() const;

    bool operator==(const VaultraType& other) const;

private:
    explicit VaultraType(VaultraKind kind) : kind_(kind) {}

    VaultraKind kind_ = VaultraKind::Object;
    std::shared_ptr<const VaultraType> element_;
    const VaultraRecordType* record_ = nullptr;
};

} // namespace framework

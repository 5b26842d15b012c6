#pragma once

#include "engine/text/DateTime.h"
#include "framework/vaultra/VaultraType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace framework {

struct VaultraList;
struct VaultraDictionary;
struct VaultraRecord;

/// One stored value: null, a boolean, a 32-bit signed or 64-bit unsigned integer, a double, a
/// date-time (its kind kept), a text, a list, a dictionary from text, or a record. Lists,
/// dictionaries and records are shared and immutable once inside a value, so copies are cheap;
/// build a new one to change it. The typed accessors raise InvalidCastError for a value of
/// another kind; nothing is converted (an Int32 is not a UInt64).
class VaultraValue {
public:
    /// Null.
    VaultraValue() = default;

    static VaultraValue Boolean(bool value);
    static VaultraValue Int32(std::int32_t value);
    static VaultraValue UInt64(std::uint64_t value);
    static VaultraValue Double(double value);
    static VaultraValue DateTime(engine::DateTime value);
    static VaultraValue String(std::string value);
    static VaultraValue List(VaultraList list);
    static VaultraValue Dictionary(VaultraDictionary dictionary);
    static VaultraValue Record(VaultraRecord record);

    VaultraKind Kind() const;
    bool IsNull() const { return Kind() == VaultraKind::Null; }
    /// The value's own type: Object for null, a list's or dictionary's with its element type.
    VaultraType Type() const;

    bool AsBoolean() const;
    std::int32_t AsInt32() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    engine::DateTime AsDateTime() const;
    const std::string& AsString() const;
    const VaultraList& AsList() const;
    const VaultraDictionary& AsDictionary() const;
    const VaultraRecord& AsRecord() const;

    /// Deep equality. Doubles compare by their bits (a NaN equals itself, 0.0 differs from -0.0)
    /// and date-times by ticks and kind, so that equal means "reads back the same".
    bool operator==(const VaultraValue& other) const;

private:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::uint64_t, double,
                                 engine::DateTime, std::string, std::shared_ptr<const VaultraList>,
                                 std::shared_ptr<const VaultraDictionary>,
                                 std::shared_ptr<const VaultraRecord>>;

    template <class T> static VaultraValue Make(T value) {
        VaultraValue made;
        made.storage_.emplace<T>(std::move(value));
        return made;
    }
    template <class T> const T& Expect(VaultraKind kind) const;

    Storage storage_;
};

/// Raises InvalidCastError for reading `value` as the type named `target` ("Int32",
/// "List<Int32>").
[[noreturn]] void ThrowInvalidCast(const VaultraValue& value, const std::string& target);

/// A list and the declared type of its elements; every item must fit that type when written.
struct VaultraList {
    VaultraType element;
    std::vector<VaultraValue> items;
};

/// A dictionary from text to values of one declared type (Object: any value). Keys are unique
/// and kept sorted. The stores' root dictionary is one from text to Object.
struct VaultraDictionary {
    VaultraType value;
    std::map<std::string, VaultraValue, std::less<>> entries;
};

/// A record's values, one per member of its type, in the members' order.
struct VaultraRecord {
    const VaultraRecordType* type = nullptr;
    std::vector<VaultraValue> fields;
};

} // namespace framework

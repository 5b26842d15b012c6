#include "framework/vaultra/VaultraValue.h"

#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraRecordType.h"

#include <bit>

namespace framework {

VaultraValue VaultraValue::Boolean(bool value) {
    return Make<bool>(value);
}
VaultraValue VaultraValue::Int32(std::int32_t value) {
    return Make<std::int32_t>(value);
}
VaultraValue VaultraValue::UInt64(std::uint64_t value) {
    return Make<std::uint64_t>(value);
}
VaultraValue VaultraValue::Double(double value) {
    return Make<double>(value);
}
VaultraValue VaultraValue::DateTime(engine::DateTime value) {
    return Make<engine::DateTime>(value);
}
VaultraValue VaultraValue::String(std::string value) {
    return Make<std::string>(std::move(value));
}
VaultraValue VaultraValue::List(VaultraList list) {
    return Make<std::shared_ptr<const VaultraList>>(
        std::make_shared<const VaultraList>(std::move(list)));
}
VaultraValue VaultraValue::Dictionary(VaultraDictionary dictionary) {
    return Make<std::shared_ptr<const VaultraDictionary>>(
        std::make_shared<const VaultraDictionary>(std::move(dictionary)));
}
VaultraValue VaultraValue::Record(VaultraRecord record) {
    return Make<std::shared_ptr<const VaultraRecord>>(
        std::make_shared<const VaultraRecord>(std::move(record)));
}

VaultraKind VaultraValue::Kind() const {
    constexpr VaultraKind kinds[] = {
        VaultraKind::Null,       VaultraKind::Boolean,  VaultraKind::Int32,  VaultraKind::UInt64,
        VaultraKind::Double,     VaultraKind::DateTime, VaultraKind::String, VaultraKind::List,
        VaultraKind::Dictionary, VaultraKind::Record};
    static_assert(std::size(kinds) == std::variant_size_v<Storage>);
    return kinds[storage_.index()];
}

VaultraType VaultraValue::Type() const {
    switch (Kind()) {
    case VaultraKind::Boolean:
        return VaultraType::Boolean();
    case VaultraKind::Int32:
        return VaultraType::Int32();
    case VaultraKind::UInt64:
        return VaultraType::UInt64();
    case VaultraKind::Double:
        return VaultraType::Double();
    case VaultraKind::DateTime:
        return VaultraType::DateTime();
    case VaultraKind::String:
        return VaultraType::String();
    case VaultraKind::List:
        return VaultraType::ListOf(AsList().element);
    case VaultraKind::Dictionary:
        return VaultraType::DictionaryOf(AsDictionary().value);
    case VaultraKind::Record:
        return VaultraType::RecordOf(*AsRecord().type);
    default:
        return VaultraType::Object();
    }
}

void ThrowInvalidCast(const VaultraValue& value, const std::string& target) {
    const std::string stored = value.IsNull() ? "null" : "a stored " + value.Type().Name();
    throw InvalidCastError("Unable to cast " + stored + " to " + target + ".");
}

template <class T> const T& VaultraValue::Expect(VaultraKind kind) const {
    if (const auto* value = std::get_if<T>(&storage_)) return *value;
    ThrowInvalidCast(*this, VaultraKindName(kind));
}

bool VaultraValue::AsBoolean() const {
    return Expect<bool>(VaultraKind::Boolean);
}
std::int32_t VaultraValue::AsInt32() const {
    return Expect<std::int32_t>(VaultraKind::Int32);
}
std::uint64_t VaultraValue::AsUInt64() const {
    return Expect<std::uint64_t>(VaultraKind::UInt64);
}
double VaultraValue::AsDouble() const {
    return Expect<double>(VaultraKind::Double);
}
engine::DateTime VaultraValue::AsDateTime() const {
    return Expect<engine::DateTime>(VaultraKind::DateTime);
}
const std::string& VaultraValue::AsString() const {
    return Expect<std::string>(VaultraKind::String);
}
const VaultraList& VaultraValue::AsList() const {
    return *Expect<std::shared_ptr<const VaultraList>>(VaultraKind::List);
}
const VaultraDictionary& VaultraValue::AsDictionary() const {
    return *Expect<std::shared_ptr<const VaultraDictionary>>(VaultraKind::Dictionary);
}
const VaultraRecord& VaultraValue::AsRecord() const {
    return *Expect<std::shared_ptr<const VaultraRecord>>(VaultraKind::Record);
}

bool VaultraValue::operator==(const VaultraValue& other) const {
    if (storage_.index() != other.storage_.index()) return false;
    switch (Kind()) {
    case VaultraKind::Double:
        return std::bit_cast<std::uint64_t>(AsDouble()) ==
               std::bit_cast<std::uint64_t>(other.AsDouble());
    case VaultraKind::DateTime:
        return AsDateTime() == other.AsDateTime() &&
               AsDateTime().Kind() == other.AsDateTime().Kind();
    case VaultraKind::List:
        return AsList().element == other.AsList().element && AsList().items == other.AsList().items;
    case VaultraKind::Dictionary:
        return AsDictionary().value == other.AsDictionary().value &&
               AsDictionary().entries == other.AsDictionary().entries;
    case VaultraKind::Record:
        return AsRecord().type == other.AsRecord().type &&
               AsRecord().fields == other.AsRecord().fields;
    default:
        return storage_ == other.storage_;
    }
}

} // namespace framework

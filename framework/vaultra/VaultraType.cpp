#include "framework/vaultra/VaultraType.h"

#include "framework/vaultra/VaultraRecordType.h"
#include "framework/vaultra/VaultraValue.h"

#include <cassert>

namespace framework {

const char* VaultraKindName(VaultraKind kind) {
    switch (kind) {
    case VaultraKind::Null:
        return "Null";
    case VaultraKind::Object:
        return "Object";
    case VaultraKind::Boolean:
        return "Boolean";
    case VaultraKind::Int32:
        return "Int32";
    case VaultraKind::UInt64:
        return "UInt64";
    case VaultraKind::Double:
        return "Double";
    case VaultraKind::DateTime:
        return "DateTime";
    case VaultraKind::String:
        return "String";
    case VaultraKind::List:
        return "List";
    case VaultraKind::Dictionary:
        return "Dictionary";
    case VaultraKind::Record:
        return "Record";
    }
    return "?";
}

VaultraType VaultraType::ListOf(VaultraType element) {
    VaultraType type(VaultraKind::List);
    type.element_ = std::make_shared<const VaultraType>(std::move(element));
    return type;
}

VaultraType VaultraType::DictionaryOf(VaultraType value) {
    VaultraType type(VaultraKind::Dictionary);
    type.element_ = std::make_shared<const VaultraType>(std::move(value));
    return type;
}

VaultraType VaultraType::RecordOf(const VaultraRecordType& record) {
    VaultraType type(VaultraKind::Record);
    type.record_ = &record;
    return type;
}

bool VaultraType::IsPrimitive() const {
    switch (kind_) {
    case VaultraKind::Boolean:
    case VaultraKind::Int32:
    case VaultraKind::UInt64:
    case VaultraKind::Double:
    case VaultraKind::DateTime:
        return true;
    default:
        return false;
    }
}

const VaultraType& VaultraType::Element() const {
    assert(element_);
    return *element_;
}

const VaultraRecordType& VaultraType::Record() const {
    assert(record_);
    return *record_;
}

bool VaultraType::Admits(const VaultraValue& value) const {
    if (kind_ == VaultraKind::Object) return true;
    if (value.IsNull()) return !IsPrimitive();
    if (value.Kind() != kind_) return false;
    switch (kind_) {
    case VaultraKind::List:
        return value.AsList().element == *element_;
    case VaultraKind::Dictionary:
        return value.AsDictionary().value == *element_;
    case VaultraKind::Record:
        return value.AsRecord().type == record_;
    default:
        return true;
    }
}

std::string VaultraType::Name() const {
    switch (kind_) {
    case VaultraKind::List:
        return "List<" + element_->Name() + ">";
    case VaultraKind::Dictionary:
        return "Dictionary<String, " + element_->Name() + ">";
    case VaultraKind::Record:
        return record_->TypeName();
    default:
        return VaultraKindName(kind_);
    }
}

bool VaultraType::operator==(const VaultraType& other) const {
    if (kind_ != other.kind_ || record_ != other.record_) return false;
    return !element_ || *element_ == *other.element_;
}

} // namespace framework

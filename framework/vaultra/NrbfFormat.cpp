#include "framework/vaultra/NrbfFormat.h"

#include "framework/vaultra/VaultraRecordType.h"

#include <cassert>
#include <optional>

namespace framework {
namespace {

using MemberType = NrbfFormat::MemberType;
using BinaryType = NrbfFormat::BinaryType;
using PrimitiveType = NrbfFormat::PrimitiveType;

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";
constexpr std::string_view kPairPrefix = "System.Collections.Generic.KeyValuePair`2[[";
constexpr std::string_view kComparerPrefix =
    "System.Collections.Generic.GenericEqualityComparer`1[[";
constexpr std::string_view kArgumentsEnd = "]]";
constexpr std::string_view kArgumentSeparator = "],[";

/// The type's name without its library: "System.Int32", a generic name, a record's name.
std::string TypeName(const VaultraType& type) {
    switch (type.Kind()) {
    case VaultraKind::List:
    case VaultraKind::Dictionary:
    case VaultraKind::Record:
        return NrbfFormat::ClassName(type);
    default:
        return std::string("System.") + VaultraKindName(type.Kind());
    }
}

std::string Qualified(const VaultraType& type) {
    const bool record = type.Kind() == VaultraKind::Record;
    return TypeName(type) + ", " +
           std::string(record ? type.Record().LibraryName() : NrbfFormat::kSystemLibrary);
}

std::string Generic(std::string_view prefix, const VaultraType& first,
                    const VaultraType* second = nullptr) {
    std::string name(prefix);
    name += Qualified(first);
    if (second) name += std::string(kArgumentSeparator) + Qualified(*second);
    name += kArgumentsEnd;
    return name;
}

MemberType SystemClass(std::string name) {
    return {BinaryType::SystemClass, {}, std::move(name), {}};
}
MemberType Primitive(PrimitiveType primitive) {
    return {BinaryType::Primitive, primitive, {}, {}};
}

/// The first occurrence of `token` outside brackets, or npos.
std::size_t FindOutsideBrackets(std::string_view text, std::string_view token) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (depth == 0 && text.substr(i, token.size()) == token) return i;
        if (text[i] == '[') ++depth;
        if (text[i] == ']') --depth;
        if (depth < 0) return std::string_view::npos;
    }
    return std::string_view::npos;
}

VaultraResult<VaultraType> Unknown(std::string_view name) {
    return VaultraResult<VaultraType>::Failure("unknown type name '" + std::string(name) + "'");
}

VaultraResult<VaultraType> ParseSystemClass(std::string_view name, int depthLimit);

/// "TypeName, Library".
VaultraResult<VaultraType> ParseQualified(std::string_view text, int depthLimit) {
    const auto comma = FindOutsideBrackets(text, ", ");
    if (comma == std::string_view::npos) return Unknown(text);
    const auto name = text.substr(0, comma);
    const auto library = text.substr(comma + 2);
    if (library != NrbfFormat::kSystemLibrary) {
        return NrbfFormat::ParseClass(name, library, depthLimit);
    }
    for (auto make :
         {&VaultraType::Object, &VaultraType::Boolean, &VaultraType::Int32, &VaultraType::UInt64,
          &VaultraType::Double, &VaultraType::DateTime, &VaultraType::String}) {
        if (name == TypeName(make())) return VaultraResult<VaultraType>::Success(make());
    }
    return ParseSystemClass(name, depthLimit);
}

/// The text between `prefix` and the closing brackets, or none.
std::optional<std::string_view> Arguments(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kArgumentsEnd) ||
        name.size() < prefix.size() + kArgumentsEnd.size()) {
        return std::nullopt;
    }
    return name.substr(prefix.size(), name.size() - prefix.size() - kArgumentsEnd.size());
}

VaultraResult<VaultraType> ParseSystemClass(std::string_view name, int depthLimit) {
    using Result = VaultraResult<VaultraType>;
    if (depthLimit <= 0) return Result::Failure("type arguments nested too deeply");
    if (auto argument = Arguments(name, kListPrefix)) {
        auto element = ParseQualified(*argument, depthLimit - 1);
        if (!element.Ok()) return element;
        return Result::Success(VaultraType::ListOf(std::move(element).Value()));
    }
    if (auto arguments = Arguments(name, kDictionaryPrefix)) {
        const auto separator = FindOutsideBrackets(*arguments, kArgumentSeparator);
        if (separator == std::string_view::npos ||
            arguments->substr(0, separator) != Qualified(VaultraType::String())) {
            return Unknown(name);
        }
        auto value = ParseQualified(arguments->substr(separator + kArgumentSeparator.size()),
                                    depthLimit - 1);
        if (!value.Ok()) return value;
        return Result::Success(VaultraType::DictionaryOf(std::move(value).Value()));
    }
    return Unknown(name);
}

} // namespace

NrbfFormat::PrimitiveType NrbfFormat::PrimitiveOf(VaultraKind kind) {
    switch (kind) {
    case VaultraKind::Boolean:
        return PrimitiveType::Boolean;
    case VaultraKind::Int32:
        return PrimitiveType::Int32;
    case VaultraKind::UInt64:
        return PrimitiveType::UInt64;
    case VaultraKind::Double:
        return PrimitiveType::Double;
    case VaultraKind::DateTime:
        return PrimitiveType::DateTime;
    default:
        return PrimitiveType::None;
    }
}

VaultraKind NrbfFormat::KindOf(PrimitiveType primitive) {
    switch (primitive) {
    case PrimitiveType::Boolean:
        return VaultraKind::Boolean;
    case PrimitiveType::Int32:
        return VaultraKind::Int32;
    case PrimitiveType::UInt64:
        return VaultraKind::UInt64;
    case PrimitiveType::Double:
        return VaultraKind::Double;
    case PrimitiveType::DateTime:
        return VaultraKind::DateTime;
    default:
        return VaultraKind::Null;
    }
}

NrbfFormat::MemberType NrbfFormat::MemberTypeOf(const VaultraType& type) {
    switch (type.Kind()) {
    case VaultraKind::Object:
        return {BinaryType::Object, {}, {}, {}};
    case VaultraKind::String:
        return {BinaryType::String, {}, {}, {}};
    case VaultraKind::List:
    case VaultraKind::Dictionary:
        return SystemClass(ClassName(type));
    case VaultraKind::Record:
        return {BinaryType::Class, {}, type.Record().TypeName(), type.Record().LibraryName()};
    default:
        return Primitive(PrimitiveOf(type.Kind()));
    }
}

NrbfFormat::MemberType NrbfFormat::ArrayOf(const VaultraType& element) {
    auto member = MemberTypeOf(element);
    switch (member.binary) {
    case BinaryType::Primitive:
        member.binary = BinaryType::PrimitiveArray;
        break;
    case BinaryType::String:
        member.binary = BinaryType::StringArray;
        break;
    case BinaryType::Object:
        member.binary = BinaryType::ObjectArray;
        break;
    default:
        member.className += "[]";
        break;
    }
    return member;
}

std::string NrbfFormat::ClassName(const VaultraType& type) {
    switch (type.Kind()) {
    case VaultraKind::List:
        return Generic(kListPrefix, type.Element());
    case VaultraKind::Dictionary: {
        const auto key = VaultraType::String();
        return Generic(kDictionaryPrefix, key, &type.Element());
    }
    case VaultraKind::Record:
        return type.Record().TypeName();
    default:
        assert(false && "only lists, dictionaries and records are classes");
        return {};
    }
}

NrbfFormat::ClassLayout NrbfFormat::ListLayout(const VaultraType& element) {
    return {ClassName(VaultraType::ListOf(element)),
            {},
            {{std::string(kListItems), ArrayOf(element)},
             {std::string(kListSize), Primitive(PrimitiveType::Int32)},
             {std::string(kListVersion), Primitive(PrimitiveType::Int32)}}};
}

NrbfFormat::ClassLayout NrbfFormat::DictionaryLayout(const VaultraType& value, bool withPairs) {
    ClassLayout layout{ClassName(VaultraType::DictionaryOf(value)),
                       {},
                       {{std::string(kDictionaryVersion), Primitive(PrimitiveType::Int32)},
                        {std::string(kDictionaryComparer), SystemClass(ComparerLayout().name)},
                        {std::string(kDictionaryHashSize), Primitive(PrimitiveType::Int32)}}};
    if (withPairs) {
        layout.members.emplace_back(kDictionaryPairs, SystemClass(PairLayout(value).name + "[]"));
    }
    return layout;
}

NrbfFormat::ClassLayout NrbfFormat::PairLayout(const VaultraType& value) {
    const auto key = VaultraType::String();
    return {Generic(kPairPrefix, key, &value),
            {},
            {{std::string(kPairKey), MemberTypeOf(key)},
             {std::string(kPairValue), MemberTypeOf(value)}}};
}

NrbfFormat::ClassLayout NrbfFormat::ComparerLayout() {
    return {Generic(kComparerPrefix, VaultraType::String()), {}, {}};
}

NrbfFormat::ClassLayout NrbfFormat::RecordLayout(const VaultraRecordType& record) {
    ClassLayout layout{record.TypeName(), record.LibraryName(), {}};
    for (const auto& member : record.Members())
        layout.members.emplace_back(member.name, MemberTypeOf(member.type));
    return layout;
}

VaultraResult<VaultraType> NrbfFormat::ParseClass(std::string_view name, std::string_view library,
                                                  int depthLimit) {
    if (library.empty()) return ParseSystemClass(name, depthLimit);
    if (const auto* record = VaultraRecordType::Find(name, library))
        return VaultraResult<VaultraType>::Success(VaultraType::RecordOf(*record));
    return VaultraResult<VaultraType>::Failure("unknown record type '" + std::string(name) +
                                               "' of library '" + std::string(library) + "'");
}

} // namespace framework

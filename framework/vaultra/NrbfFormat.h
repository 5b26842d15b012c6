#pragma once

#include "framework/vaultra/VaultraResult.h"
#include "framework/vaultra/VaultraType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class VaultraRecordType;

/// The parts of the .NET Remoting Binary Format (MS-NRBF) that the stores use, shared by
/// NrbfWriter and NrbfReader: the record codes, and how each stored type is named and laid out.
///
/// Lists are written as System.Collections.Generic.List`1 (members _items, _size, _version),
/// dictionaries as System.Collections.Generic.Dictionary`2 from System.String (members Version,
/// Comparer, HashSize and, when not empty, KeyValuePairs: an array of KeyValuePair`2 structs with
/// members key and value), both in the system library (mscorlib). Records are classes of their
/// own library, named as they describe themselves.
class NrbfFormat {
public:
    NrbfFormat() = delete;

    enum class RecordType : std::uint8_t {
        SerializedStreamHeader = 0,
        ClassWithId = 1,
        SystemClassWithMembers = 2,
        ClassWithMembers = 3,
        SystemClassWithMembersAndTypes = 4,
        ClassWithMembersAndTypes = 5,
        BinaryObjectString = 6,
        BinaryArray = 7,
        MemberPrimitiveTyped = 8,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ObjectNullMultiple256 = 13,
        ObjectNullMultiple = 14,
        ArraySinglePrimitive = 15,
        ArraySingleObject = 16,
        ArraySingleString = 17,
        MethodCall = 21,
        MethodReturn = 22,
    };

    enum class BinaryType : std::uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };

    /// Only the codes of the stored primitives; the format has more (Int64, Single, ...), which
    /// the reader refuses.
    enum class PrimitiveType : std::uint8_t {
        None = 0,
        Boolean = 1,
        Double = 6,
        Int32 = 8,
        DateTime = 13,
        UInt64 = 16,
    };

    /// BinaryArray's shape code for a single-dimensional, zero-based array.
    static constexpr std::uint8_t kSingleArray = 0;

    /// The system library's name, which the format leaves implicit.
    static constexpr std::string_view kSystemLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    /// The declared type of a member or of an array's elements, as the stream spells it: a
    /// primitive code, a class name (with its library for Class; empty for system classes).
    struct MemberType {
        BinaryType binary = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;
        std::string className;
        std::string library;

        bool operator==(const MemberType&) const = default;
    };

    /// A class's name, its library (empty for a system class) and its members in stream order.
    struct ClassLayout {
        std::string name;
        std::string library;
        std::vector<std::pair<std::string, MemberType>> members;
    };

    /// None for the kinds that are not primitive.
    static PrimitiveType PrimitiveOf(VaultraKind kind);
    /// The stored kind of a primitive code; Null for codes the stores do not use.
    static VaultraKind KindOf(PrimitiveType primitive);

    /// A slot of `type`: Primitive, String, Object, SystemClass (lists, dictionaries) or Class
    /// (records).
    static MemberType MemberTypeOf(const VaultraType& type);
    /// An array of `element`: PrimitiveArray, StringArray, ObjectArray, or the element's class
    /// name followed by "[]".
    static MemberType ArrayOf(const VaultraType& element);

    /// `type` is a list, a dictionary or a record.
    static std::string ClassName(const VaultraType& type);
    static ClassLayout ListLayout(const VaultraType& element);
    /// An empty dictionary has no KeyValuePairs member, as the runtime writes one never filled.
    static ClassLayout DictionaryLayout(const VaultraType& value, bool withPairs);
    static ClassLayout PairLayout(const VaultraType& value);
    static ClassLayout ComparerLayout();
    static ClassLayout RecordLayout(const VaultraRecordType& record);

    /// The stored type of a class named `name` in `library` (empty for a system class): a list,
    /// a dictionary from System.String, or a registered record. Fails for any other name, and for
    /// type arguments nested deeper than `depthLimit`.
    static VaultraResult<VaultraType> ParseClass(std::string_view name, std::string_view library,
                                                 int depthLimit);

    /// Member names of the runtime's classes.
    static constexpr std::string_view kListItems = "_items";
    static constexpr std::string_view kListSize = "_size";
    static constexpr std::string_view kListVersion = "_version";
    static constexpr std::string_view kDictionaryVersion = "Version";
    static constexpr std::string_view kDictionaryComparer = "Comparer";
    static constexpr std::string_view kDictionaryHashSize = "HashSize";
    static constexpr std::string_view kDictionaryPairs = "KeyValuePairs";
    static constexpr std::string_view kPairKey = "key";
    static constexpr std::string_view kPairValue = "value";
};

} // namespace framework

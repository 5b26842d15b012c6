#include "framework/vaultra/NrbfReader.h"

#include "framework/vaultra/NrbfFormat.h"
#include "framework/vaultra/VaultraRecordType.h"
#include "framework/vaultra/VaultraValue.h"

#include <bit>
#include <deque>
#include <optional>
#include <unordered_map>

namespace framework {
namespace {

using RecordType = NrbfFormat::RecordType;
using BinaryType = NrbfFormat::BinaryType;
using PrimitiveType = NrbfFormat::PrimitiveType;
using MemberType = NrbfFormat::MemberType;
using ClassLayout = NrbfFormat::ClassLayout;

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

/// A class description as the stream gives it.
struct Metadata {
    std::string name;
    std::string library; ///< Empty for a system class.
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    /// The stored type its name parses to, once an object of it was resolved.
    std::optional<VaultraType> type;
};

/// A member or array element before the graph is resolved: null, a primitive, or the id of an
/// object (written inline or elsewhere).
struct Slot {
    enum class Tag : std::uint8_t { Null, Value, Reference } tag = Tag::Null;
    std::int32_t id = 0;
    VaultraValue value;
};

struct Object {
    enum class Shape : std::uint8_t { Class, Array, String } shape = Shape::Class;
    std::size_t metadata = 0; ///< Class: index of its description.
    MemberType element;       ///< Array: the declared type of its elements.
    std::vector<Slot> slots;  ///< Class members in description order, array elements, a text.
    bool used = false;
};

const char* RecordName(std::uint8_t code) {
    switch (static_cast<RecordType>(code)) {
    case RecordType::SerializedStreamHeader:
        return "stream header";
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
        return "untyped class";
    case RecordType::MemberPrimitiveTyped:
        return "boxed primitive";
    case RecordType::MemberReference:
        return "member reference";
    case RecordType::ObjectNull:
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
        return "null";
    case RecordType::MessageEnd:
        return "end";
    case RecordType::MethodCall:
    case RecordType::MethodReturn:
        return "remoting call";
    default:
        return nullptr;
    }
}

class GraphReader {
public:
    GraphReader(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits)
        : bytes_(bytes), limits_(limits) {}

    VaultraResult<VaultraValue> Run() {
        using Result = VaultraResult<VaultraValue>;
        if (!ReadHeader() || !ReadTopLevel()) return Result::Failure(error_);
        VaultraValue root;
        if (rootId_ != 0) {
            Slot slot{Slot::Tag::Reference, rootId_, {}};
            if (!Resolve(slot, VaultraType::Object(), 0, root)) return Result::Failure(error_);
            // The writer's roots only: a text is no object graph.
            if (root.Kind() == VaultraKind::String) return Result::Failure("the root is a text");
        }
        return Result::Success(std::move(root));
    }

private:
    // Failures. While parsing they name the offset; while resolving, the object.

    bool FailAt(const std::string& message) {
        return Fail("at byte " + std::to_string(offset_) + ": " + message);
    }
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }
    bool Truncated() { return FailAt("the stream ends early"); }
    bool Count(std::size_t values) {
        values_ += values;
        if (values_ <= limits_.maxValues) return true;
        return FailAt("more than " + std::to_string(limits_.maxValues) + " objects and values");
    }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    // Primitives.

    bool Byte(std::uint8_t& out) {
        if (Remaining() < 1) return Truncated();
        out = bytes_[offset_++];
        return true;
    }
    bool UInt(std::uint64_t& out, int size) {
        if (Remaining() < static_cast<std::size_t>(size)) return Truncated();
        out = 0;
        for (int i = 0; i < size; ++i) out |= std::uint64_t{bytes_[offset_++]} << (8 * i);
        return true;
    }
    bool Int32(std::int32_t& out) {
        std::uint64_t value = 0;
        if (!UInt(value, 4)) return false;
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return true;
    }
    /// A count that must not be negative and, at `bytesEach` bytes per item, fit in the rest.
    bool Length(std::int32_t& out, std::size_t bytesEach, const char* what) {
        if (!Int32(out)) return false;
        if (out < 0) return FailAt(std::string("a negative ") + what);
        if (static_cast<std::size_t>(out) > Remaining() / bytesEach)
            return FailAt(std::string(what) + " of " + std::to_string(out) + " runs past the end");
        return true;
    }
    /// A length-prefixed UTF-8 text; its length is 7 bits a byte, at most 5 bytes.
    bool Text(std::string& out) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            if (shift == 28 && byte > 0x07) return FailAt("a text length beyond 2^31");
            length |= std::uint32_t{byte & 0x7fu} << shift;
            if (!(byte & 0x80)) break;
        }
        if (length > Remaining())
            return FailAt("a text of " + std::to_string(length) + " bytes runs past the end");
        out.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }
    bool Primitive(std::uint8_t code, VaultraValue& out) {
        std::uint64_t raw = 0;
        switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::Boolean:
            if (!UInt(raw, 1)) return false;
            if (raw > 1) return FailAt("a boolean byte of " + std::to_string(raw));
            out = VaultraValue::Boolean(raw == 1);
            return true;
        case PrimitiveType::Int32:
            if (!UInt(raw, 4)) return false;
            out = VaultraValue::Int32(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
            return true;
        case PrimitiveType::UInt64:
            if (!UInt(raw, 8)) return false;
            out = VaultraValue::UInt64(raw);
            return true;
        case PrimitiveType::Double:
            if (!UInt(raw, 8)) return false;
            out = VaultraValue::Double(std::bit_cast<double>(raw));
            return true;
        case PrimitiveType::DateTime: {
            if (!UInt(raw, 8)) return false;
            // The top two bits are the kind: 1 UTC, 2 local (3, local in an ambiguous hour).
            const auto kindBits = raw >> 62;
            const auto kind = kindBits == 0   ? engine::DateTimeKind::Unspecified
                              : kindBits == 1 ? engine::DateTimeKind::Utc
                                              : engine::DateTimeKind::Local;
            const auto date =
                engine::DateTime::FromTicks(static_cast<std::int64_t>(raw & kTicksMask), kind);
            if (!date) return FailAt("a date-time out of range");
            out = VaultraValue::DateTime(*date);
            return true;
        }
        default:
            return FailAt("an unsupported primitive type " + std::to_string(code));
        }
    }
    static std::size_t PrimitiveSize(PrimitiveType primitive) {
        switch (primitive) {
        case PrimitiveType::Boolean:
            return 1;
        case PrimitiveType::Int32:
            return 4;
        default:
            return 8;
        }
    }

    // Records.

    bool ReadHeader() {
        std::uint8_t code = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!Byte(code)) return false;
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return FailAt("the stream does not start with a header");
        if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
        if (major != 1 || minor != 0) {
            return FailAt("format version " + std::to_string(major) + "." + std::to_string(minor) +
                          " instead of 1.0");
        }
        return true;
    }

    bool ReadTopLevel() {
        bool nullRoot = false;
        for (;;) {
            std::uint8_t code = 0;
            if (!Byte(code)) return false;
            switch (static_cast<RecordType>(code)) {
            case RecordType::MessageEnd:
                return true;
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                break;
            case RecordType::ObjectNull:
                // Only the stream of a null root holds a null outside any object.
                if (rootId_ != 0 || nullRoot) return Unexpected(code);
                nullRoot = true;
                break;
            default: {
                std::int32_t id = 0;
                if (!ReadObject(code, 1, id)) return false;
                break;
            }
            }
        }
    }

    bool Unexpected(std::uint8_t code) {
        --offset_;
        if (const char* name = RecordName(code))
            return FailAt(std::string("an unexpected ") + name + " record");
        return FailAt("an unknown record kind " + std::to_string(code));
    }

    bool ReadLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!Int32(id) || !Text(name) || !Count(1)) return false;
        if (!libraries_.emplace(id, std::move(name)).second)
            return FailAt("two libraries with id " + std::to_string(id));
        return true;
    }

    Object* AddObject(std::int32_t id, Object object) {
        if (id == 0) return FailAt("an object with id 0"), nullptr;
        if (!Count(1)) return nullptr;
        auto [it, added] = objects_.emplace(id, std::move(object));
        if (!added) return FailAt("two objects with id " + std::to_string(id)), nullptr;
        return &it->second;
    }

    /// A record where a value goes (a member that is not primitive, an array element). Library
    /// records before it are taken in. `nullRun`, inside arrays only, receives a run of nulls.
    bool ReadValue(int depth, Slot& slot, std::uint32_t* nullRun) {
        for (;;) {
            std::uint8_t code = 0;
            if (!Byte(code)) return false;
            switch (static_cast<RecordType>(code)) {
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                continue;
            case RecordType::ObjectNull:
                slot = {};
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!nullRun) return Unexpected(code);
                std::uint64_t count = 0;
                if (!UInt(count, code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)
                                     ? 4
                                     : 1)) {
                    return false;
                }
                if (count == 0 || count > INT32_MAX) return FailAt("a run of no nulls");
                *nullRun = static_cast<std::uint32_t>(count);
                slot = {};
                return true;
            }
            case RecordType::MemberReference:
                slot = {Slot::Tag::Reference, 0, {}};
                if (!Int32(slot.id)) return false;
                if (slot.id == 0) return FailAt("a reference to id 0");
                return true;
            case RecordType::MemberPrimitiveTyped: {
                std::uint8_t primitive = 0;
                slot = {Slot::Tag::Value, 0, {}};
                return Byte(primitive) && Primitive(primitive, slot.value);
            }
            default:
                slot = {Slot::Tag::Reference, 0, {}};
                return ReadObject(code, depth + 1, slot.id);
            }
        }
    }

    /// A class, array or text record, which other records may refer to by its id.
    bool ReadObject(std::uint8_t code, int depth, std::int32_t& id) {
        if (depth > limits_.maxDepth)
            return FailAt("objects nested deeper than " + std::to_string(limits_.maxDepth));
        switch (static_cast<RecordType>(code)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(code, depth, id);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArray(code, depth, id);
        case RecordType::BinaryObjectString: {
            Object text{Object::Shape::String, 0, {}, {Slot{Slot::Tag::Value, 0, {}}}, false};
            std::string value;
            if (!Int32(id) || !Text(value)) return false;
            text.slots[0].value = VaultraValue::String(std::move(value));
            return AddObject(id, std::move(text)) != nullptr;
        }
        default:
            return Unexpected(code);
        }
    }

    bool ReadTypeCode(BinaryType& out) {
        std::uint8_t code = 0;
        if (!Byte(code)) return false;
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            return FailAt("an unknown member type " + std::to_string(code));
        out = static_cast<BinaryType>(code);
        return true;
    }

    /// The additional information that follows a member type code.
    bool ReadTypeInfo(MemberType& type) {
        switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            std::uint8_t code = 0;
            if (!Byte(code)) return false;
            type.primitive = static_cast<PrimitiveType>(code);
            if (NrbfFormat::KindOf(type.primitive) == VaultraKind::Null)
                return FailAt("an unsupported primitive type " + std::to_string(code));
            return true;
        }
        case BinaryType::SystemClass:
            return Text(type.className);
        case BinaryType::Class: {
            std::int32_t libraryId = 0;
            if (!Text(type.className) || !Int32(libraryId)) return false;
            return LibraryName(libraryId, type.library);
        }
        default:
            return true;
        }
    }

    bool LibraryName(std::int32_t id, std::string& out) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return FailAt("an undeclared library " + std::to_string(id));
        out = it->second;
        return true;
    }

    bool ReadClass(std::uint8_t code, int depth, std::int32_t& id) {
        std::size_t index = 0;
        if (code == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
            std::int32_t metadataId = 0;
            if (!Int32(id) || !Int32(metadataId)) return false;
            auto it = objects_.find(metadataId);
            if (it == objects_.end() || it->second.shape != Object::Shape::Class)
                return FailAt("no class description at id " + std::to_string(metadataId));
            index = it->second.metadata;
        } else {
            Metadata metadata;
            std::int32_t count = 0;
            // Each member takes at least a name length and a type code.
            if (!Int32(id) || !Text(metadata.name) || !Length(count, 2, "a member count"))
                return false;
            metadata.memberNames.resize(static_cast<std::size_t>(count));
            metadata.memberTypes.resize(static_cast<std::size_t>(count));
            for (auto& name : metadata.memberNames)
                if (!Text(name)) return false;
            for (auto& type : metadata.memberTypes)
                if (!ReadTypeCode(type.binary)) return false;
            for (auto& type : metadata.memberTypes)
                if (!ReadTypeInfo(type)) return false;
            if (code == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes)) {
                std::int32_t libraryId = 0;
                if (!Int32(libraryId) || !LibraryName(libraryId, metadata.library)) return false;
            }
            index = metadata_.size();
            metadata_.push_back(std::move(metadata));
        }
        Object* object = AddObject(id, {Object::Shape::Class, index, {}, {}, false});
        const auto& types = metadata_[index].memberTypes;
        if (!object || !Count(types.size())) return false;
        object->slots.resize(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            auto& slot = object->slots[i];
            if (types[i].binary == BinaryType::Primitive) {
                slot.tag = Slot::Tag::Value;
                if (!Primitive(static_cast<std::uint8_t>(types[i].primitive), slot.value))
                    return false;
            } else if (!ReadValue(depth, slot, nullptr)) {
                return false;
            }
        }
        return true;
    }

    bool ReadArray(std::uint8_t code, int depth, std::int32_t& id) {
        Object array{Object::Shape::Array, 0, {}, {}, false};
        std::int32_t length = 0;
        if (!Int32(id)) return false;
        switch (static_cast<RecordType>(code)) {
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            array.element.binary = code == static_cast<std::uint8_t>(RecordType::ArraySingleString)
                                       ? BinaryType::String
                                       : BinaryType::Object;
            if (!Int32(length)) return false;
            break;
        case RecordType::ArraySinglePrimitive:
            array.element.binary = BinaryType::Primitive;
            if (!Int32(length) || !ReadTypeInfo(array.element)) return false;
            break;
        default: {
            std::uint8_t shape = 0;
            std::int32_t rank = 0;
            if (!Byte(shape) || !Int32(rank)) return false;
            if (shape != NrbfFormat::kSingleArray || rank != 1)
                return FailAt("an array that is not single-dimensional and zero-based");
            if (!Int32(length) || !ReadTypeCode(array.element.binary) ||
                !ReadTypeInfo(array.element)) {
                return false;
            }
            if (array.element.binary == BinaryType::ObjectArray ||
                array.element.binary == BinaryType::StringArray ||
                array.element.binary == BinaryType::PrimitiveArray) {
                return FailAt("an array of arrays");
            }
            break;
        }
        }
        if (length < 0) return FailAt("a negative array length");
        Object* object = AddObject(id, std::move(array));
        if (!object) return false;
        const auto count = static_cast<std::size_t>(length);
        if (object->element.binary == BinaryType::Primitive) {
            const auto size = PrimitiveSize(object->element.primitive);
            if (count > Remaining() / size)
                return FailAt("an array of " + std::to_string(count) + " runs past the end");
            if (!Count(count)) return false;
            object->slots.resize(count, Slot{Slot::Tag::Value, 0, {}});
            for (auto& slot : object->slots) {
                if (!Primitive(static_cast<std::uint8_t>(object->element.primitive), slot.value))
                    return false;
            }
            return true;
        }
        object->slots.reserve(std::min(count, Remaining()));
        while (object->slots.size() < count) {
            std::uint32_t nulls = 0;
            Slot slot;
            if (!ReadValue(depth, slot, &nulls)) return false;
            const std::size_t added = nulls > 0 ? nulls : 1;
            if (added > count - object->slots.size())
                return FailAt("a run of " + std::to_string(nulls) + " nulls overruns its array");
            if (!Count(added)) return false;
            if (nulls > 0) {
                object->slots.resize(object->slots.size() + added);
            } else {
                object->slots.push_back(std::move(slot));
            }
        }
        return true;
    }

    // Resolution: from the root, each slot becomes a value of its declared type.

    bool Mismatch(const std::string& found, const VaultraType& type) {
        return Fail("a " + found + " where " + type.Name() + " is declared");
    }

    bool Resolve(const Slot& slot, const VaultraType& type, int depth, VaultraValue& out) {
        switch (slot.tag) {
        case Slot::Tag::Null:
            if (type.IsPrimitive()) return Mismatch("null", type);
            out = {};
            return true;
        case Slot::Tag::Value:
            if (!type.Admits(slot.value)) return Mismatch(slot.value.Type().Name(), type);
            out = slot.value;
            return true;
        case Slot::Tag::Reference:
            break;
        }
        auto it = objects_.find(slot.id);
        if (it == objects_.end())
            return Fail("a reference to the missing object " + std::to_string(slot.id));
        Object& object = it->second;
        switch (object.shape) {
        case Object::Shape::String:
            return Resolve(object.slots[0], type, depth, out);
        case Object::Shape::Array:
            return Fail("an array where a value is expected");
        case Object::Shape::Class:
            break;
        }
        if (!Take(object, slot.id)) return false;
        if (depth >= limits_.maxDepth)
            return Fail("objects nested deeper than " + std::to_string(limits_.maxDepth));
        auto& metadata = metadata_[object.metadata];
        if (!metadata.type) {
            auto parsed = NrbfFormat::ParseClass(metadata.name, metadata.library, limits_.maxDepth);
            if (!parsed.Ok()) return Fail(parsed.Error());
            metadata.type = std::move(parsed).Value();
        }
        const auto& actual = *metadata.type;
        if (type.Kind() != VaultraKind::Object && !(actual == type))
            return Mismatch(actual.Name(), type);
        switch (actual.Kind()) {
        case VaultraKind::List:
            return ResolveList(object, actual.Element(), depth + 1, out);
        case VaultraKind::Dictionary:
            return ResolveDictionary(object, actual.Element(), depth + 1, out);
        default:
            return ResolveRecord(object, actual.Record(), depth + 1, out);
        }
    }

    /// Marks an object as referred to; a second reference means a shared or cyclic graph.
    bool Take(Object& object, std::int32_t id) {
        if (object.used) return Fail("object " + std::to_string(id) + " is referred to twice");
        object.used = true;
        return true;
    }

    /// The slots of `object` in the order of `layout`'s members, which the object's description
    /// must match exactly (names in any order, the same types).
    bool Match(const Object& object, const ClassLayout& layout, std::vector<const Slot*>& slots) {
        const auto& metadata = metadata_[object.metadata];
        if (metadata.name != layout.name || metadata.library != layout.library ||
            metadata.memberNames.size() != layout.members.size()) {
            return Fail("the class '" + metadata.name + "' does not have the members of '" +
                        layout.name + "'");
        }
        slots.clear();
        for (const auto& [name, type] : layout.members) {
            std::size_t i = 0;
            while (i < metadata.memberNames.size() && metadata.memberNames[i] != name) ++i;
            if (i == metadata.memberNames.size() || !(metadata.memberTypes[i] == type))
                return Fail("the member '" + name + "' of '" + layout.name +
                            "' is missing or "
                            "of another type");
            slots.push_back(&object.slots[i]);
        }
        return true;
    }

    /// The array object a slot refers to, declared with elements of `element`.
    const Object* TakeArray(const Slot& slot, const MemberType& element) {
        auto it = slot.tag == Slot::Tag::Reference ? objects_.find(slot.id) : objects_.end();
        if (it == objects_.end() || it->second.shape != Object::Shape::Array)
            return Fail("a collection without its array"), nullptr;
        if (!(it->second.element == element))
            return Fail("an array of another element type than its collection's"), nullptr;
        if (!Take(it->second, slot.id)) return nullptr;
        return &it->second;
    }

    bool ResolveList(const Object& object, const VaultraType& element, int depth,
                     VaultraValue& out) {
        std::vector<const Slot*> members;
        if (!Match(object, NrbfFormat::ListLayout(element), members)) return false;
        const Object* items = TakeArray(*members[0], NrbfFormat::MemberTypeOf(element));
        if (!items) return false;
        const auto size = members[1]->value.AsInt32();
        if (size < 0 || static_cast<std::size_t>(size) > items->slots.size()) {
            return Fail("a list of " + std::to_string(size) + " items in an array of " +
                        std::to_string(items->slots.size()));
        }
        VaultraList list{element, std::vector<VaultraValue>(static_cast<std::size_t>(size))};
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (!Resolve(items->slots[i], element, depth, list.items[i])) return false;
        out = VaultraValue::List(std::move(list));
        return true;
    }

    bool ResolveDictionary(const Object& object, const VaultraType& valueType, int depth,
                           VaultraValue& out) {
        const auto& metadata = metadata_[object.metadata];
        const bool withPairs = metadata.memberNames.size() == 4;
        std::vector<const Slot*> members;
        if (!Match(object, NrbfFormat::DictionaryLayout(valueType, withPairs), members) ||
            !CheckComparer(*members[1])) {
            return false;
        }
        VaultraDictionary dictionary{valueType, {}};
        if (withPairs) {
            const auto pairLayout = NrbfFormat::PairLayout(valueType);
            const Object* pairs =
                TakeArray(*members[3], {BinaryType::SystemClass, {}, pairLayout.name, {}});
            if (!pairs) return false;
            std::vector<const Slot*> pairMembers;
            const auto keyType = VaultraType::String();
            for (const auto& slot : pairs->slots) {
                auto it =
                    slot.tag == Slot::Tag::Reference ? objects_.find(slot.id) : objects_.end();
                if (it == objects_.end() || it->second.shape != Object::Shape::Class)
                    return Fail("a dictionary entry that is not a key-value pair");
                VaultraValue key;
                VaultraValue value;
                if (!Take(it->second, slot.id) || !Match(it->second, pairLayout, pairMembers) ||
                    !Resolve(*pairMembers[0], keyType, depth, key) ||
                    !Resolve(*pairMembers[1], valueType, depth, value)) {
                    return false;
                }
                if (key.IsNull()) return Fail("a dictionary entry with a null key");
                if (!dictionary.entries.emplace(key.AsString(), std::move(value)).second)
                    return Fail("the key '" + key.AsString() + "' appears twice");
            }
        }
        out = VaultraValue::Dictionary(std::move(dictionary));
        return true;
    }

    /// The runtime shares one comparer between dictionaries, so it may be referred to often; it
    /// has no members.
    bool CheckComparer(const Slot& slot) {
        auto it = slot.tag == Slot::Tag::Reference ? objects_.find(slot.id) : objects_.end();
        std::vector<const Slot*> none;
        if (it == objects_.end() || it->second.shape != Object::Shape::Class)
            return Fail("a dictionary without its comparer");
        return Match(it->second, NrbfFormat::ComparerLayout(), none);
    }

    bool ResolveRecord(const Object& object, const VaultraRecordType& type, int depth,
                       VaultraValue& out) {
        std::vector<const Slot*> members;
        if (!Match(object, NrbfFormat::RecordLayout(type), members)) return false;
        VaultraRecord record{&type, std::vector<VaultraValue>(members.size())};
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!Resolve(*members[i], type.Members()[i].type, depth, record.fields[i]))
                return false;
        out = VaultraValue::Record(std::move(record));
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    NrbfReadLimits limits_;
    std::size_t offset_ = 0;
    std::size_t values_ = 0;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    /// Stable while more are added: objects being read hold indexes into it.
    std::deque<Metadata> metadata_;
    std::unordered_map<std::int32_t, Object> objects_;
    std::string error_;
};

} // namespace

VaultraResult<VaultraValue> NrbfReader::Read(std::span<const std::uint8_t> bytes,
                                             const NrbfReadLimits& limits) {
    return GraphReader(bytes, limits).Run();
}

} // namespace framework

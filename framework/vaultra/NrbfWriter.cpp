#include "framework/vaultra/NrbfWriter.h"

#include "framework/vaultra/NrbfFormat.h"
#include "framework/vaultra/VaultraRecordType.h"
#include "framework/vaultra/VaultraValue.h"

#include <bit>
#include <climits>
#include <deque>
#include <map>
#include <optional>

namespace framework {
namespace {

using RecordType = NrbfFormat::RecordType;
using BinaryType = NrbfFormat::BinaryType;
using ClassLayout = NrbfFormat::ClassLayout;

constexpr int kDateTimeKindShift = 62;

/// The bucket count the runtime keeps for that many entries: a prime, at least 3.
std::int32_t HashSizeFor(std::size_t count) {
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d)
            if (n % d == 0) return false;
        return true;
    };
    std::size_t size = std::max<std::size_t>(count, 3);
    while (!isPrime(size)) ++size;
    return static_cast<std::int32_t>(size);
}

bool Countable(std::size_t count) {
    return count <= static_cast<std::size_t>(INT32_MAX);
}

class GraphWriter {
public:
    VaultraResult<VaultraBytes> Run(const VaultraValue& root) {
        using Result = VaultraResult<VaultraBytes>;
        const bool isObject = root.Kind() == VaultraKind::Dictionary ||
                              root.Kind() == VaultraKind::List ||
                              root.Kind() == VaultraKind::Record;
        if (!root.IsNull() && !isObject) {
            return Result::Failure("the root must be a dictionary, a list, a record or null, not "
                                   "a " +
                                   root.Type().Name());
        }
        Record(RecordType::SerializedStreamHeader);
        Int32(root.IsNull() ? 0 : 1); // root id
        Int32(-1);                    // header id
        Int32(1);                     // major version
        Int32(0);                     // minor version
        if (root.IsNull()) {
            Record(RecordType::ObjectNull);
        } else {
            pending_.push_back({Pending::What::Value, NextId(), &root});
        }
        while (!pending_.empty() && error_.empty()) {
            const auto next = pending_.front();
            pending_.pop_front();
            WriteObject(next);
        }
        if (!error_.empty()) return Result::Failure(error_);
        Record(RecordType::MessageEnd);
        return Result::Success(std::move(bytes_));
    }

private:
    /// An object referred to and not written yet: a list, dictionary or record value, a
    /// dictionary's comparer or entries array, a list's items array.
    struct Pending {
        enum class What { Value, Comparer, Pairs, Items } what;
        std::int32_t id;
        const VaultraValue* value;
    };

    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    std::int32_t NextId() { return nextId_++; }

    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { UInt(static_cast<std::uint32_t>(value), 4); }
    void UInt(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Text(std::string_view text) {
        if (!Countable(text.size())) return Fail("a text is longer than the format can hold");
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    /// A primitive's bytes without a record header.
    void Primitive(const VaultraValue& value) {
        switch (value.Kind()) {
        case VaultraKind::Boolean:
            Byte(value.AsBoolean() ? 1 : 0);
            break;
        case VaultraKind::Int32:
            Int32(value.AsInt32());
            break;
        case VaultraKind::UInt64:
            UInt(value.AsUInt64(), 8);
            break;
        case VaultraKind::Double:
            UInt(std::bit_cast<std::uint64_t>(value.AsDouble()), 8);
            break;
        case VaultraKind::DateTime: {
            const auto date = value.AsDateTime();
            const std::uint64_t kind = date.Kind() == engine::DateTimeKind::Utc     ? 1
                                       : date.Kind() == engine::DateTimeKind::Local ? 2
                                                                                    : 0;
            UInt(static_cast<std::uint64_t>(date.Ticks()) | (kind << kDateTimeKindShift), 8);
            break;
        }
        default:
            break;
        }
    }

    std::int32_t Library(const std::string& name) {
        auto [it, added] = libraries_.emplace(name, 0);
        if (added) {
            it->second = NextId();
            Record(RecordType::BinaryLibrary);
            Int32(it->second);
            Text(name);
        }
        return it->second;
    }

    /// The additional type information of one member type.
    void TypeInfo(const NrbfFormat::MemberType& type) {
        switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            Text(type.className);
            break;
        case BinaryType::Class:
            Text(type.className);
            Int32(libraries_.at(type.library));
            break;
        default:
            break;
        }
    }

    void ClassWithId(std::int32_t id, std::int32_t metadataId) {
        Record(RecordType::ClassWithId);
        Int32(id);
        Int32(metadataId);
    }

    /// A class record's header: its description the first time the class is written, a reference
    /// to that description afterwards. The member values follow. Returns the id of the object
    /// whose record carries the description.
    std::int32_t Class(std::int32_t id, const ClassLayout& layout) {
        const auto key =
            layout.library + '\n' + layout.name + '\n' + std::to_string(layout.members.size());
        if (auto it = metadata_.find(key); it != metadata_.end()) {
            ClassWithId(id, it->second);
            return it->second;
        }
        metadata_.emplace(key, id);
        // Libraries are declared before the first record that names them.
        if (!layout.library.empty()) Library(layout.library);
        for (const auto& [name, type] : layout.members)
            if (type.binary == BinaryType::Class) Library(type.library);
        Record(layout.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(layout.name);
        Int32(static_cast<std::int32_t>(layout.members.size()));
        for (const auto& member : layout.members) Text(member.first);
        for (const auto& member : layout.members)
            Byte(static_cast<std::uint8_t>(member.second.binary));
        for (const auto& member : layout.members) TypeInfo(member.second);
        if (!layout.library.empty()) Int32(libraries_.at(layout.library));
        return id;
    }

    /// One value in a slot of a declared type: bare bytes for a primitive slot, otherwise a
    /// record (null, boxed primitive, text, or a reference to an object written later).
    void Slot(const VaultraValue& value, const VaultraType& type) {
        if (!type.Admits(value)) {
            return Fail("a " + (value.IsNull() ? std::string("null") : value.Type().Name()) +
                        " value where " + type.Name() + " is declared");
        }
        if (type.IsPrimitive()) return Primitive(value);
        switch (value.Kind()) {
        case VaultraKind::Null:
            Record(RecordType::ObjectNull);
            break;
        case VaultraKind::String:
            Record(RecordType::BinaryObjectString);
            Int32(NextId());
            Text(value.AsString());
            break;
        case VaultraKind::List:
        case VaultraKind::Dictionary:
        case VaultraKind::Record:
            Reference(Pending::What::Value, &value);
            break;
        default:
            Record(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(NrbfFormat::PrimitiveOf(value.Kind())));
            Primitive(value);
            break;
        }
    }

    /// The elements of an array of a type that is not primitive, with runs of nulls folded as the
    /// runtime does.
    void Elements(const std::vector<VaultraValue>& items, const VaultraType& type) {
        std::size_t nulls = 0;
        auto flush = [&] {
            if (nulls == 1) {
                Record(RecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                Record(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                Record(RecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        for (const auto& item : items) {
            if (item.IsNull()) {
                ++nulls;
                continue;
            }
            flush();
            Slot(item, type);
        }
        flush();
    }

    /// The header of a single-dimensional array of a class type.
    void ClassArray(std::int32_t id, std::size_t length, const NrbfFormat::MemberType& element) {
        if (element.binary == BinaryType::Class) Library(element.library);
        Record(RecordType::BinaryArray);
        Int32(id);
        Byte(NrbfFormat::kSingleArray);
        Int32(1); // rank
        Int32(static_cast<std::int32_t>(length));
        Byte(static_cast<std::uint8_t>(element.binary));
        TypeInfo(element);
    }

    void Items(std::int32_t id, const VaultraList& list) {
        const auto& element = list.element;
        const auto length = static_cast<std::int32_t>(list.items.size());
        if (element.IsPrimitive()) {
            Record(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(NrbfFormat::PrimitiveOf(element.Kind())));
            for (const auto& item : list.items) Slot(item, element);
            return;
        }
        if (element.Kind() == VaultraKind::String || element.Kind() == VaultraKind::Object) {
            Record(element.Kind() == VaultraKind::String ? RecordType::ArraySingleString
                                                         : RecordType::ArraySingleObject);
            Int32(id);
            Int32(length);
        } else {
            ClassArray(id, list.items.size(), NrbfFormat::MemberTypeOf(element));
        }
        Elements(list.items, element);
    }

    void Pairs(std::int32_t id, const VaultraDictionary& dictionary) {
        const auto layout = NrbfFormat::PairLayout(dictionary.value);
        ClassArray(id, dictionary.entries.size(), {BinaryType::SystemClass, {}, layout.name, {}});
        const auto keyType = VaultraType::String();
        std::optional<std::int32_t> described;
        for (const auto& [key, value] : dictionary.entries) {
            // Entries are structs, written inline; the runtime gives such objects negative ids.
            const auto pairId = -NextId();
            if (described) {
                ClassWithId(pairId, *described);
            } else {
                described = Class(pairId, layout);
            }
            Slot(VaultraValue::String(key), keyType);
            Slot(value, dictionary.value);
        }
    }

    void Value(std::int32_t id, const VaultraValue& value) {
        switch (value.Kind()) {
        case VaultraKind::List: {
            const auto& list = value.AsList();
            if (!Countable(list.items.size()))
                return Fail("a list is longer than the format can hold");
            const auto size = static_cast<std::int32_t>(list.items.size());
            Class(id, NrbfFormat::ListLayout(list.element));
            Reference(Pending::What::Items, &value);
            Int32(size); // _size
            Int32(size); // _version: one change per item added
            break;
        }
        case VaultraKind::Dictionary: {
            const auto& dictionary = value.AsDictionary();
            const auto& entries = dictionary.entries;
            if (!Countable(entries.size()))
                return Fail("a dictionary is larger than the format can hold");
            Class(id, NrbfFormat::DictionaryLayout(dictionary.value, !entries.empty()));
            Int32(static_cast<std::int32_t>(entries.size())); // Version: one change per entry
            Reference(Pending::What::Comparer, &value);
            Int32(entries.empty() ? 0 : HashSizeFor(entries.size()));
            if (!entries.empty()) Reference(Pending::What::Pairs, &value);
            break;
        }
        default: {
            const auto& record = value.AsRecord();
            const auto& type = *record.type;
            if (VaultraRecordType::Find(type.TypeName(), type.LibraryName()) != &type)
                return Fail("the record type '" + type.TypeName() + "' is not registered");
            if (record.fields.size() != type.Members().size()) {
                return Fail("a " + type.TypeName() + " record has " +
                            std::to_string(record.fields.size()) + " values for " +
                            std::to_string(type.Members().size()) + " members");
            }
            Class(id, NrbfFormat::RecordLayout(type));
            for (std::size_t i = 0; i < record.fields.size(); ++i)
                Slot(record.fields[i], type.Members()[i].type);
            break;
        }
        }
    }

    void Reference(Pending::What what, const VaultraValue* value) {
        const auto id = NextId();
        Record(RecordType::MemberReference);
        Int32(id);
        pending_.push_back({what, id, value});
    }

    void WriteObject(const Pending& next) {
        switch (next.what) {
        case Pending::What::Value:
            Value(next.id, *next.value);
            break;
        case Pending::What::Comparer:
            Class(next.id, NrbfFormat::ComparerLayout());
            break;
        case Pending::What::Pairs:
            Pairs(next.id, next.value->AsDictionary());
            break;
        case Pending::What::Items:
            Items(next.id, next.value->AsList());
            break;
        }
    }

    VaultraBytes bytes_;
    std::int32_t nextId_ = 1;
    std::deque<Pending> pending_;
    std::map<std::string, std::int32_t> libraries_;
    /// Class descriptions already written, by library, name and member count, with the id of the
    /// object that carried them.
    std::map<std::string, std::int32_t> metadata_;
    std::string error_;
};

} // namespace

VaultraResult<VaultraBytes> NrbfWriter::Write(const VaultraValue& root) {
    return GraphWriter().Run(root);
}

} // namespace framework

#include "framework/vaultra/NrbfReader.h"
#include "framework/vaultra/NrbfWriter.h"
#include "framework/vaultra/VaultraValue.h"
#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace framework_testing {
namespace {

using framework::NrbfReader;
using framework::NrbfReadLimits;
using framework::NrbfWriter;
using framework::VaultraCodec;
using framework::VaultraDictionary;
using framework::VaultraList;
using framework::VaultraRecordType;
using framework::VaultraType;
using framework::VaultraValue;

const std::string kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kString = "[System.String, " + kMscorlib + "]";
const std::string kObject = "[System.Object, " + kMscorlib + "]";
const std::string kDictionary =
    "System.Collections.Generic.Dictionary`2[" + kString + "," + kObject + "]";
const std::string kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[" + kString + "]";
const std::string kPair =
    "System.Collections.Generic.KeyValuePair`2[" + kString + "," + kObject + "]";
const std::string kListOfObject = "System.Collections.Generic.List`1[" + kObject + "]";
const std::string kListOfInt32 =
    "System.Collections.Generic.List`1[[System.Int32, " + kMscorlib + "]]";

VaultraValue Dictionary(std::map<std::string, VaultraValue, std::less<>> entries,
                        VaultraType value = VaultraType::Object()) {
    return VaultraValue::Dictionary(VaultraDictionary{std::move(value), std::move(entries)});
}

VaultraValue ListOf(VaultraType element, std::vector<VaultraValue> items) {
    return VaultraValue::List(VaultraList{std::move(element), std::move(items)});
}

VaultraBytes Write(const VaultraValue& root) {
    auto written = NrbfWriter::Write(root);
    EXPECT_TRUE(written.Ok()) << written.Error();
    return written.Ok() ? written.Value() : VaultraBytes{};
}

engine::DateTime Date(std::int64_t ticks, engine::DateTimeKind kind) {
    return *engine::DateTime::FromTicks(ticks, kind);
}

using Writer = std::function<void(NrbfBuilder&)>;

/// A root Dictionary<String, Object> laid out as the runtime writes it, with the entries' value
/// records written by hand, then `after` (objects the values refer to).
VaultraBytes HandWrittenDictionary(const std::vector<std::pair<std::string, Writer>>& entries,
                                   const Writer& after = {}) {
    NrbfBuilder b;
    const auto count = static_cast<std::int32_t>(entries.size());
    b.Header(1).Byte(4).Int32(1).Text(kDictionary).Int32(4);
    b.Text("Version").Text("Comparer").Text("HashSize").Text("KeyValuePairs");
    b.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).Text(kComparer).Byte(8).Text(kPair + "[]");
    b.Int32(count).Byte(9).Int32(2).Int32(3).Byte(9).Int32(3);
    b.Byte(4).Int32(2).Text(kComparer).Int32(0);
    b.Byte(7).Int32(3).Byte(0).Int32(1).Int32(count).Byte(3).Text(kPair);
    // Ids as the writer gives them: entries after the root, comparer and array.
    std::int32_t id = 4;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == 0) {
            b.Byte(4).Int32(-id++).Text(kPair).Int32(2).Text("key").Text("value").Byte(1).Byte(2);
        } else {
            b.Byte(1).Int32(-id++).Int32(-4);
        }
        b.Byte(6).Int32(id++).Text(entries[i].first);
        entries[i].second(b);
    }
    if (after) after(b);
    return b.End().Bytes();
}

Writer Int32Value(std::int32_t value) {
    return [value](NrbfBuilder& b) { b.Byte(8).Byte(8).Int32(value); };
}

/// A TestInventoryEntry record with this id; the quantity's member type is `quantityType`.
Writer EntryRecord(std::int32_t id, std::uint8_t quantityType = 0) {
    return [id, quantityType](NrbfBuilder& b) {
        b.Library(id + 1, VaultraRecordType::kFrameworkLibrary);
        b.Byte(5).Int32(id).Text("Quimbly.Tests.InventoryEntry").Int32(2);
        b.Text("itemId").Text("quantity").Byte(1).Byte(quantityType);
        if (quantityType == 0) b.Byte(8);
        b.Int32(id + 1);
        b.Byte(6).Int32(id + 2).Text("hint");
        if (quantityType == 0) {
            b.Int32(3);
        } else {
            b.Byte(6).Int32(id + 3).Text("3");
        }
    };
}

VaultraValue ReadOk(const VaultraBytes& bytes) {
    auto read = NrbfReader::Read(bytes);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Ok() ? read.Value() : VaultraValue();
}

TEST(NrbfWriter, WritesTheRuntimeDictionaryLayout) {
    EXPECT_EQ(Write(Dictionary({{"a", VaultraValue::Int32(5)}})),
              HandWrittenDictionary({{"a", Int32Value(5)}}));

    // A dictionary never filled has no entries array and a hash size of 0.
    NrbfBuilder empty;
    empty.Header(1).Byte(4).Int32(1).Text(kDictionary).Int32(3);
    empty.Text("Version").Text("Comparer").Text("HashSize");
    empty.Byte(0).Byte(3).Byte(0).Byte(8).Text(kComparer).Byte(8);
    empty.Int32(0).Byte(9).Int32(2).Int32(0);
    empty.Byte(4).Int32(2).Text(kComparer).Int32(0).End();
    EXPECT_EQ(Write(Dictionary({})), empty.Bytes());
}

TEST(NrbfWriter, WritesListsAsTheRuntimeListWithItsArray) {
    NrbfBuilder list;
    list.Header(1).Byte(4).Int32(1).Text(kListOfInt32).Int32(3);
    list.Text("_items")
        .Text("_size")
        .Text("_version")
        .Byte(7)
        .Byte(0)
        .Byte(0)
        .Byte(8)
        .Byte(8)
        .Byte(8);
    list.Byte(9).Int32(2).Int32(2).Int32(2);
    list.Byte(15).Int32(2).Int32(2).Byte(8).Int32(7).Int32(-1).End();
    EXPECT_EQ(Write(To(std::vector<std::int32_t>{7, -1})), list.Bytes());
}

TEST(NrbfWriter, RoundTripsEveryValueKind) {
    const std::string longText(20000, 'x');
    std::vector<VaultraValue> mixed = {VaultraValue::Int32(1), VaultraValue(),
                                       VaultraValue::String("two")};
    mixed.resize(mixed.size() + 300); // a run of nulls longer than 255
    mixed.push_back(VaultraValue::Boolean(false));
    const std::pair<const char*, VaultraValue> values[] = {
        {"true", VaultraValue::Boolean(true)},
        {"false", VaultraValue::Boolean(false)},
        {"int32 min", VaultraValue::Int32(std::numeric_limits<std::int32_t>::min())},
        {"int32 max", VaultraValue::Int32(std::numeric_limits<std::int32_t>::max())},
        {"uint64 max", VaultraValue::UInt64(std::numeric_limits<std::uint64_t>::max())},
        {"double", VaultraValue::Double(-1.0 / 3.0)},
        {"negative zero", VaultraValue::Double(-0.0)},
        {"infinity", VaultraValue::Double(std::numeric_limits<double>::infinity())},
        {"nan", VaultraValue::Double(std::numeric_limits<double>::quiet_NaN())},
        {"utc date",
         VaultraValue::DateTime(Date(638'000'000'000'000'000, engine::DateTimeKind::Utc))},
        {"local date", VaultraValue::DateTime(Date(1, engine::DateTimeKind::Local))},
        {"min date", VaultraValue::DateTime(engine::DateTime::MinValue())},
        {"max date",
         VaultraValue::DateTime(Date(engine::DateTime::kMaxTicks, engine::DateTimeKind::Utc))},
        {"empty text", VaultraValue::String("")},
        {"unicode text", VaultraValue::String("Gr\xc3\xbc\xc3\x9f"
                                              "e \xe6\xbc\xa2")},
        {"long text", VaultraValue::String(longText)},
        {"null", VaultraValue()},
        {"list of int32", To(std::vector<std::int32_t>{1, -2, 3})},
        {"list of bool", To(std::vector<bool>{true, false})},
        {"list of uint64", To(std::vector<std::uint64_t>{0, 1ull << 63})},
        {"list of double", To(std::vector<double>{0.5})},
        {"list of date", To(std::vector<engine::DateTime>{engine::DateTime::MinValue()})},
        {"list of text with null",
         ListOf(VaultraType::String(), {VaultraValue::String("a"), VaultraValue()})},
        {"list of objects", ListOf(VaultraType::Object(), mixed)},
        {"empty list", To(std::vector<std::string>{})},
        {"list of lists", To(std::vector<std::vector<std::int32_t>>{{1}, {}, {2, 3}})},
        {"list of records", To(std::vector<TestInventoryEntry>{{"a", 1}, {"b", 2}})},
        {"dictionary of bool", To(std::map<std::string, bool>{{"consent", true}, {"ads", false}})},
        {"empty dictionary", To(std::map<std::string, std::int32_t>{})},
        {"dictionary of objects", Dictionary({{"n", VaultraValue()}, {"d", Dictionary({})}})},
        {"dictionary of records", To(std::map<std::string, TestInventoryEntry>{{"x", {"x", 9}}})},
        {"record", To(TestInventoryPayload{true, {{"hint", 3}, {"noads", 1}}})},
        {"empty record", To(TestInventoryPayload{})},
    };
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        const auto root = Dictionary({{"value", value}, {"after", VaultraValue::Int32(1)}});
        EXPECT_EQ(ReadOk(Write(root)), root);
    }
}

TEST(NrbfWriter, RoundTripsNestedRecordsAndEveryRootKind) {
    TestProfile profile;
    profile.level = 12;
    profile.name = "Ada";
    profile.nickname = "A";
    profile.consents = {{"ads", true}};
    profile.inventory = {true, {{"hint", 3}}};
    profile.extra = To(std::vector<TestProfile>{TestProfile{}});
    const VaultraValue roots[] = {
        To(profile),
        To(std::vector<TestProfile>{profile, profile}),
        Dictionary({{"profile", To(profile)}, {"again", To(profile)}}),
        VaultraValue(),
    };
    for (const auto& root : roots) {
        SCOPED_TRACE(root.Type().Name());
        const auto read = ReadOk(Write(root));
        EXPECT_EQ(read, root);
        if (root.Kind() == framework::VaultraKind::Record) {
            EXPECT_EQ(VaultraCodec<TestProfile>::FromValue(read), profile);
        }
    }
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirDeclaredType) {
    const VaultraRecordType unregistered("Quimbly.Tests.Unregistered",
                                         std::string(VaultraRecordType::kFrameworkLibrary), {});
    const std::pair<const char*, VaultraValue> roots[] = {
        {"primitive root", VaultraValue::Int32(1)},
        {"text root", VaultraValue::String("x")},
        {"text in a list of int32", ListOf(VaultraType::Int32(), {VaultraValue::String("1")})},
        {"null in a list of int32", ListOf(VaultraType::Int32(), {VaultraValue()})},
        {"int32 in a dictionary of bool",
         Dictionary({{"a", VaultraValue::Int32(1)}}, VaultraType::Boolean())},
        {"list of objects in a list of lists of int32",
         ListOf(VaultraType::ListOf(VaultraType::Int32()), {To(std::vector<VaultraValue>{})})},
        {"record missing a value",
         VaultraValue::Record({&VaultraCodec<TestInventoryEntry>::RecordType(), {VaultraValue()}})},
        {"unregistered record", VaultraValue::Record({&unregistered, {}})},
    };
    for (const auto& [name, root] : roots) {
        SCOPED_TRACE(name);
        const auto written = NrbfWriter::Write(root);
        EXPECT_FALSE(written.Ok());
        EXPECT_FALSE(written.Error().empty());
    }
}

TEST(NrbfReader, IgnoresBytesAfterTheEndRecord) {
    const auto root = Dictionary({{"a", VaultraValue::Int32(5)}});
    auto bytes = Write(root);
    bytes.resize(bytes.size() + 200, 0);
    EXPECT_EQ(ReadOk(bytes), root);
    bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef});
    EXPECT_EQ(ReadOk(bytes), root);
}

TEST(NrbfReader, ReadsInlineObjectsAndForwardReferences) {
    const auto read = ReadOk(HandWrittenDictionary(
        {{"entry", [](NrbfBuilder& b) { b.Byte(9).Int32(50); }}}, EntryRecord(50)));
    EXPECT_EQ(read, Dictionary({{"entry", To(TestInventoryEntry{"hint", 3})}}));

    // Lists nested inside each other's item arrays, each written where it is first met.
    NrbfBuilder b;
    b.Header(1).Byte(4).Int32(1).Text(kListOfObject).Int32(3);
    b.Text("_items").Text("_size").Text("_version").Byte(5).Byte(0).Byte(0).Byte(8).Byte(8);
    constexpr int kLevels = 10;
    std::int32_t id = 2;
    for (int level = 0; level < kLevels; ++level) {
        b.Byte(16).Int32(id++).Int32(1); // items: one element
        b.Byte(1).Int32(id++).Int32(1);  // the next list, described like the first
    }
    b.Byte(16).Int32(id++).Int32(0); // the innermost list's items
    for (int level = 0; level <= kLevels; ++level) b.Int32(level == 0 ? 0 : 1).Int32(0);
    auto expected = ListOf(VaultraType::Object(), {});
    for (int level = 0; level < kLevels; ++level)
        expected = ListOf(VaultraType::Object(), {expected});
    EXPECT_EQ(ReadOk(b.End().Bytes()), expected);
}

TEST(NrbfReader, RefusesEveryTruncation) {
    TestProfile profile;
    profile.tags = {"a", "b"};
    profile.inventory.items = {{"hint", 3}};
    const auto bytes = Write(Dictionary({{"p", To(profile)}, {"n", VaultraValue::Int32(1)}}));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto read = NrbfReader::Read(std::span(bytes).first(length));
        ASSERT_FALSE(read.Ok()) << "a prefix of " << length << " bytes";
    }
}

struct HostileCase {
    const char* name;
    VaultraBytes bytes;
    const char* error; ///< A part of the expected error text.
};

VaultraBytes WithValue(const Writer& value, const Writer& after = {}) {
    return HandWrittenDictionary({{"v", value}}, after);
}

std::vector<HostileCase> HostileStreams() {
    // List<List<...<Int32>...>>, a thousand lists deep.
    const std::string nested = [] {
        constexpr int kDepth = 1000;
        std::string name;
        for (int i = 0; i < kDepth; ++i) name += "System.Collections.Generic.List`1[[";
        name += "System.Int32, ";
        name += kMscorlib;
        for (int i = 0; i < kDepth; ++i) {
            name += "]]";
            if (i + 1 < kDepth) name += ", " + kMscorlib;
        }
        return name;
    }();
    return {
        {"empty", {}, "ends early"},
        {"no header", NrbfBuilder().End().Bytes(), "header"},
        {"version 2.0", NrbfBuilder().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().Bytes(),
         "version"},
        {"unknown record kind", WithValue([](NrbfBuilder& b) { b.Byte(0x63); }),
         "unknown record kind 99"},
        {"remoting call", WithValue([](NrbfBuilder& b) { b.Byte(21); }), "remoting call"},
        {"class without member types", WithValue([](NrbfBuilder& b) { b.Byte(2); }),
         "untyped class"},
        {"header inside", WithValue([](NrbfBuilder& b) { b.Byte(0); }), "stream header"},
        {"null run outside an array", WithValue([](NrbfBuilder& b) { b.Byte(13).Byte(2); }),
         "unexpected null"},
        {"unsupported primitive",
         WithValue([](NrbfBuilder& b) { b.Byte(8).Byte(9).Int32(0).Int32(0); }),
         "unsupported primitive type 9"},
        {"boolean byte 2", WithValue([](NrbfBuilder& b) { b.Byte(8).Byte(1).Byte(2); }), "boolean"},
        {"date beyond the calendar",
         WithValue([](NrbfBuilder& b) { b.Byte(8).Byte(13).Int32(-1).Int32(0x3fffffff); }),
         "date-time"},
        {"text longer than the stream", WithValue([](NrbfBuilder& b) {
             b.Byte(6).Int32(9).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07);
         }),
         "runs past the end"},
        {"text length of six bytes", WithValue([](NrbfBuilder& b) {
             b.Byte(6).Int32(9).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x01);
         }),
         "beyond 2^31"},
        {"member count of 2^31 - 1",
         WithValue([](NrbfBuilder& b) { b.Byte(4).Int32(9).Text("x").Int32(0x7fffffff); }),
         "member count"},
        {"primitive array of 2^31 - 1",
         WithValue([](NrbfBuilder& b) { b.Byte(15).Int32(9).Int32(0x7fffffff).Byte(8); }),
         "runs past the end"},
        {"null run overrunning its array",
         WithValue([](NrbfBuilder& b) { b.Byte(16).Int32(9).Int32(3).Byte(14).Int32(0x7fffffff); }),
         "overruns"},
        {"null runs beyond the value limit", WithValue([](NrbfBuilder& b) {
             b.Byte(16).Int32(9).Int32(0x7fffffff).Byte(14).Int32(0x7fffffff);
         }),
         "more than 262144"},
        {"reference to a missing object", WithValue([](NrbfBuilder& b) { b.Byte(9).Int32(77); }),
         "missing object 77"},
        {"reference cycle", WithValue([](NrbfBuilder& b) { b.Byte(9).Int32(1); }),
         "referred to twice"},
        {"shared object",
         HandWrittenDictionary({{"a", [](NrbfBuilder& b) { b.Byte(9).Int32(50); }},
                                {"b", [](NrbfBuilder& b) { b.Byte(9).Int32(50); }}},
                               EntryRecord(50)),
         "referred to twice"},
        {"duplicate key", HandWrittenDictionary({{"k", Int32Value(1)}, {"k", Int32Value(2)}}),
         "appears twice"},
        {"duplicate object id", WithValue([](NrbfBuilder& b) { b.Byte(6).Int32(1).Text("x"); }),
         "two objects with id 1"},
        {"unknown record type",
         WithValue([](NrbfBuilder& b) { b.Byte(9).Int32(50); },
                   [](NrbfBuilder& b) {
                       b.Library(51, VaultraRecordType::kFrameworkLibrary);
                       b.Byte(5).Int32(50).Text("Quimbly.Tests.Unknown").Int32(0).Int32(51);
                   }),
         "unknown record type"},
        {"undeclared library", WithValue([](NrbfBuilder& b) {
             b.Byte(5).Int32(50).Text("Quimbly.Tests.InventoryEntry").Int32(0).Int32(51);
         }),
         "undeclared library"},
        {"record member of another type",
         WithValue([](NrbfBuilder& b) { b.Byte(9).Int32(50); }, EntryRecord(50, 1)),
         "member 'quantity'"},
        {"type arguments nested a thousand deep",
         WithValue([&nested](NrbfBuilder& b) { b.Byte(4).Int32(50).Text(nested).Int32(0); }),
         "nested too deeply"},
        {"list size beyond its array", WithValue([](NrbfBuilder& b) {
             b.Byte(4).Int32(50).Text(kListOfInt32).Int32(3);
             b.Text("_items").Text("_size").Text("_version").Byte(7).Byte(0).Byte(0);
             b.Byte(8).Byte(8).Byte(8);
             b.Byte(15).Int32(51).Int32(1).Byte(8).Int32(4).Int32(2).Int32(0);
         }),
         "a list of 2 items in an array of 1"},
        {"no end record",
         [] {
             auto bytes = WithValue(Int32Value(1));
             bytes.pop_back();
             return bytes;
         }(),
         "ends early"},
    };
}

TEST(NrbfReader, RefusesDamagedAndHostileStreams) {
    for (const auto& c : HostileStreams()) {
        SCOPED_TRACE(c.name);
        const auto read = NrbfReader::Read(c.bytes);
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << read.Error();
    }
}

TEST(NrbfReader, CapsNestingDepthWithoutRecursingIntoIt) {
    // Written by the writer: each list refers to the next, written after it.
    auto deep = ListOf(VaultraType::Object(), {});
    for (int level = 0; level < 40; ++level) deep = ListOf(VaultraType::Object(), {deep});
    const auto read = NrbfReader::Read(Write(deep));
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("nested deeper than 32"), std::string::npos) << read.Error();

    // Written by hand: a hundred thousand lists, each inside the one before.
    NrbfBuilder b;
    b.Header(1).Byte(4).Int32(1).Text(kListOfObject).Int32(3);
    b.Text("_items").Text("_size").Text("_version").Byte(5).Byte(0).Byte(0).Byte(8).Byte(8);
    std::int32_t id = 2;
    for (int level = 0; level < 100000; ++level) {
        b.Byte(16).Int32(id++).Int32(1);
        b.Byte(1).Int32(id++).Int32(1);
    }
    const auto inline_ = NrbfReader::Read(b.End().Bytes());
    ASSERT_FALSE(inline_.Ok());
    EXPECT_NE(inline_.Error().find("nested deeper than 32"), std::string::npos) << inline_.Error();
}

TEST(NrbfReader, CapsTheNumberOfValues) {
    const auto root = To(std::vector<std::int32_t>(300, 1));
    const auto bytes = Write(root);
    EXPECT_EQ(ReadOk(bytes), root);
    const auto capped = NrbfReader::Read(bytes, NrbfReadLimits{.maxValues = 100});
    ASSERT_FALSE(capped.Ok());
    EXPECT_NE(capped.Error().find("more than 100"), std::string::npos) << capped.Error();
}

} // namespace
} // namespace framework_testing

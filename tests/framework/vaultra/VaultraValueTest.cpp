#include "framework/vaultra/VaultraValue.h"

#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraCodec.h"
#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace framework_testing {
namespace {

using framework::InvalidCastError;
using framework::VaultraCodec;
using framework::VaultraKind;
using framework::VaultraType;
using framework::VaultraValue;

template <class T> T From(const VaultraValue& value) {
    return VaultraCodec<T>::FromValue(value);
}

TEST(VaultraValue, TypedAccessOfAnotherKindRaisesInvalidCast) {
    const std::pair<VaultraKind, std::function<void(const VaultraValue&)>> accessors[] = {
        {VaultraKind::Boolean, [](const VaultraValue& v) { v.AsBoolean(); }},
        {VaultraKind::Int32, [](const VaultraValue& v) { v.AsInt32(); }},
        {VaultraKind::UInt64, [](const VaultraValue& v) { v.AsUInt64(); }},
        {VaultraKind::Double, [](const VaultraValue& v) { v.AsDouble(); }},
        {VaultraKind::DateTime, [](const VaultraValue& v) { v.AsDateTime(); }},
        {VaultraKind::String, [](const VaultraValue& v) { v.AsString(); }},
        {VaultraKind::List, [](const VaultraValue& v) { v.AsList(); }},
        {VaultraKind::Dictionary, [](const VaultraValue& v) { v.AsDictionary(); }},
        {VaultraKind::Record, [](const VaultraValue& v) { v.AsRecord(); }},
    };
    const VaultraValue values[] = {
        VaultraValue(),
        VaultraValue::Boolean(true),
        VaultraValue::Int32(1),
        VaultraValue::UInt64(1),
        VaultraValue::Double(1),
        VaultraValue::DateTime(engine::DateTime::MinValue()),
        VaultraValue::String("1"),
        To(std::vector<std::int32_t>{1}),
        To(std::map<std::string, bool>{{"1", true}}),
        To(TestInventoryEntry{"1", 1}),
    };
    for (const auto& value : values) {
        for (const auto& [kind, access] : accessors) {
            SCOPED_TRACE(std::string(framework::VaultraKindName(value.Kind())) + " as " +
                         framework::VaultraKindName(kind));
            if (value.Kind() == kind) {
                EXPECT_NO_THROW(access(value));
            } else {
                EXPECT_THROW(access(value), InvalidCastError);
            }
        }
    }
}

TEST(VaultraValue, CastsAreExactForCollectionsAndRecords) {
    const auto objects = To(std::vector<VaultraValue>{VaultraValue::Int32(1)});
    EXPECT_THROW(From<std::vector<std::int32_t>>(objects), InvalidCastError);
    EXPECT_EQ(From<std::vector<VaultraValue>>(objects)[0].AsInt32(), 1);

    const auto flags = To(std::map<std::string, bool>{{"a", true}});
    EXPECT_THROW((From<std::map<std::string, std::int32_t>>(flags)), InvalidCastError);
    EXPECT_THROW((From<std::map<std::string, VaultraValue>>(flags)), InvalidCastError);
    EXPECT_EQ((From<std::map<std::string, bool>>(flags)),
              (std::map<std::string, bool>{{"a", true}}));

    const auto entry = To(TestInventoryEntry{"hint", 3});
    EXPECT_THROW(From<TestInventoryPayload>(entry), InvalidCastError);
    EXPECT_THROW(From<std::string>(entry), InvalidCastError);
    EXPECT_THROW(From<std::int32_t>(VaultraValue::Boolean(true)), InvalidCastError);
    EXPECT_THROW(From<std::uint64_t>(VaultraValue::Int32(1)), InvalidCastError);
}

TEST(VaultraValue, NullReadsAsDefaultOrNulloptButNotAsAPrimitive) {
    const VaultraValue null;
    EXPECT_EQ(From<std::string>(null), "");
    EXPECT_TRUE(From<std::vector<std::int32_t>>(null).empty());
    EXPECT_EQ(From<TestInventoryPayload>(null), TestInventoryPayload{});
    EXPECT_FALSE(From<std::optional<TestInventoryPayload>>(null).has_value());
    EXPECT_FALSE(From<std::optional<std::string>>(null).has_value());
    EXPECT_TRUE(To(std::optional<std::string>()).IsNull());
    EXPECT_THROW(From<bool>(null), InvalidCastError);
    EXPECT_THROW(From<double>(null), InvalidCastError);
}

TEST(VaultraValue, RecordsConvertBothWaysWithTheirDescribedTypes) {
    TestProfile profile;
    profile.flag = true;
    profile.level = -7;
    profile.coins = 1ull << 40;
    profile.ratio = 0.25;
    profile.since =
        *engine::DateTime::FromTicks(638'000'000'000'000'000, engine::DateTimeKind::Utc);
    profile.name = "Ada";
    profile.tags = {"a", "b"};
    profile.consents = {{"ads", false}, {"analytics", true}};
    profile.inventory = {true, {{"hint", 3}, {"noads", 1}}};
    profile.extra = VaultraValue::UInt64(9);

    const auto value = To(profile);
    const auto& type = VaultraCodec<TestProfile>::RecordType();
    EXPECT_EQ(value.AsRecord().type, &type);
    EXPECT_EQ(type.LibraryName(), framework::VaultraRecordType::kServicesLibrary);
    EXPECT_EQ(type.Members()[7].type, VaultraType::ListOf(VaultraType::String()));
    EXPECT_EQ(type.Members()[9].type,
              VaultraType::RecordOf(VaultraCodec<TestInventoryPayload>::RecordType()));
    EXPECT_EQ(From<TestProfile>(value), profile);
}

TEST(VaultraValue, EqualityIsByStoredBits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(VaultraValue::Double(nan), VaultraValue::Double(nan));
    EXPECT_NE(VaultraValue::Double(0.0), VaultraValue::Double(-0.0));
    EXPECT_NE(VaultraValue::Int32(1), VaultraValue::UInt64(1));
    const auto ticks = 638'000'000'000'000'000;
    EXPECT_NE(
        VaultraValue::DateTime(*engine::DateTime::FromTicks(ticks, engine::DateTimeKind::Utc)),
        VaultraValue::DateTime(*engine::DateTime::FromTicks(ticks)));
    EXPECT_NE(To(std::vector<VaultraValue>{}), To(std::vector<std::string>{}));
}

} // namespace
} // namespace framework_testing

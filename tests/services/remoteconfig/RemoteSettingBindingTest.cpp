/*
 * Checks how `Dorvish` moves remote values into the fields of a settings asset, and what survives
 * when a value does not fit. A test first writes the cache, then calls `NewProcess`, which builds
 * a fresh asset and registers it with a provider, and last `StartDorvish`. The outcome is read in
 * three places: the field itself, the saved cache entry and the log. One test leaves `Dorvish` out
 * and works on single `RemoteSettingField` objects.
 */
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

#include "framework/vaultra/VaultraValue.h"

#include <gmock/gmock.h>

namespace testing_remoteconfig {
namespace {

using framework::VaultraValue;
using Parser = services::RemoteSettingAttribute::Parser;

class RemoteSettingBindingTest : public RemoteConfigTest {
protected:
    /// The field of `key` as the cache carries it.
    RemoteValue Field(const std::string& key) {
        // The field list is built anew from the current `settings`, so this works only after
        // `NewProcess` has made the asset. Values come back in their cached form: an enum as its
        // integer, a JSON field as its text, such as `["a"]`.
        const auto fields = services::RemoteBoundAsset::Of(settings, &BoundSettings::Describe);
        for (const auto& field : *fields.fields) {
            if (field.attribute.Name == key)
                return field.extract(settings.get(), field.attribute.ParserType);
        }
        // A mistyped key ends the test here instead of comparing some default value.
        throw std::out_of_range(key);
    }
};

TEST_F(RemoteSettingBindingTest, ABadValueIsConfinedToItsField) {
    // Where the bad value comes in: from the saved cache, as the provider's answer, or as a read
    // that throws.
    enum class Stage { Cache, Provider, ProviderThrows };
    struct Row {
        const char* name;
        const char* key;
        Stage stage;
        /// The cached value (Cache) or the provider's answer (Provider).
        VaultraValue stored;
        RemoteValue answer;
        const char* line;
        // The two results differ for a refused provider answer: the field keeps its shipped value
        // while the cache takes the answer. With "seven" for `count` the field stays 3 and the
        // cache holds "seven". A refused cache entry is instead replaced by the shipped value, so
        // both are 3.
        RemoteValue fieldAfter;
        RemoteValue cacheAfter;
    };
    // Builds a list value, which serves as a cache entry that no bound field can read.
    const auto list = [](std::vector<VaultraValue> items) {
        return VaultraValue::List({framework::VaultraType::Object(), std::move(items)});
    };
    const Row rows[] = {
        {"int field, text cached", "count", Stage::Cache, VaultraValue::String("seven"), {},
         "Re-adding count to cache", 3, 3},
        {"bool field, int cached", "flag", Stage::Cache, VaultraValue::Int32(1), {},
         "Re-adding flag to cache", false, false},
        {"float field, double cached", "ratio", Stage::Cache, VaultraValue::Double(0.25), {},
         "Re-adding ratio to cache", 0.5f, 0.5f},
        {"64-bit field, 32-bit cached", "big", Stage::Cache, VaultraValue::Int32(5), {},
         "Re-adding big to cache", std::int64_t{40}, std::int64_t{40}},
        {"static field, unreadable cache", "shared", Stage::Cache,
         list({VaultraValue::Int32(1)}), {}, "Re-adding shared to cache", 9, 9},
        {"JSON field, cached text not JSON", "names", Stage::Cache, VaultraValue::String("[oops"),
         {}, "Couldn't parse names : [oops", R"(["a"])", R"(["a"])"},
        {"JSON field, cached JSON of another shape", "names", Stage::Cache,
         VaultraValue::String(R"({"x":1})"), {}, R"(Couldn't parse names : {"x":1})", R"(["a"])",
         R"(["a"])"},
        {"int field, text answered", "count", Stage::Provider, {}, "seven",
         "Couldn't set value to config field", 3, "seven"},
        {"double field, single answered", "weight", Stage::Provider, {}, 2.f,
         "Couldn't set value to config field", 1.25, 2.f},
        {"enum field, text answered", "mode", Stage::Provider, {}, "High",
         "Couldn't set value to config field", 1, "High"},
        {"enum field, integer out of its range answered", "mode", Stage::Provider, {},
         std::int64_t{10000000007}, "Couldn't set value to config field", 1,
         std::int64_t{10000000007}},
        {"JSON field, answer of another shape", "names", Stage::Provider, {}, "[1,2]",
         "Couldn't parse names: [1,2]", R"(["a"])", "[1,2]"},
        {"bool field, provider throws", "flag", Stage::ProviderThrows, {}, {},
         "Couldn't update cache", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both branches rewrite the cache, which also drops what the row before left in it.
        // `StoreCache({})` still writes the version key, so the start sees a cache of the running
        // version with no values.
        if (row.stage == Stage::Cache)
            StoreCache({{row.key, row.stored}});
        else
            StoreCache({});
        FakeProvider provider;
        if (row.stage == Stage::Provider) provider.values[row.key] = row.answer;
        if (row.stage == Stage::ProviderThrows) provider.failing.insert(row.key);
        NewProcess(provider);
        // Several rows expect the same text, such as "Couldn't set value to config field", so only
        // lines logged after this point are counted for the row.
        const auto before = Lines(Dorvish::kLoggerName).size();
        StartDorvish();
        const auto lines = Lines(Dorvish::kLoggerName);
        const auto matching =
            std::count_if(lines.begin() + before, lines.end(), [&](const std::string& line) {
                return line.find(row.line) != std::string::npos;
            });
        // Exactly one line: the bad value is reported, and not reported again later in the same
        // start.
        EXPECT_EQ(matching, 1);
        EXPECT_EQ(Field(row.key), row.fieldAfter);
        EXPECT_EQ(SavedEntry(row.key), row.cacheAfter);
        // Even a provider that throws on a read does not make the start fail.
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
        // The other fields were bound and synced as usual.
        EXPECT_EQ(SavedEntry("label"), RemoteValue("shipped"));
        provider.values.clear();
    }
}

TEST(RemoteSettingField, ANumberTheFieldCannotHoldIsRefusedAndTheFieldKept) {
    std::vector<int> levels{3};
    // The accessor ignores its object pointer and returns the local variable, which is why
    // `nullptr` can be passed below.
    const auto field = services::RemoteSettingField::Of<std::vector<int>>(
        "levels", {"levels", false, Parser::JSON},
        [&levels](void*) -> std::vector<int>& { return levels; });
    // The first two numbers lie outside the 32-bit range of -2147483648 to 2147483647, and the
    // third is not whole.
    for (const auto* text : {"[1e10]", "[-3e9]", "[1.5]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(field.parse(nullptr, text), std::invalid_argument);
        EXPECT_EQ(levels, std::vector<int>{3});
    }
    field.parse(nullptr, "[4, 5]");
    EXPECT_EQ(levels, (std::vector<int>{4, 5}));

    Mode mode = Mode::High;
    const auto modeField = services::RemoteSettingField::Of<Mode>(
        "mode", {"mode"}, [&mode](void*) -> Mode& { return mode; });
    // The low 32 bits of 2^40 are all zero, so a plain narrowing cast would turn it into
    // `Mode::Off`. The next check would show that, because `mode` starts as `High`.
    EXPECT_THROW(modeField.store(nullptr, RemoteValue(std::int64_t{1} << 40)),
                 std::invalid_argument);
    EXPECT_EQ(mode, Mode::High);
    modeField.store(nullptr, RemoteValue(std::int64_t{1}));
    EXPECT_EQ(mode, Mode::Low);
}

TEST_F(RemoteSettingBindingTest, AValidCacheFillsEveryKindOfField) {
    // Each value differs from the shipped one, so a field that was skipped shows up. `big` needs
    // more than 32 bits, which also reveals narrowing.
    StoreCache({{"flag", VaultraValue::Boolean(true)},
                {"count", VaultraValue::Int32(12)},
                {"big", RemoteValue(std::int64_t{1} << 40).ToStored()},
                {"ratio", RemoteValue(0.75f).ToStored()},
                {"weight", VaultraValue::Double(9.5)},
                {"label", VaultraValue()},
                {"mode", VaultraValue::Int32(7)},
                {"names", VaultraValue::String(R"(["x","y"])")},
                {"shared", VaultraValue::Int32(4)}});
    FakeProvider provider;
    // The provider never answers, so the values checked below can only come from the cache.
    provider.resultAtStart.reset();
    NewProcess(provider);
    StartDorvish();
    EXPECT_TRUE(settings->flag);
    EXPECT_EQ(settings->count, 12);
    EXPECT_EQ(settings->big, std::int64_t{1} << 40);
    EXPECT_FLOAT_EQ(settings->ratio, 0.75f);
    EXPECT_DOUBLE_EQ(settings->weight, 9.5);
    EXPECT_EQ(settings->label, "") << "a null text is the empty text";
    EXPECT_EQ(settings->mode, Mode::High);
    EXPECT_EQ(settings->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(BoundSettings::shared, 4);
    // The defaults follow the cached value too, so a provider that falls back to them answers with
    // the cached text and not the shipped `["a"]`.
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("names"), RemoteValue(R"(["x","y"])"));
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Couldn't"), 0u);
    // A "Re-adding" line would mean that an entry was refused and overwritten with the shipped
    // value.
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Re-adding"), 0u);
}

TEST_F(RemoteSettingBindingTest, AnEmptyJsonAnswerChangesNothing) {
    FakeProvider provider;
    provider.values["names"] = "";
    NewProcess(provider);
    StartDorvish();
    EXPECT_EQ(settings->names, (std::vector<std::string>{"a"}));
    // Unlike an answer of the wrong shape, this one leaves no complaint in the log.
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Couldn't"), 0u);
}

} // namespace
} // namespace testing_remoteconfig

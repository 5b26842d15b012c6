#include "engine/assets/FieldCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

BindContext Context() {
    return BindContext("Config/Test", [](std::string_view) { return nullptr; });
}

TEST(FieldCodec, TablesReadEveryEntryOrKeepTheOldTable) {
    using Table = std::map<std::string, std::map<std::string, int>>;
    Table table{{"old", {}}};
    auto context = Context();
    ASSERT_TRUE(
        FieldCodec<Table>::Read(json::parse(R"({"a": {"x": 1}, "b": {}})"), table, context));
    EXPECT_EQ(table, (Table{{"a", {{"x", 1}}}, {"b", {}}}));

    for (const auto* bad : {R"([1])", R"({"a": {"x": "one"}})", R"("text")"}) {
        SCOPED_TRACE(bad);
        auto failing = Context();
        EXPECT_FALSE(FieldCodec<Table>::Read(json::parse(bad), table, failing));
        EXPECT_EQ(table, (Table{{"a", {{"x", 1}}}, {"b", {}}}));
        ASSERT_EQ(failing.Errors().size(), 1u);
    }
    auto kinds = Context();
    FieldCodec<Table>::Read(json::array(), table, kinds);
    EXPECT_THAT(kinds.Errors()[0], HasSubstr("expects a table"));
}

TEST(FieldCodec, OptionalValuesAreNullOrTheValue) {
    std::optional<std::map<std::string, std::string>> value;
    auto context = Context();
    ASSERT_TRUE(FieldCodec<decltype(value)>::Read(json::parse(R"({"en": "OK"})"), value, context));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->at("en"), "OK");
    ASSERT_TRUE(FieldCodec<decltype(value)>::Read(json(nullptr), value, context));
    EXPECT_FALSE(value);
    EXPECT_FALSE(FieldCodec<decltype(value)>::Read(json(3), value, context));
    EXPECT_FALSE(value);

    std::optional<std::string> copy;
    FieldCodec<std::optional<std::string>>::Copy(std::optional<std::string>("x"), copy, {});
    EXPECT_EQ(copy, "x");
    FieldCodec<std::optional<std::string>>::Copy(std::nullopt, copy, {});
    EXPECT_EQ(copy, std::nullopt);
}

} // namespace
} // namespace engine

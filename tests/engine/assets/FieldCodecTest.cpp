#include "engine/assets/FieldCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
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

enum class Mode { Low, High };
enum class Tint : std::int8_t { Red, Green };

/// A number read into a field of type `T` that holds `shipped`: `read` is the value it takes,
/// none when it is refused (with `problem`) and the field keeps `shipped`.
template <class T> struct NumberRow {
    json value;
    std::optional<T> read;
    const char* problem = "";
};

template <class T>
void ExpectNumbers(const char* type, T shipped, std::initializer_list<NumberRow<T>> rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(type) + " from " + row.value.dump());
        T field = shipped;
        auto context = Context();
        EXPECT_EQ(FieldCodec<T>::Read(row.value, field, context), row.read.has_value());
        EXPECT_TRUE(field == row.read.value_or(shipped));
        if (row.read) continue;
        ASSERT_EQ(context.Errors().size(), 1u);
        EXPECT_THAT(context.Errors()[0], HasSubstr(row.problem));
    }
}

TEST(FieldCodec, ANumberTheFieldCannotHoldIsRefusedAndTheFieldKeepsItsValue) {
    const json nan = json(std::numeric_limits<double>::quiet_NaN());
    const json infinity = json(std::numeric_limits<double>::infinity());
    const char* wholeInt = "expects a whole number from -2147483648 to 2147483647";
    const char* finite = "expects a finite number within the range of the field";
    ExpectNumbers<int>("int", 7,
                       {{json(2147483647), 2147483647},
                        {json(-2147483648.0), -2147483648},
                        {json(1e10), {}, wholeInt},
                        {json(2147483648.0), {}, wholeInt},
                        {json(-1e300), {}, wholeInt},
                        {json(1.5), {}, "expects a whole number"},
                        {nan, {}, wholeInt},
                        {infinity, {}, wholeInt}});
    ExpectNumbers<unsigned>("unsigned", 7u,
                            {{json(4294967295.0), 4294967295u},
                             {json(-1), {}, "from 0 to 4294967295"},
                             {json(4294967296.0), {}, "from 0 to 4294967295"}});
    ExpectNumbers<std::int64_t>("int64", 7,
                                {{json(1e18), std::int64_t{1000000000000000000}},
                                 {json(9.3e18), {}, "expects a whole number from"}});
    ExpectNumbers<float>("float", 0.5f,
                         {{json(0.25), 0.25f},
                          {json(3e38), 3e38f},
                          {json(1e39), {}, finite},
                          {json(-1e39), {}, finite},
                          {nan, {}, finite},
                          {infinity, {}, finite}});
    ExpectNumbers<double>("double", 0.5, {{json(1e300), 1e300}, {infinity, {}, finite}});
    ExpectNumbers<Mode>("enum", Mode::Low,
                        {{json(1), Mode::High},
                         {json(1e10), {}, wholeInt},
                         {json(0.5), {}, "expects a whole number"},
                         {nan, {}, wholeInt}});
    ExpectNumbers<Tint>("8-bit enum", Tint::Green,
                        {{json(0), Tint::Red}, {json(300), {}, "from -128 to 127"}});
}

TEST(FieldCodec, AVectorWithAMemberOutOfRangeKeepsEveryMember) {
    Vector2 field{1.f, 2.f};
    auto context = Context();
    EXPECT_FALSE(FieldCodec<Vector2>::Read(json::array({5, 1e39}), field, context));
    EXPECT_EQ(field.x, 1.f);
    EXPECT_EQ(field.y, 2.f);
    EXPECT_THAT(context.Errors(), ElementsAre(HasSubstr("expects a finite number")));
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

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/Culture.h"
#include "game/core/tools/Constants_FV.h"
#include "game/core/tools/ExtensionHelpers.h"
#include "game/core/tools/IndexFrame.h"
#include "game/core/tools/IntegerExtensions.h"
#include "game/core/tools/V2.h"
#include "game/core/tools/V3.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace game {
namespace {

TEST(IntegerExtensions, AbbreviatesWithTheStudioTable) {
    struct Row {
        int number;
        const char* expected;
    };
    const Row rows[] = {
        {0, "0"},           {999, "999"},       {-5000, "-5000"}, // below 1000, so written out
        {1000, "1k"},       {1005, "1.01k"},                      // half away from zero
        {1500, "1.50k"},    {2000, "2k"},       {12345, "12.35k"},
        {999999, "1000k"}, // the single-precision exponent comes out as 1
        {1000000, "1m"},    {1234567, "1.23m"}, {999999999, "1b"},
        {INT_MAX, "2.15b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(IntegerExtensions::AbbrivateNum(row.number), row.expected);
    }
}

TEST(IntegerExtensions, WritesDecimalsInTheCurrentCulture) {
    engine::Culture comma{.name = "de-DE", .decimalSeparator = ",", .groupSeparator = "."};
    engine::Culture::SetCurrent(&comma);
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(1500), "1,50k");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(3000), "3k");
    engine::Culture::SetCurrent(nullptr);
}

TEST(ExtensionHelpers, SuffixTableHasFiveLettersThenEveryPair) {
    const auto& table = ExtensionHelpers::CURRENCY_ABBREVATIONS();
    ASSERT_EQ(table.size(), 681u);
    const std::pair<std::size_t, const char*> entries[] = {
        {0, "k"},  {1, "m"},  {2, "b"},   {3, "t"},   {4, "q"},
        {5, "aa"}, {6, "ab"}, {30, "az"}, {31, "ba"}, {680, "zz"}};
    for (const auto& [index, suffix] : entries) {
        SCOPED_TRACE(index);
        EXPECT_EQ(table[index], suffix);
    }
    EXPECT_EQ(&table, &ExtensionHelpers::CURRENCY_ABBREVATIONS()) << "made once";
}

TEST(V2, TruncatesTowardZeroAndWorksComponentByComponent) {
    EXPECT_EQ(V2(1.9f, -1.9f), V2(1.f, -1.f));
    EXPECT_EQ(V2(2.f, 3.f) * V2(4.f, -5.f), V2(8.f, -15.f)) << "not a dot product";
    EXPECT_EQ(V2(2.f, 3.f) + V2::One, V2(3.f, 4.f));
    EXPECT_EQ(V2(2.f, 3.f) - V2::Right, V2(1.f, 3.f));
    EXPECT_EQ(V2::Zero, V2());
    EXPECT_EQ(V2::Up, V2(0.f, 1.f));
    const engine::Vector2 flat = V2(0.f, 100.f);
    EXPECT_EQ(flat, (engine::Vector2{0.f, 100.f}));
    const engine::Vector3 deep = V2(-3.f, 7.f);
    EXPECT_EQ(deep, (engine::Vector3{-3.f, 7.f, 0.f}));
    EXPECT_EQ(V2(0.f, 100.f).ToString(), "(0, 100)");
}

TEST(V3, WorksComponentByComponent) {
    EXPECT_EQ(V3(1, 2, 3) + V3::One, V3(2, 3, 4));
    EXPECT_EQ(V3(1, 2, 3) - V3::Up, V3(1, 1, 3));
    EXPECT_EQ(V3(1, 2, 3) * V3(2, -1, 0), V3(2, -2, 0));
    EXPECT_EQ(V3::Left, V3(-1, 0, 0));
    EXPECT_EQ(V3::Right, V3(1, 0, 0));
    EXPECT_EQ(V3::Zero, V3());
    EXPECT_EQ(V3(-1, 0, 7).ToString(), "(-1, 0, 7)");
}

TEST(IndexFrame, TurnsFramesAtThirtyPerSecondIntoSeconds) {
    const IndexFrame cue(4, 45);
    EXPECT_EQ(cue.Index, 4);
    EXPECT_FLOAT_EQ(cue.Time, 1.5f);
    EXPECT_FLOAT_EQ(IndexFrame(0, 1).Time, 1.f / 30.f);
}

class ConstantsTest : public testing_support::EngineTest {};

TEST_F(ConstantsTest, FirstSessionIsOneUntilStored) {
    EXPECT_EQ(Constants_FV::IsFirstSession(), 1);
    Constants_FV::SetIsFirstSession(0);
    EXPECT_EQ(Constants_FV::IsFirstSession(), 0);
    EXPECT_EQ(engine::StoredPreferences::GetInt("IsFirstSession", -1), 0);
}

} // namespace
} // namespace game

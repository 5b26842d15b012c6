/*
 * Checks how cross-promotion rules pass between a JSON text field and typed entries. One test
 * swaps the text under a living settings object, one feeds in broken text and counts the logged
 * errors, and one writes entries out as JSON and parses them into a second object.
 */
#include "game/services/crosspromo/CrossPromoSettings.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::CrossPromoSettings;

class CrossPromoRules : public testing_support::EngineTest {};

TEST_F(CrossPromoRules, ReadsTheRulesTextOnEveryRead) {
    CrossPromoSettings settings;
    settings.crossPromoDataList =
        R"([{"displayIndex": 5, "isVideo": false, "volumeAmount": 0, "cardType": 1}])";
    auto rules = settings.CrossPromoDataList();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].displayIndex, 5);
    EXPECT_EQ(rules[0].cardType, 1);
    // The same object gets new text, so a result cached by the first read would fail the checks
    // below.
    settings.crossPromoDataList =
        R"([{"displayIndex": 2, "isVideo": true, "volumeAmount": 0.5, "cardType": 0}])";
    rules = settings.CrossPromoDataList();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_TRUE(rules[0].isVideo);
    EXPECT_FLOAT_EQ(rules[0].volumeAmount, 0.5f);
    EXPECT_EQ(CrossPromoSettings::GetPinnedPromoID(), "Quimbly2");
}

TEST_F(CrossPromoRules, AMalformedRulesTextCountsAsNoRules) {
    for (const char* text :
         {"[{", "{\"displayIndex\": 5}", "[1, 2]", "[{\"displayIndex\": \"x\"}]"}) {
        SCOPED_TRACE(text);
        CrossPromoSettings settings;
        settings.crossPromoDataList = text;
        // Cleared for every text, since errors add up in the log and the second row would
        // otherwise count two.
        Log().Clear();
        EXPECT_TRUE(settings.CrossPromoDataList().empty());
        EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 1);
    }
    CrossPromoSettings empty;
    EXPECT_TRUE(empty.CrossPromoDataList().empty());
    // The log still holds the one error of the loop's last row, so a count of one means the unset
    // text added none.
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 1) << "no text is simply no rules";
}

TEST_F(CrossPromoRules, TheEditorToolsRoundTrip) {
    CrossPromoSettings settings;
    settings.crossPromoData = {{3, true, 0.25f, 0}, {7, false, 1.f, 1}};
    settings.ConvertCrossPromoDataToJson();
    CrossPromoSettings copy;
    copy.ParseJsonToCrossPromoList(settings.crossPromoDataList);
    ASSERT_EQ(copy.crossPromoData.size(), 2u);
    EXPECT_EQ(copy.crossPromoData[1].displayIndex, 7);
    EXPECT_FLOAT_EQ(copy.crossPromoData[0].volumeAmount, 0.25f);
}

} // namespace

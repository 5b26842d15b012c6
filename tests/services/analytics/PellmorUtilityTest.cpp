/*
 * Checks how an event name becomes a service token, how the name builders format their parts, when
 * a conversion value is handed out, and what validation reports for a faulty table. The fixture
 * writes its event table in the constructor, so the lookups in its tests resolve against that
 * table. Lookup rows also read the logger after each call, because a name that is not in the table
 * is answered with the name itself plus a warning. The plain tests at the end build their events
 * in place and need no config.
 */
#include "services/analytics/PellmorUtility.h"

#include "engine/application/Application.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorConfig.h"
#include "services/analytics/UtilityExtensions.h"
#include "services/analytics/generated/EventNames.h"
#include "tests/services/analytics/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PellmorUtilityTest : public testing_analytics::AnalyticsTest {
protected:
    PellmorUtilityTest() {
        // Each entry serves one case. iap_total has a different token for each service and
        // platform, and the level 1 key ends in a blank and uses the older adjustToken spelling.
        // empty_token exists but holds an empty string, which differs from a missing key.
        // stored_only carries a fine value of 9 while its conversion flag is off.
        WritePellmorConfig(
            {{"events",
              {{"iap_total",
                {{"token", "iap_total_fb"},
                 {"_adjustToken", "adj_android"},
                 {"_overrideAdjustTokenForIOS", true},
                 {"_adjustTokenIOS", "adj_ios"}}},
               {"level1_start ", {{"token", "level1_fb"}, {"adjustToken", "adj_l1"}}},
               {"level5_start", {{"token", "level5_fb"}, {"_adjustToken", "adj_l5"}}},
               {"empty_token", {{"token", ""}, {"_adjustToken", "adj_e"}}},
               {"bonus",
                {{"token", "bonus"},
                 {"isConversionEvent", true},
                 {"ConversionValue", {{"FineValue", 5}, {"_coarseValue", 1}}}}},
               {"stored_only",
                {{"token", "s"},
                 {"isConversionEvent", false},
                 {"ConversionValue", {{"FineValue", 9}}}}}}}});
    }
    // Reading also removes the lines, which the token table relies on: a row that expects silence
    // can follow a row that warned.
    std::vector<std::string> Lines() { return TakeLines(Pellmor::kLoggerName); }
};

TEST_F(PellmorUtilityTest, TokensDependOnTheExactServiceKind) {
    struct Row {
        const char* name;
        // The service kind is a template argument and cannot be table data, so each row wraps its
        // own call. The call runs inside the loop, which keeps its log lines with its row.
        std::function<std::string()> token;
        std::string expected;
        // True when the name misses the table. An empty result alone does not warn, as the empty
        // token and empty name rows show.
        bool warns;
    };
    // iap_total has its iOS override switched on, yet adj_android is expected here: the override
    // has no effect on the platform the fixture starts with.
    const Row rows[] = {
        {"adjust", [] { return PellmorUtility::GetToken<IAdjustAnalyticsService>("iap_total"); },
         "adj_android", false},
        {"firebase",
         [] { return PellmorUtility::GetToken<IFirebaseAnalyticsService>("iap_total"); },
         "iap_total_fb", false},
        {"any other kind", [] { return PellmorUtility::GetToken<IAnalyticsService>("iap_total"); },
         "iap_total_fb", false},
        {"old field name",
         [] { return PellmorUtility::GetToken<IAdjustAnalyticsService>("level1_start "); },
         "adj_l1", false},
        {"built level 1 misses the key with the blank",
         [] {
             // The builder yields "level1_start" without the blank, so the exact lookup misses
             // "level1_start " and returns the built name with a warning.
             return PellmorUtility::GetToken<IAdjustAnalyticsService>(
                 PellmorUtility::GetLevelEventName(1, "start"));
         },
         "level1_start", true},
        {"built level 5 hits",
         [] {
             // The level 5 key has no blank, so the built "level5_start" matches and gives adj_l5.
             return PellmorUtility::GetToken<IAdjustAnalyticsService>(
                 PellmorUtility::GetLevelEventName(5, "start"));
         },
         "adj_l5", false},
        {"case-sensitive key",
         [] { return PellmorUtility::GetToken<IFirebaseAnalyticsService>("IAP_TOTAL"); },
         "IAP_TOTAL", true},
        {"empty token does not fall back",
         [] { return PellmorUtility::GetToken<IFirebaseAnalyticsService>("empty_token"); }, "",
         false},
        {"empty name", [] { return PellmorUtility::GetToken<IFirebaseAnalyticsService>(""); }, "",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.token(), row.expected);
        // Must come after the token call, since that call is what writes the warning.
        const auto lines = Lines();
        // The warning holds the event name and the returned fallback. On a miss they are the same
        // text, so the expected value fills both places.
        if (row.warns)
            EXPECT_THAT(lines, ElementsAre("W|Event " + row.expected +
                                           " not found in Pellmor.Config.events. Returning " +
                                           row.expected + "."));
        else
            EXPECT_THAT(lines, IsEmpty());
    }
}

TEST_F(PellmorUtilityTest, OffAndroidTheOverriddenAdjustTokenApplies) {
    // Only the platform is changed; the other facts are carried over from the current ones.
    auto facts = engine::Application::Facts();
    facts.platform = engine::RuntimePlatform::IPhonePlayer;
    engine::Application::Reset(facts);
    EXPECT_EQ(PellmorUtility::GetToken<IAdjustAnalyticsService>("iap_total"), "adj_ios");
    // This entry has no override, so it keeps its one Adjust token on iOS too.
    EXPECT_EQ(PellmorUtility::GetToken<IAdjustAnalyticsService>("level5_start"), "adj_l5");
}

TEST_F(PellmorUtilityTest, BuildersUseTheTagsAndFormats) {
    struct Row {
        std::function<std::string()> build;
        std::string expected;
    };
    // Shared by both rounds, so the same builders are checked first with the default tags and then
    // with configured ones.
    const auto check = [](const std::vector<Row>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].expected);
            EXPECT_EQ(rows[i].build(), rows[i].expected);
        }
    };
    // The first config sets no tags, so these rows pin the defaults. An IAP name keeps what
    // follows the last dot: "com.fernvale.quimbly.noads" gives "iap_noads", "coins" is used whole,
    // and an empty id leaves the bare prefix. The level rows cover the integer types: 4000000000
    // exceeds the signed 32-bit range and must not wrap, and -3 keeps its sign.
    check({
        {[] { return PellmorUtility::GetIapEventName("com.fernvale.quimbly.noads"); }, "iap_noads"},
        {[] { return PellmorUtility::GetIapEventName("com.fernvale.noads", "usercancelled"); },
         "iap_noads_usercancelled"},
        {[] { return PellmorUtility::GetIapEventName("coins"); }, "iap_coins"},
        {[] { return PellmorUtility::GetIapEventName(""); }, "iap_"},
        {[] { return PellmorUtility::GetLevelEventName(12, "start"); }, "level12_start"},
        {[] { return PellmorUtility::GetLevelEventName(std::uint32_t{4000000000}, "end"); },
         "level4000000000_end"},
        {[] { return PellmorUtility::GetLevelEventName(std::int64_t{-3}, "x"); }, "level-3_x"},
        {[] { return PellmorUtility::GetLevelEventName(std::uint64_t{7}, "complete"); },
         "level7_complete"},
        {[] { return PellmorUtility::GetECPMEventName(10); }, "ecpmGreaterThan10"},
        {[] { return PellmorUtility::GetCumulativeRevenueEventName(1500); },
         "cumulativeRevenueGreaterThan1500"},
        {[] { return PellmorUtility::GetCumulativeRevenueCountEventName(3); },
         "cumulativeRevenueCountGreaterThan3"},
        {[] { return PellmorUtility::GetAdImpressionCountEventName(5); }, "adimpsx5"},
    });

    // D3 pads level 7 to 007 and D4 pads 50 to 0050. The eCPM and impression counts get no
    // formatter here and stay unpadded. A tag is joined as it stands, so "buy-" and "a.b" give
    // "buy-b".
    WritePellmorConfig({{"DefaultLevelEventTag", "lvl"},
                        {"DefaultLevelEventFormatter", "D3"},
                        {"DefaultECPMEventTag", "Cpmgreaterthan"},
                        {"DefaultCumulativeRevenueEventTag", "Cpmcumulative"},
                        {"DefaultCumulativeRevenueEventFormatter", "D4"},
                        {"DefaultIAPEventTag", "buy-"},
                        {"DefaultAdImpressionEventTag", "imp"}});
    // Starts the framework over after the write, so the builders below work from the new tags
    // instead of the earlier config.
    ResetFramework();
    check({
        {[] { return PellmorUtility::GetLevelEventName(7, "start"); }, "lvl007_start"},
        {[] { return PellmorUtility::GetECPMEventName(10); }, "Cpmgreaterthan10"},
        {[] { return PellmorUtility::GetCumulativeRevenueEventName(50); }, "Cpmcumulative0050"},
        {[] { return PellmorUtility::GetIapEventName("a.b"); }, "buy-b"},
        {[] { return PellmorUtility::GetAdImpressionCountEventName(20); }, "imp20"},
    });
}

TEST_F(PellmorUtilityTest, ConversionValuesOnlyForConversionEvents) {
    // Starts with values that differ from the expected ones in all three parts, so a part left
    // unwritten would show.
    ConversionValue value(1, CoarseValue::High, true);
    EXPECT_TRUE(PellmorUtility::TryGetConversionValue("bonus", value));
    // The entry gives a fine value of 5 and a coarse value of 1, which prints as medium. It says
    // nothing about the third part, which becomes false although the variable held true.
    EXPECT_EQ(value, ConversionValue(5, 1, false));
    EXPECT_EQ(value.ToString(), "5;medium;False");
    for (const char* name : {"stored_only", "missing", ""}) {
        SCOPED_TRACE(name);
        // Set again on each pass, because a refused lookup must also clear the output to the
        // default value. stored_only does have a value, but its flag is false, so the 9 must not
        // come through.
        value = ConversionValue(1, CoarseValue::High, true);
        EXPECT_FALSE(PellmorUtility::TryGetConversionValue(name, value));
        EXPECT_EQ(value, ConversionValue());
    }
}

TEST(AnalyticsEvent, ConstructorAndTextForm) {
    const AnalyticsEvent plain("t", "a", "");
    // The constructor derives the override flag from the iOS token: empty switches it off, "i"
    // switches it on.
    EXPECT_FALSE(plain._overrideAdjustTokenForIOS);
    EXPECT_FALSE(plain.isConversionEvent);
    EXPECT_EQ(plain.ToString(), "t;a");
    const AnalyticsEvent full("t", "a", "i", ConversionValue(3, CoarseValue::High, true));
    EXPECT_TRUE(full._overrideAdjustTokenForIOS);
    EXPECT_EQ(full.ToString(), "t;a;i;3;high;True");
    // An empty first token still leaves its separator, while an empty iOS token is dropped
    // altogether. A conversion value that was passed is printed even when it is the default.
    EXPECT_EQ(AnalyticsEvent("", "a", "", ConversionValue()).ToString(), ";a;0;low;False");
}

TEST(EventNames, KeepTheTableKeysAsTheyAre) {
    using PellmorModule::Generated::EventNames;
    // The trailing blank is part of the key. Trimming the constant would make the exact lookup
    // miss.
    EXPECT_STREQ(EventNames::Level1Start, "level1_start ");
    EXPECT_STREQ(EventNames::LastLevelComplete, "last_level_complete");
    EXPECT_STREQ(EventNames::IapNoads, "iap_noads");
    EXPECT_STREQ(EventNames::Cpmgreaterthan10, "Cpmgreaterthan10");
    EXPECT_STREQ(EventNames::Cpmcumulative200cents, "Cpmcumulative200cents");
}

TEST(PellmorConfigValidation, ReportsEachEntryProblem) {
    using Kind = EditorMessageType;
    struct Row {
        const char* name;
        std::string key;
        // None stands for a key whose entry is null.
        std::optional<AnalyticsEvent> entry;
        std::string message;
        Kind kind;
    };
    // The expected text also fixes the order of the problems. Where a row has two lines, its kind
    // is that of the last one: an error followed by a warning gives Warning. When both tokens are
    // empty, one joint warning replaces the two separate ones.
    const Row rows[] = {
        {"clean", "a", AnalyticsEvent("t", "x", ""), "", Kind::None},
        {"empty key", "", AnalyticsEvent("t", "x", ""),
         "\n[ERROR] There is an item with an empty key", Kind::Error},
        {"key with a blank", "level1_start ", AnalyticsEvent("t", "x", ""),
         "\n[ERROR] The item \"level1_start \" ends or starts with a space.", Kind::Error},
        {"null entry", "a", std::nullopt, "\n[ERROR] The item \"a\" has null value.", Kind::Error},
        {"both tokens empty", "a", AnalyticsEvent("", "", ""),
         "\n[WARNING] The adjust token and token of item \"a\" is empty.", Kind::Warning},
        {"only the adjust token, with a blank", "a", AnalyticsEvent("", " x", ""),
         "\n[ERROR] The adjust token of item \"a\" ends or starts with a space character."
         "\n[WARNING] The token of item \"a\" is empty.",
         Kind::Warning},
        {"token with a blank, no adjust token", "a", AnalyticsEvent("t ", "", ""),
         "\n[ERROR] The token of item \"a\" ends or starts with a space character."
         "\n[WARNING] The adjust token of item \"a\" is empty.",
         Kind::Warning},
        {"adjust token with a blank", "a", AnalyticsEvent("t", "x ", ""),
         "\n[ERROR] The adjust token of item \"a\" ends or starts with a space character.",
         Kind::Error},
        {"iOS override without an Android token", "a", AnalyticsEvent("t", "", "i"),
         "\n[WARNING] The adjust token of item \"a\" is empty."
         "\n[WARNING] Override token for IOS is selected yet Adjust Android Token of item \"a\" "
         "is empty.",
         Kind::Warning},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PellmorConfig::EventTable table{{row.key, row.entry}};
        // Stale contents show that validating a table overwrites both outputs: the clean row must
        // end with an empty message and None.
        std::string message = "old";
        Kind kind = Kind::Info;
        EXPECT_EQ(PellmorConfig::ValidateEvents(&table, message, kind), row.kind == Kind::None);
        EXPECT_EQ(message, row.message);
        EXPECT_EQ(kind, row.kind);
    }
    // The constructor ties the override to a non-empty iOS token, so this state is reached only by
    // clearing the token afterwards.
    AnalyticsEvent iosOnly("t", "x", "i");
    iosOnly._adjustTokenIOS.clear();
    std::string message;
    Kind kind = Kind::None;
    EXPECT_FALSE(UtilityExtensions::ValidateEvent("a", &iosOnly, message, kind));
    EXPECT_EQ(message, "\n[WARNING] Override token for IOS is selected yet Adjust IOS Token of "
                       "item \"a\" is empty.");

    // Without a table, validation succeeds and leaves both outputs untouched, unlike a clean
    // table, which resets them.
    message = "kept";
    kind = Kind::Error;
    EXPECT_TRUE(PellmorConfig::ValidateEvents(nullptr, message, kind));
    EXPECT_EQ(message, "kept");
    EXPECT_EQ(kind, Kind::Error);
}

} // namespace
} // namespace services

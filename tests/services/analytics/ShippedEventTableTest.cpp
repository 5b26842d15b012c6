/*
 * Compares the shipped event table with a list of the generated name constants, then resolves each
 * name through the token lookup for both services. The key comparison works in both directions, so
 * a key missing from either side fails the test. The lookups then show that each entry has usable
 * tokens and that no two events share an Adjust token.
 */
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/PellmorUtility.h"
#include "services/analytics/generated/EventNames.h"
#include "tests/support/ShippedAssetFiles.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace services {
namespace {

using PellmorModule::Generated::EventNames;

// Written out by hand: a constant added to EventNames must also be added here, and the two counts
// of 47 raised with it. The order does not matter, since the names are compared as a set.
const char* const kEventNames[] = {
    EventNames::Level1Start, EventNames::Level5Start, EventNames::Level10Start,
    EventNames::Level20Start, EventNames::Level30Start, EventNames::Level50Start,
    EventNames::Level100Start, EventNames::Level150Start, EventNames::Level200Start,
    EventNames::Level250Start, EventNames::Level300Start, EventNames::Level350Start,
    EventNames::Level400Start, EventNames::Level450Start, EventNames::Level500Start,
    EventNames::Level550Start, EventNames::LastLevelStart, EventNames::Level1Complete,
    EventNames::Level5Complete, EventNames::Level10Complete, EventNames::Level20Complete,
    EventNames::Level30Complete, EventNames::Level50Complete, EventNames::Level100Complete,
    EventNames::Level150Complete, EventNames::Level200Complete,
    EventNames::Level250Complete, EventNames::Level300Complete,
    EventNames::Level350Complete, EventNames::Level400Complete,
    EventNames::Level450Complete, EventNames::Level500Complete,
    EventNames::Level550Complete, EventNames::LastLevelComplete, EventNames::IapNoads,
    EventNames::IapTotal, EventNames::Cpmgreaterthan10, EventNames::Cpmgreaterthan100,
    EventNames::Cpmgreaterthan300, EventNames::Cpmgreaterthan500,
    EventNames::Cpmgreaterthan1000, EventNames::Cpmcumulative5cents,
    EventNames::Cpmcumulative10cents, EventNames::Cpmcumulative20cents,
    EventNames::Cpmcumulative50cents, EventNames::Cpmcumulative100cents,
    EventNames::Cpmcumulative200cents};

using ShippedEventTableTest = testing_support::ShippedFrameworkTest;

TEST_F(ShippedEventTableTest, HoldsExactlyTheGeneratedNamesEachWithItsOwnTokens) {
    const auto config = testing_support::ReadShippedJson("Config/PellmorConfig.json");
    // Stops the test here if the table is absent, because indexing a const JSON object with a
    // missing key is undefined.
    ASSERT_TRUE(config.contains("events"));
    std::set<std::string> keys;
    for (const auto& item : config["events"].items()) keys.insert(item.key());
    const std::set<std::string> names(std::begin(kEventNames), std::end(kEventNames));
    // The set drops duplicates, so 47 also proves that no two listed constants hold the same text.
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(keys, names);
    EXPECT_TRUE(keys.contains("level1_start ")) << "the first key keeps its trailing blank";

    std::set<std::string> adjustTokens;
    for (const char* name : kEventNames) {
        SCOPED_TRACE(name);
        const auto adjust = PellmorUtility::GetToken<IAdjustAnalyticsService>(name);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. A missed lookup would return the event name and fail here.
        EXPECT_EQ(adjust.rfind("sim", 0), 0u) << adjust;
        adjustTokens.insert(adjust);
        const auto firebase = PellmorUtility::GetToken<IFirebaseAnalyticsService>(name);
        EXPECT_FALSE(firebase.empty());
        // Also catches a fallback for the level 1 name, which would bring its blank along.
        EXPECT_EQ(firebase.find(' '), std::string::npos);
    }
    // Tokens shared by two events would collapse in the set and lower the count.
    EXPECT_EQ(adjustTokens.size(), 47u) << "one token per event";

    EXPECT_EQ(PellmorUtility::GetToken<IAdjustAnalyticsService>("level1_start"), "level1_start")
        << "the builder's name misses the key with the blank";
}

} // namespace
} // namespace services

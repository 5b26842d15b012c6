/*
 * Gives code compile-time constants for the keys of the event table, so that callers need not
 * spell the names by hand. The values are plain text without tokens; a token is found by passing a
 * name to the lookups in PellmorUtility, which search the table for exactly that text. A constant
 * must therefore stay identical to its key, down to case and blanks.
 */
#pragma once

namespace services::PellmorModule::Generated {

/// The logical names of the game's event table, generated from its keys. The first one ends with
/// a blank, as its key does.
struct EventNames {
    // The blank is part of the value: a lookup for "level1_start" without it does not match this
    // key. ValidateEvent reports such a key as an error because its last character is a space.
    static constexpr const char* Level1Start = "level1_start ";
    // The levels are milestones, not a full range: 1, 5, 10, 20, 30, 50 and 100, then every 50 up
    // to 550. Level 7, for example, has no constant.
    static constexpr const char* Level5Start = "level5_start";
    static constexpr const char* Level10Start = "level10_start";
    static constexpr const char* Level20Start = "level20_start";
    static constexpr const char* Level30Start = "level30_start";
    static constexpr const char* Level50Start = "level50_start";
    static constexpr const char* Level100Start = "level100_start";
    static constexpr const char* Level150Start = "level150_start";
    static constexpr const char* Level200Start = "level200_start";
    static constexpr const char* Level250Start = "level250_start";
    static constexpr const char* Level300Start = "level300_start";
    static constexpr const char* Level350Start = "level350_start";
    static constexpr const char* Level400Start = "level400_start";
    static constexpr const char* Level450Start = "level450_start";
    static constexpr const char* Level500Start = "level500_start";
    static constexpr const char* Level550Start = "level550_start";
    static constexpr const char* LastLevelStart = "last_level_start";
    // The complete names cover the same milestones as the start names, so a level added to one
    // group needs its partner in the other to keep them paired.
    static constexpr const char* Level1Complete = "level1_complete";
    static constexpr const char* Level5Complete = "level5_complete";
    static constexpr const char* Level10Complete = "level10_complete";
    static constexpr const char* Level20Complete = "level20_complete";
    static constexpr const char* Level30Complete = "level30_complete";
    static constexpr const char* Level50Complete = "level50_complete";
    static constexpr const char* Level100Complete = "level100_complete";
    static constexpr const char* Level150Complete = "level150_complete";
    static constexpr const char* Level200Complete = "level200_complete";
    static constexpr const char* Level250Complete = "level250_complete";
    static constexpr const char* Level300Complete = "level300_complete";
    static constexpr const char* Level350Complete = "level350_complete";
    static constexpr const char* Level400Complete = "level400_complete";
    static constexpr const char* Level450Complete = "level450_complete";
    static constexpr const char* Level500Complete = "level500_complete";
    static constexpr const char* Level550Complete = "level550_complete";
    static constexpr const char* LastLevelComplete = "last_level_complete";
    // GetIapEventName yields this name for a product id ending in ".noads" when the configured tag
    // is "iap_".
    static constexpr const char* IapNoads = "iap_noads";
    static constexpr const char* IapTotal = "iap_total";
    static constexpr const char* Cpmgreaterthan10 = "Cpmgreaterthan10";
    static constexpr const char* Cpmgreaterthan100 = "Cpmgreaterthan100";
    static constexpr const char* Cpmgreaterthan300 = "Cpmgreaterthan300";
    static constexpr const char* Cpmgreaterthan500 = "Cpmgreaterthan500";
    static constexpr const char* Cpmgreaterthan1000 = "Cpmgreaterthan1000";
    // GetCumulativeRevenueEventName adds nothing after the formatted number, so for a name built
    // there the "cents" ending has to come from the configured format.
    static constexpr const char* Cpmcumulative5cents = "Cpmcumulative5cents";
    static constexpr const char* Cpmcumulative10cents = "Cpmcumulative10cents";
    static constexpr const char* Cpmcumulative20cents = "Cpmcumulative20cents";
    static constexpr const char* Cpmcumulative50cents = "Cpmcumulative50cents";
    static constexpr const char* Cpmcumulative100cents = "Cpmcumulative100cents";
    static constexpr const char* Cpmcumulative200cents = "Cpmcumulative200cents";
};

} // namespace services::PellmorModule::Generated

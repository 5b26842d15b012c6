// The mission's stored track, its counter and time texts, the timed no-ads text and the
// pre-event bar's fill.

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "game/features/mission/ChristmasEventCounterPanel.h"
#include "game/features/mission/ChristmasEventDatas.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/features/mission/InGameNoAdsPricePanel.h"
#include "game/features/mission/LiveEventClock.h"
#include "game/features/mission/PreChristmasEventBar.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ChristmasEventDatas;
using game::ChristmasRewardType;

// Checks the parts of the mission that work on plain values: the JSON track, the counter's
// progress, the time texts, the bar's fill and the clock helpers. Most tests call static functions
// directly and need no scene; the clock tests use an engine fixture because they read the log and
// change the current culture. The figures belong together: the default track's thresholds of 50,
// 100, 150, 250 and 450 levels are the steps that the counter rows walk through.
TEST(ChristmasEventDatas, TheDefaultTrackIsStoredInItsMemberOrder) {
    const auto text = ChristmasEventDatas::DefaultTrack().ToJson();
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix. The comparison is textual, so reordering the members would fail it
    // even though the JSON meant the same.
    EXPECT_EQ(text.rfind(R"({"ChristmasEventDataList":[{"RewardId":0,"ChristmasRewardType":0,)"
                         R"("NeededLevelsForGrant":50,"IsRewardGranted":false},{"RewardId":1,)",
                         0),
              0u);
    const auto read = ChristmasEventDatas::FromJson(text);
    ASSERT_TRUE(read);
    // Stops the test before the loop indexes records that are not there.
    ASSERT_EQ(read->ChristmasEventDataList.size(), 5u);
    const int needed[] = {50, 100, 150, 250, 450};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& record = read->ChristmasEventDataList[i];
        EXPECT_EQ(record.RewardId, i);
        // In the default track the reward type's number equals the reward's position, so both are
        // compared with i.
        EXPECT_EQ(static_cast<int>(record.ChristmasRewardType), i);
        EXPECT_EQ(record.NeededLevelsForGrant, needed[i]);
        EXPECT_FALSE(record.IsRewardGranted);
    }
}

TEST(ChristmasEventDatas, KeepsAGrantedRewardAndRefusesMalformedText) {
    auto track = ChristmasEventDatas::DefaultTrack();
    // The flag is turned away from its default of false; a reader that ignored the member would
    // give false back.
    track.ChristmasEventDataList[2].IsRewardGranted = true;
    EXPECT_TRUE(
        ChristmasEventDatas::FromJson(track.ToJson())->ChristmasEventDataList[2].IsRewardGranted);

    // The rows include a wrong root type, an object where the list belongs, a missing
    // IsRewardGranted, a type one past the default track's last, and an id given as a string. Each
    // one refuses the whole text instead of returning a partial track.
    const char* malformed[] = {
        "",
        "not json",
        "[]",
        R"({"ChristmasEventDataList":{}})",
        R"({"ChristmasEventDataList":[{"RewardId":0,"ChristmasRewardType":0,"NeededLevelsForGrant":50}]})",
        R"({"ChristmasEventDataList":[{"RewardId":0,"ChristmasRewardType":5,"NeededLevelsForGrant":50,"IsRewardGranted":false}]})",
        R"({"ChristmasEventDataList":[{"RewardId":"0","ChristmasRewardType":0,"NeededLevelsForGrant":50,"IsRewardGranted":false}]})",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ChristmasEventDatas::FromJson(text));
    }
}

TEST(ChristmasEventCounterPanel, ShowsTheProgressTowardTheNextReward) {
    struct Row {
        int count;
        std::string completed;
        std::string total;
        float fill;
    };
    // Progress counts from the last threshold passed, not from zero. At 149 levels, 49 of the 50
    // between 100 and 150 are done, so the fill is 0.98; at 150 the count restarts at 0 toward a
    // gap of 100. From 450 on there is no next reward, so both texts are empty and the bar stays
    // full.
    const Row rows[] = {
        {0, "0", "/ 50", 0.f},         {49, "49", "/ 50", 0.98f},  {50, "0", "/ 50", 0.f},
        {120, "20", "/ 50", 0.4f},     {149, "49", "/ 50", 0.98f}, {150, "0", "/ 100", 0.f},
        {249, "99", "/ 100", 0.99f},   {250, "0", "/ 200", 0.f},   {300, "50", "/ 200", 0.25f},
        {449, "199", "/ 200", 0.995f}, {450, "", "", 1.f},         {700, "", "", 1.f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        const auto progress = game::ChristmasEventCounterPanel::ProgressAt(row.count);
        EXPECT_EQ(progress.completed, row.completed);
        EXPECT_EQ(progress.total, row.total);
        EXPECT_FLOAT_EQ(progress.fill, row.fill);
    }
}

TEST(LiveEventTimeTexts, EachPanelWritesDaysHoursAndMinutesItsOwnWay) {
    // The 59 seconds show that the texts cut off and don't round: 7 minutes 59 seconds still reads
    // as 7.
    const auto span = engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(3) +
                      engine::TimeSpan::FromMinutes(7) + engine::TimeSpan::FromSeconds(59);
    EXPECT_EQ(game::ChristmasEventCounterPanel::TimeLeftText(span), "1d  03h  07m");
    EXPECT_EQ(game::ChristmasProgressionMenuPanel::TimeLeftText(span), "1:03:07");
    const auto noAds = engine::TimeSpan::FromHours(5) + engine::TimeSpan::FromMinutes(9);
    EXPECT_EQ(game::InGameNoAdsPricePanel::TimeLeftText(noAds), "0d:05h:09m");
    EXPECT_EQ(game::InGameNoAdsPricePanel::TimeLeftText(engine::TimeSpan::FromMinutes(10)),
              "0d:00h:10m");
    // Whole days are carried out of the hours, so 48 hours become 2d with the hours back at zero.
    EXPECT_EQ(game::ChristmasEventCounterPanel::TimeLeftText(engine::TimeSpan::FromHours(48)),
              "2d  00h  00m");
}

TEST(PreChristmasEventBar, FillsToTheShareOfTheStartLevel) {
    // The share has to be computed in floating point; an integer division of 3 by 5 would leave
    // the bar empty.
    EXPECT_FLOAT_EQ(game::PreChristmasEventBar::FillOf(3, 5), 0.6f);
    EXPECT_FLOAT_EQ(game::PreChristmasEventBar::FillOf(0, 5), 0.f);
    EXPECT_FLOAT_EQ(game::PreChristmasEventBar::FillOf(5, 5), 1.f);
    EXPECT_FLOAT_EQ(game::PreChristmasEventBar::FillOf(1, 48), 1.f / 48.f);
}

TEST(SecondTicker, TicksOncePerSecondAndDropsTheRemainder) {
    game::SecondTicker ticker;
    int ticks = 0;
    // 0.4 s frames: 0.4, 0.8, 1.2 → tick (back to a full second), then 0.4, 0.8, 1.2 → tick.
    for (int frame = 0; frame < 6; ++frame) ticks += ticker.Advance(0.4f) ? 1 : 0;
    // The six frames add up to 2.4 seconds but tick only twice, since the 0.2 seconds beyond each
    // full second are thrown away. With such frames a countdown runs slower than the time that
    // passes.
    EXPECT_EQ(ticks, 2);
    // The last frame of the loop ticked and left nothing over, so these two halves add up to
    // exactly 1.0.
    EXPECT_FALSE(ticker.Advance(0.5f));
    EXPECT_TRUE(ticker.Advance(0.5f)) << "a tick is due at exactly one second";
}

class LiveEventClockTest : public testing_support::EngineTest {
protected:
    // Culture and clock offset are set through static calls and would carry over into later tests
    // if they were not put back.
    void TearDown() override {
        engine::Culture::SetCurrent(nullptr);
        engine::DateTime::SetClockOffset({});
        EngineTest::TearDown();
    }
};

TEST_F(LiveEventClockTest, TheTimeLeftAtStartIsTheSmallerOfTheEndAndTheStoredValue) {
    const auto end = engine::DateTime::Now() + engine::TimeSpan::FromHours(2);
    const auto shorter = engine::TimeSpan::FromMinutes(30);
    // The stored 30 minutes are shorter than the two hours to the end, so they come back exactly,
    // with no clock reading mixed in.
    EXPECT_EQ(game::LiveEventClock::TimeLeftAtStart(end, shorter.ToString()), shorter);
    // Five days stored against an end two hours away: the end governs, so a stored value cannot
    // lengthen the event.
    const auto atStart = game::LiveEventClock::TimeLeftAtStart(end, "5.00:00:00");
    EXPECT_LE(atStart, engine::TimeSpan::FromHours(2));
    // The time left is measured from a later Now than the one used to build the end, hence a range
    // of five seconds instead of equality.
    EXPECT_GT(atStart, engine::TimeSpan::FromHours(2) - engine::TimeSpan::FromSeconds(5));
    // A stored value that does not read leaves the end to govern.
    EXPECT_GT(game::LiveEventClock::TimeLeftAtStart(end, "later"), engine::TimeSpan::FromHours(1));
}

TEST_F(LiveEventClockTest, AnEndWrittenUnderAnotherCultureIsLoggedAndNotRead) {
    // The end is written in the current culture's date format, so it can be read back only under a
    // culture that understands that format. A change of culture between two runs therefore loses
    // the end.
    engine::Culture::SetCurrent(engine::Culture::Find("de-DE"));
    const auto written = game::LiveEventClock::EndText(engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(game::LiveEventClock::ReadEnd(written, "EventTimerDate"));
    engine::Culture::SetCurrent(engine::Culture::Find("en-US"));
    EXPECT_FALSE(game::LiveEventClock::ReadEnd(written, "EventTimerDate"));
    // The key passed to ReadEnd serves to name the value in the log. The successful read under
    // de-DE adds no line, which leaves one.
    EXPECT_EQ(Log().Count("\"EventTimerDate\" does not read as a date"), 1);
}

} // namespace

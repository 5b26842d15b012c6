/*
 * Covers scheduling, cancelling, storing and validating notifications against a scripted device.
 * Most tests start the module with permission granted, call its static functions, and then compare
 * three results: the stored list, the native calls and the log. The stored list is kept by the
 * module itself, so the tests check that it changes together with the device and comes back after
 * a restart. The window check and the text form are tested without a started module.
 */
#include "tests/services/notifications/NudgetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace services::testing_notifications {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the stored order and any repeated ids, so that a test can tell one entry from two with the
// same id.
std::vector<int> StoredIds() {
    std::vector<int> ids;
    for (const auto& notification : Nudget::ScheduledNotifications())
        ids.push_back(notification.Id);
    return ids;
}

TEST_F(NudgetTest, TheDeliveryWindowIncludesBothEnds) {
    struct Row {
        float start, end;
        int hour, minute, second;
        bool invalid;
    };
    // The end counts as a whole minute: with 22 as the end, 22:00:59 is still accepted and
    // 22:01:00 is the first refused time. Bounds are hours with a fraction, so 7.5 means 7:30,
    // which makes 7:29 too early and 7:30 fine.
    const Row rows[] = {
        {7, 22, 6, 59, 59, true},
        {7, 22, 7, 0, 0, false},
        {7, 22, 22, 0, 0, false},
        {7, 22, 22, 0, 59, false},
        {7, 22, 22, 1, 0, true},
        {7, 22, 0, 0, 0, true},
        {7.5f, 22, 7, 29, 0, true},
        {7.5f, 22, 7, 30, 0, false},
        // A window whose start is after its end refuses every time.
        {22, 7, 23, 0, 0, true},
        {22, 7, 3, 0, 0, true},
        {22, 7, 12, 0, 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + "-" + std::to_string(row.end) + " at " +
                     std::to_string(row.hour) + ":" + std::to_string(row.minute) + ":" +
                     std::to_string(row.second));
        // The configuration is changed in place, and the check reads it on each call, so a new
        // window applies without restarting the module.
        auto config = Nudget::Config();
        config->timeRangeStart = row.start;
        config->timeRangeEnd = row.end;
        EXPECT_EQ(Nudget::IsNotificationTimeInvalid(
                      DueAt(1, row.hour, row.minute, row.second).DeliveryDate),
                  row.invalid);
    }
}

TEST_F(NudgetTest, A2200NotificationIsScheduledAndA2201OneIsNot) {
    StartReady();
    auto onTime = DueAt(1, 22, 0);
    onTime.ExtraData = R"({"Name":"reminder"})";
    auto late = DueAt(2, 22, 1);
    Nudget::ScheduleNotification(onTime, false);
    Nudget::ScheduleNotification(late, false);

    // Only the 22:00 one reaches the device, with its intent data and no empty icon.
    const auto calls = DeviceCalls();
    // One accepted notification costs four calls: create the object, set its intent data, send it
    // under its explicit id, release it. Anything sent for the late one would raise the count.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "new AndroidNotification(\"Title 1\", \"Body\", \"12/30/2026 22:00:00\")");
    EXPECT_THAT(calls[1], HasSubstr(".setIntentData(\"{\"Name\":\"reminder\"}\")"));
    EXPECT_THAT(calls[2], HasSubstr("SendNotificationWithExplicitID(AndroidNotification#"));
    EXPECT_THAT(calls[2], HasSubstr("_notifications\", 1)"));
    EXPECT_THAT(calls[3], ::testing::StartsWith("release AndroidNotification#"));
    EXPECT_THAT(StoredIds(), ElementsAre(1));
    EXPECT_THAT(ModuleLines(),
                ElementsAre("O|Scheduled Notification ID: 1",
                            "E|Notification 2 won't be scheduled due to invalid delivery date: " +
                                late.DeliveryDate.ToString(),
                            "O|Scheduled Notification ID: 2"));
}

// Passing true cancels the id before scheduling, even when nothing is stored under it yet, as the
// first call shows. Passing false simply appends, so id 5 is then listed twice until the next
// override removes both entries and leaves the new one.
TEST_F(NudgetTest, OverrideCancelsFirstAndTwiceWithoutOverrideKeepsTwoEntries) {
    StartReady();
    auto first = DueAt(5, 12, 0);
    Nudget::ScheduleNotification(first, true);
    EXPECT_THAT(ModuleLines(),
                ElementsAre("O|Canceled Notification ID: 5", "O|Scheduled Notification ID: 5"));

    auto again = DueAt(5, 13, 0);
    Nudget::ScheduleNotification(again, false);
    EXPECT_THAT(StoredIds(), ElementsAre(5, 5));

    auto replaced = DueAt(5, 14, 0);
    Nudget::ScheduleNotification(replaced, true);
    EXPECT_THAT(StoredIds(), ElementsAre(5));
    // The remaining entry must be the 14:00 one, not a survivor of the 12:00 or 13:00 calls.
    EXPECT_EQ(Nudget::ScheduledNotifications()[0].DeliveryDate, replaced.DeliveryDate);
}

TEST_F(NudgetTest, ADeliveryIntervalOverwritesTheDeliveryDateBeforeTheWindowTest) {
    StartReady();
    const auto now = engine::DateTime::Now();
    // Shifts the clock to 21:30 of the current day, so the results don't depend on when the test
    // runs. At a real time of 10:00, for instance, the offset is eleven and a half hours. The
    // fixture's destructor takes the offset away again.
    const auto evening = now.Date() + engine::TimeSpan::FromHours(21.5);
    engine::DateTime::SetClockOffset(evening - now);

    // The date set here is replaced by now plus the interval, and the caller's object shows the
    // change: 21:30 plus 20 minutes gives 21:50, inside the window.
    auto soon = DueAt(1, 12, 0);
    soon.DeliveryInterval = engine::TimeSpan::FromMinutes(20);
    Nudget::ScheduleNotification(soon, false);
    EXPECT_EQ(soon.DeliveryDate.Hour(), 21);
    EXPECT_EQ(soon.DeliveryDate.Minute(), 50);
    EXPECT_THAT(StoredIds(), ElementsAre(1));

    // Noon would pass the window, so a refusal proves that the computed time is the one tested:
    // 21:30 plus one hour is 22:30, past the end.
    auto tooLate = DueAt(2, 12, 0);
    tooLate.DeliveryInterval = engine::TimeSpan::FromHours(1);
    Nudget::ScheduleNotification(tooLate, false);
    EXPECT_EQ(tooLate.DeliveryDate.Hour(), 22);
    EXPECT_EQ(tooLate.DeliveryDate.Minute(), 30);
    EXPECT_THAT(ModuleLines(),
                Contains("E|Notification 2 won't be scheduled due to invalid delivery date: " +
                         tooLate.DeliveryDate.ToString()));
    EXPECT_THAT(StoredIds(), ElementsAre(1));
}

TEST_F(NudgetTest, CancellingKeepsTheStoredListInStepWithTheDevice) {
    StartReady();
    // Id 1 is scheduled twice to show that a single cancel removes all its entries, leaving 2 and
    // 3 in their order.
    for (int id : {1, 2, 1, 3}) {
        auto notification = DueAt(id, 9, 0);
        Nudget::ScheduleNotification(notification, false);
    }
    Nudget::CancelNotification(1);
    EXPECT_THAT(StoredIds(), ElementsAre(2, 3));
    EXPECT_THAT(DeviceCalls(),
                Contains("AndroidNotificationCenter.CancelScheduledNotification(1)"));

    // Clearing what is already on display must leave the pending entries in the stored list.
    Nudget::CancelAllDisplayedNotifications();
    EXPECT_THAT(StoredIds(), ElementsAre(2, 3));
    EXPECT_THAT(DeviceCalls(),
                Contains("AndroidNotificationCenter.CancelAllDisplayedNotifications()"));

    Nudget::CancelAllScheduledNotifications();
    EXPECT_THAT(StoredIds(), IsEmpty());
    EXPECT_THAT(ModuleLines(), Contains("O|All scheduled notifications are canceled."));
}

// The entry is written in one run and read back in the next. The text forms are compared because
// they include the repeat interval and the subtitle along with the basic fields, so a field lost
// in storage would show up.
TEST_F(NudgetTest, TheStoredListSurvivesARestart) {
    StartReady();
    auto notification = DueAt(9, 10, 15);
    notification.RepeatInterval = engine::TimeSpan::FromDays(1);
    notification.Subtitle = "kept";
    Nudget::ScheduleNotification(notification, false);

    ResetFramework();
    // The list in memory is gone after the reset and is filled again by the module's start, not by
    // the first access.
    EXPECT_THAT(StoredIds(), IsEmpty()) << "nothing is read before the store is open";
    StartReady();
    ASSERT_EQ(Nudget::ScheduledNotifications().size(), 1u);
    const auto& stored = Nudget::ScheduledNotifications()[0];
    EXPECT_EQ(stored.ToString(), notification.ToString());
}

TEST_F(NudgetTest, OnlyAScheduledIdIsValid) {
    StartReady();
    using Center = AndroidNotificationCenter;
    // Status 1 is the single value taken as valid; the neighbours 0 and 2 and the negative value
    // are there to rule out a test for "not zero" or "positive".
    for (const auto& [status, valid] :
         std::vector<std::pair<int, bool>>{{-1, false}, {0, false}, {1, true}, {2, false}}) {
        SCOPED_TRACE(status);
        engine::NativeBridge::Script({.className = Center::kCenterClass,
                                      .member = "CheckScheduledNotificationStatus",
                                      .value = status});
        EXPECT_EQ(Nudget::ValidateNotification(DueAt(4, 9, 0)), valid);
    }
}

// Fields left unset still print their label with nothing after it, so the number of lines stays
// the same. The interval is written as days, hours, minutes and seconds with seven decimals, which
// turns 1.5 hours into 0:01:30:00.0000000.
TEST(NotificationTest, ItsTextFormListsElevenLines) {
    Notification notification;
    notification.Id = 3;
    notification.Title = "T";
    notification.Body = "B";
    notification.ShowInForeground = true;
    notification.DeliveryDate = *engine::DateTime::FromParts({2025, 7, 22, 13, 30});
    notification.DeliveryInterval = engine::TimeSpan::FromHours(1.5);
    notification.ExtraData = "{}";
    EXPECT_EQ(notification.ToString(),
              "ID: 3\nTitle: T\nSubtitle: \nBody: B\nSmallIcon: \nLargeIcon: \n"
              "ShowInForeground: True\nDeliveryDate: 07/22/2025 13:30:00\nRepeatInterval: \n"
              "DeliveryInterval: 0:01:30:00.0000000\nExtraData: {}");
}

} // namespace
} // namespace services::testing_notifications

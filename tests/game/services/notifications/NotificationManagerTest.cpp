/*
 * Tests when the daily reminder is due, what it contains and when it is taken back. The shared
 * clock is shifted to a chosen local time, and losing or regaining application focus drives the
 * manager to schedule or remove notifications. The scheduling tests first start the notification
 * module with a scripted permission; the delivery-time test needs just the scene.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/native/NativeBridge.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/levels/LevelManager.h"
#include "services/notifications/AndroidNotificationCenter.h"
#include "services/notifications/Nudget.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using services::Nudget;

/// The shipped game scene with the notification module started and allowed to post; the device
/// clock set to a chosen local time.
class Reminder : public testing_support::GameSceneTest {
protected:
    // The clock offset is static and would otherwise carry over into later tests.
    ~Reminder() override { DateTime::SetClockOffset({}); }
    void Start() {
        StartGameScene();
        // The permission answer is scripted before the module initializes, so it is there when
        // start-up asks for it.
        engine::NativeBridge::Script(
            {.className = services::AndroidNotificationCenter::kCenterClass,
             .member = "UserPermissionToPost",
             .value = static_cast<int>(services::NotificationPermission::Allowed)});
        Nudget::Instance().Initialize();
        Engine().RunUntil([] { return framework::IsTerminal(Nudget::Instance().State().Value()); },
                          5.f);
        // The wait above also ends on a failed start or after its time limit, so success has to be
        // checked separately.
        ASSERT_EQ(Nudget::Instance().State().Value(), framework::InitializationResult::Initialized);
    }
    static DateTime At(int hour, int minute, int day = 29) {
        return *DateTime::FromParts({2026, 12, day, hour, minute, 0}, DateTimeKind::Local);
    }
    static void ClockAt(const DateTime& local) {
        // The old offset is removed first because the current time includes it. With five hours
        // still applied, the difference below would come out five hours short.
        DateTime::SetClockOffset({});
        DateTime::SetClockOffset(local - DateTime::Now());
    }
    game::NotificationManager& Manager() { return *Root().NotificationManager; }
};

TEST_F(Reminder, TheDeliveryIsTheNextTimeTheClockShowsTheDesiredHour) {
    StartGameScene();
    ASSERT_EQ(Root().FernvaleConfig()->desiredHour, 20);
    struct Row {
        DateTime now;
        DateTime expected;
    };
    // The minute is kept and the hour becomes 20. At 14:05 the reminder falls on the same day at
    // 20:05, at 22:15 on the next day at 20:15. At 20:40 the hour is already showing, so it moves
    // to 20:40 on the next day.
    const Row rows[] = {
        {At(22, 15), At(20, 15, 30)}, {At(14, 5), At(20, 5)},       {At(20, 40), At(20, 40, 30)},
        {At(0, 0), At(20, 0)},        {At(23, 59), At(20, 59, 30)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.now.ToInvariantString());
        ClockAt(row.now);
        const auto delivery = Manager().GetDateTime();
        // The shifted clock keeps running between setting and reading it, hence a tolerance of one
        // second.
        EXPECT_LT(std::abs((delivery - row.expected).TotalSeconds()), 1.0)
            << delivery.ToInvariantString();
    }
}

TEST_F(Reminder, LeavingTheAppSchedulesOneDailyReminderWithTheThinkingFace) {
    Start();
    ClockAt(At(14, 5));
    Engine().SetApplicationFocused(false);
    // Focus is lost a second time without returning, so a reminder that was added instead of
    // replaced would make the list two long.
    Engine().SetApplicationFocused(false);
    auto& scheduled = Nudget::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u) << "each loss of focus replaces the reminder";
    const auto& reminder = scheduled.front();
    const auto& texts = Root().FernvaleConfig()->notificationData;
    // The test does not assume which configured text was picked. It finds the entry by the
    // reminder's id and compares title and body with that entry's translations.
    const auto drawn = std::find_if(texts.begin(), texts.end(),
                                    [&](const auto& text) { return text.id == reminder.Id; });
    ASSERT_NE(drawn, texts.end()) << reminder.Id;
    const auto translated = [](const std::string& term) {
        return game::LocalizationManagerFV::Translate(term).value_or("");
    };
    EXPECT_EQ(reminder.Title, translated(drawn->title));
    EXPECT_EQ(reminder.Body, translated(drawn->body) + "\xF0\x9F\xA7\x90");
    EXPECT_EQ(reminder.SmallIcon, "icon_0");
    EXPECT_EQ(reminder.LargeIcon, "icon_1");
    ASSERT_TRUE(reminder.RepeatInterval);
    EXPECT_EQ(reminder.RepeatInterval->TotalHours(), 24.0);
    EXPECT_EQ(reminder.DeliveryDate.Hour(), 20);
}

TEST_F(Reminder, ComingBackOnTheFirstTwoLevelsRemovesIt) {
    Start();
    ClockAt(At(14, 5));
    // Returning with level index 1 removes the reminder and index 5 keeps it. The removing case
    // runs first, so the second pass starts from an empty list.
    for (const auto& [index, kept] : {std::pair{1, false}, std::pair{5, true}}) {
        SCOPED_TRACE(index);
        Root().LevelManager->SetCurrentLevelIndex(index);
        Engine().SetApplicationFocused(false);
        Engine().SetApplicationFocused(true);
        EXPECT_EQ(Nudget::ScheduledNotifications().size(), kept ? 1u : 0u);
    }
}

} // namespace

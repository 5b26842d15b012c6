/*
 * Drives the notification module's page in the debug console and checks what its buttons write to
 * the log. Two notifications are put straight into the stored list, so no scheduling is involved,
 * and then the list, validate and cancel buttons are pressed in that order. The cancel comes last
 * because the other two need the stored entries.
 */
#include "services/notifications/NudgetDebugger.h"

#include "engine/extras/console/DebugConsole.h"
#include "tests/services/notifications/NudgetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services::testing_notifications {
namespace {

class NudgetDebuggerTest : public NudgetTest {
protected:
    // The console is set up before the startup hook runs, and time passes before the category is
    // expanded. The press is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    engine::DebugConsole& OpenPage() {
        auto& console = engine::DebugConsole::Current();
        console.SetUp();
        Nudget::RunStartupHook();
        RunFor(5.2f);
        EXPECT_TRUE(console.PressButton("ExpandOptions", "Nudget"));
        return console;
    }
};

TEST_F(NudgetDebuggerTest, TheButtonsListValidateAndCancelTheStoredNotifications) {
    StartReady();
    Notification first;
    first.Id = 7;
    first.Title = "Come back";
    Notification second;
    second.Id = 9;
    Nudget::SetScheduledNotifications({first, second});
    auto& console = OpenPage();
    for (const auto& option : console.Rows()) {
        if (option.category == "Nudget" && option.name.find("Notifications") != std::string::npos) {
            EXPECT_EQ(option.sortPriority, 0) << option.name;
        }
    }

    // Cleared before each press, so the line counts below belong to that button alone.
    Log().Clear();
    ASSERT_TRUE(console.PressButton("LogScheduledNotifications", "Nudget"));
    const auto logged = Lines("Nudget");
    // One line for the count and one for each of the two notifications.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_THAT(logged[0], ::testing::StartsWith("Scheduled Notifications Count: 2"));
    EXPECT_THAT(logged[1], ::testing::StartsWith(first.ToString()));
    EXPECT_THAT(logged[2], ::testing::StartsWith(second.ToString()));

    Log().Clear();
    ASSERT_TRUE(console.PressButton("ValidateNotifications", "Nudget"));
    const auto validated = Lines("Nudget");
    ASSERT_EQ(validated.size(), 2u);
    // Either answer is accepted, as no device status is scripted here; the optional group allows
    // for text after a line break.
    EXPECT_THAT(validated[0], ::testing::MatchesRegex("7: (True|False)(\n.*)?"));
    EXPECT_THAT(validated[1], ::testing::MatchesRegex("9: (True|False)(\n.*)?"));

    Log().Clear();
    ASSERT_TRUE(console.PressButton("CancelAllScheduledNotifications", "Nudget"));
    EXPECT_THAT(ModuleLines(), ::testing::ElementsAre("O|All scheduled notifications are canceled."));
}

} // namespace
} // namespace services::testing_notifications

/*
 * Covers the start of the notification module: how the device's permission decides the result, how
 * long a request is waited for, and what is set up on the way. The tests script the permission
 * first, then start the module and run the engine until the state is terminal or a limit passes. A
 * test that changes the answer halfway runs the engine for a while, scripts the new value and runs
 * on. The remaining tests check calls made after a failed start and what the startup hook
 * registers.
 */
#include "engine/application/Application.h"
#include "services/remoteconfig/Dorvish.h"
#include "tests/services/notifications/NudgetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace services::testing_notifications {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Permission = NotificationPermission;

TEST_F(NudgetTest, ThePermissionAtStartDecidesTheResult) {
    struct Row {
        Permission atStart;
        InitializationResult result;
        FailureReason reason;
        bool asks;
    };
    // The dialog is opened just for a permission that was not requested before. The three refusals
    // fail at once with the reason Disabled, while a successful start leaves the reason at
    // Unknown.
    const Row rows[] = {
        {Permission::NotRequested, InitializationResult::Initialized, FailureReason::Unknown, true},
        {Permission::Allowed, InitializationResult::Initialized, FailureReason::Unknown, false},
        {Permission::Denied, InitializationResult::FailedToInitialize, FailureReason::Disabled,
         false},
        {Permission::DeniedDontAskAgain, InitializationResult::FailedToInitialize,
         FailureReason::Disabled, false},
        {Permission::NotificationsBlockedForApp, InitializationResult::FailedToInitialize,
         FailureReason::Disabled, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.atStart));
        // A reset framework and an empty call record keep one row's request from being counted in
        // the next.
        ResetFramework();
        engine::NativeBridge::ClearCalls();
        ScriptPermission(row.atStart);
        // Scripted for rows that must not ask as well, so it is the permission alone that keeps
        // them from creating a request.
        ScriptRequestStatus(Permission::Allowed);
        StartAndSettle();

        EXPECT_EQ(State(), row.result);
        EXPECT_EQ(Nudget::Instance().FailureReason(), row.reason);
        const bool ready = row.result == InitializationResult::Initialized;
        // The platform object exists exactly when the start succeeded.
        EXPECT_EQ(Nudget::Platform() != nullptr, ready);
        const auto calls = DeviceCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "new PermissionRequest()"),
                  row.asks ? 1 : 0);
        if (ready) {
            EXPECT_THAT(calls, Contains("AndroidNotificationCenter.Initialize()"));
        }
    }
}

// A refusal given in the dialog differs from one found at the start: here the module still becomes
// ready, and the answer is just logged. The time the user took is measured as well.
TEST_F(NudgetTest, ARefusalInTheDialogStillEndsInitializedWithTheAnswerTime) {
    ScriptPermission(Permission::NotRequested);
    // The pending status keeps the dialog unanswered, so the module stays in Initializing until
    // another status is scripted.
    ScriptRequestStatus(Permission::RequestPending);
    Nudget::Instance().Initialize();
    Engine().RunFor(1.f);
    EXPECT_EQ(State(), InitializationResult::Initializing);

    // Moves the clock ahead while the request is open, so an answer time of at least four seconds
    // is measured without running the engine that long.
    engine::DateTime::SetClockOffset(engine::TimeSpan::FromSeconds(4));
    ScriptRequestStatus(Permission::Denied);
    Engine().RunUntil([] { return framework::IsTerminal(State()); }, 5.f);

    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(ModuleLines(), Contains("O|PermissionRequest: Denied"));
    EXPECT_GE(Nudget::Instance().UserResponseDuration(), 4.0);
    EXPECT_LT(Nudget::Instance().UserResponseDuration(), 10.0);
}

// The wait can end in two ways, and both leave the module initialized: the timeout runs out, or
// the permission is settled earlier.
TEST_F(NudgetTest, APendingRequestIsWaitedForUpToTheTimeout) {
    WriteConfig({{"pendingPermissionTimeout", 3}});
    ScriptPermission(Permission::RequestPending);
    Nudget::Instance().Initialize();
    // At 2.5 seconds the 3-second timeout has not passed. The next run adds up to two seconds,
    // which carries it over the limit.
    Engine().RunFor(2.5f);
    EXPECT_EQ(State(), InitializationResult::Initializing);
    Engine().RunUntil([] { return framework::IsTerminal(State()); }, 2.f);
    EXPECT_EQ(State(), InitializationResult::Initialized);

    ResetFramework();
    ScriptPermission(Permission::RequestPending);
    Nudget::Instance().Initialize();
    Engine().RunFor(1.f);
    // The answer arrives after one second and must be noticed within one more, so the start ends
    // at two seconds at the latest instead of waiting out the timeout.
    ScriptPermission(Permission::Allowed);
    Engine().RunUntil([] { return framework::IsTerminal(State()); }, 1.f);
    EXPECT_EQ(State(), InitializationResult::Initialized);
}

// Nothing here starts Dorvish, so its absence has to cost a warning and not the start itself.
TEST_F(NudgetTest, WithoutRemoteConfigurationReadyTheStartWarnsAndGoesOn) {
    ScriptPermission(Permission::Allowed);
    StartAndSettle();
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(ModuleLines(),
                Contains("W|Dorvish is required for Nudget. Will continue after Dorvish "
                         "initialization"));
}

TEST_F(NudgetTest, CallsBeforeTheModuleIsReadyAreIgnoredSilently) {
    ScriptPermission(Permission::Denied);
    StartAndSettle();
    ASSERT_EQ(State(), InitializationResult::FailedToInitialize);
    // The failed start has already logged lines, so the calls are judged by whether this list
    // grows, not by whether it is empty.
    const auto before = ModuleLines();
    engine::NativeBridge::ClearCalls();

    auto notification = DueAt(1, 12, 0);
    Nudget::ScheduleNotification(notification, true);
    Nudget::CancelNotification(1);
    Nudget::CancelAllScheduledNotifications();
    Nudget::CancelAllDisplayedNotifications();

    EXPECT_EQ(ModuleLines(), before);
    EXPECT_THAT(DeviceCalls(), IsEmpty());
    // Without a ready module the answer is false, whatever the notification holds.
    EXPECT_FALSE(Nudget::ValidateNotification(notification));
}

TEST_F(NudgetTest, TheStartRegistersTheChannelBeforeStartingTheService) {
    ScriptPermission(Permission::Allowed);
    StartAndSettle();
    const auto calls = DeviceCalls();
    const auto channel = std::find_if(calls.begin(), calls.end(), [](const std::string& line) {
        return line.starts_with("new AndroidNotificationChannel(");
    });
    ASSERT_NE(channel, calls.end());
    // The product name is read from the application, so the expected text follows it. The match
    // begins partway into the channel id and covers the remaining arguments to the closing
    // bracket.
    EXPECT_THAT(*channel, ::testing::HasSubstr(
                              "_notifications\", \"" + engine::Application::ProductName() +
                              " Notification Channel\", \"Application local notifications\", "
                              "\"\", 3, false, false, false, false, 0)"));
    // The search begins at the channel's creation, so a registration made earlier would not count.
    // If none is found, the result is the end iterator, and the comparison below fails.
    const auto registered = std::find_if(channel, calls.end(), [](const std::string& line) {
        return line.find("RegisterNotificationChannel") != std::string::npos;
    });
    const auto started =
        std::find(calls.begin(), calls.end(), "AndroidNotificationCenter.Initialize()");
    EXPECT_LT(registered, started);
}

// The hook registers the fields with remote configuration but does not start the module.
TEST_F(NudgetTest, TheStartupHookHandsTheWindowAndSwitchToRemoteConfiguration) {
    WriteResource("Config/DorvishConfig", {{"Enabled", true}});
    Nudget::RunStartupHook();

    EXPECT_EQ(State(), InitializationResult::NotInitialized) << "only AutoInitialize starts it";
    const auto& lists = Dorvish::Config()->ConfigLists;
    ASSERT_EQ(lists.size(), 1u);
    // Compares the object itself, not its contents: the list must refer to the configuration the
    // module reads.
    EXPECT_EQ(lists[0].asset, Nudget::Config());
    std::vector<std::string> keys;
    for (const auto& field : *lists[0].fields) {
        EXPECT_TRUE(field.attribute.UseAsDefault);
        keys.push_back(field.attribute.Name);
    }
    // The order counts here too: the switch first, then the start and end of the window.
    EXPECT_THAT(keys, ElementsAre("notificationsEnabled", "notificationTimeRangeStart",
                                  "notificationTimeRangeEnd"));
}

} // namespace
} // namespace services::testing_notifications

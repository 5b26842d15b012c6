/*
 * Follows a tapped or delivered notification from the device to the module's events and on to
 * analytics. A scripted launch intent stands for the tap; starting the module reads it, raises the
 * click event, and sends the event named in its JSON data to the registered services. Two fakes
 * record what was sent, so each test compares the raised taps, both records and the log. Listeners
 * and services have to be in place before the start, because the launch tap is handled during it.
 */
#include "framework/runtime/PauseStateManager.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "tests/services/analytics/FakeAdjustAnalyticsService.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/services/notifications/NudgetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace services::testing_notifications {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using testing_analytics::FakeAdjustAnalyticsService;

class NudgetTapTest : public NudgetTest {
protected:
    // The event table gets one known event, "reminder_open", so a different name can serve as the
    // missing one. The fakes are member initialisers and therefore exist before this body
    // registers them.
    NudgetTapTest() {
        WriteResource(
            "Config/PellmorConfig",
            {{"Enabled", true},
             {"events",
              {{"reminder_open", {{"token", "reminder_open"}, {"_adjustToken", "abc123"}}}}}});
        Pellmor::RegisterService(adjust);
        Pellmor::RegisterService(firebase);
    }

    /// Every tap the module raised, as "<id>:<data>".
    std::vector<std::string> clicks;
    // Must be called before the module starts, or the launch tap is raised with nobody listening.
    void ListenForClicks() {
        Nudget::NotificationClicked().Subscribe([this](std::int32_t id, const std::string& data) {
            clicks.push_back(std::to_string(id) + ":" + data);
        });
    }

    std::shared_ptr<FakeAdjustAnalyticsService> adjust =
        std::make_shared<FakeAdjustAnalyticsService>();
    std::shared_ptr<testing_analytics::FakeFirebaseAnalyticsService> firebase =
        std::make_shared<testing_analytics::FakeFirebaseAnalyticsService>();
};

TEST_F(NudgetTapTest, TheLaunchTapIsReportedToBothServicesWhenTheTableHasTheEvent) {
    ListenForClicks();
    const std::string data = R"({"Name":"reminder_open","Parameters":{"day":3}})";
    ScriptLaunchIntent(12, data);
    StartAndSettle();

    // The data reaches the listener as the unchanged text, even though the module also parses it
    // for the event name.
    EXPECT_THAT(clicks, ElementsAre("12:" + data));
    EXPECT_THAT(adjust->sent, ElementsAre("reminder_open"));
    EXPECT_THAT(firebase->sent, ElementsAre("reminder_open"));
    EXPECT_THAT(ModuleLines(), Contains("O|OnNotificationClicked ID: 12; Data: " + data));
}

TEST_F(NudgetTapTest, AnEventMissingFromTheTableIsLoggedAndStillSentToFirebase) {
    ScriptLaunchIntent(3, R"({"Name":"unknown_event"})");
    StartAndSettle();

    // Adjust gets nothing for a name that is not in the table, while Firebase receives the name as
    // it stands.
    EXPECT_THAT(adjust->sent, IsEmpty());
    EXPECT_THAT(firebase->sent, ElementsAre("unknown_event"));
    EXPECT_THAT(ModuleLines(), Contains("E|unknown_event doesn't exist in PellmorEvents."));
}

TEST_F(NudgetTapTest, TapsWithoutAnEventRaiseTheTapAndSendNothing) {
    struct Row {
        const char* data;
        bool logsError;
    };
    // The first four rows are valid ways of naming no event: no data, a JSON null, an empty name
    // and a missing name. The last three are errors: broken JSON, an array in place of an object,
    // and a name that is a number.
    for (const Row row : {Row{"", false}, Row{"null", false}, Row{R"({"Name":""})", false},
                          Row{R"({"Parameters":{}})", false}, Row{"{not json", true},
                          Row{"[1, 2]", true}, Row{R"({"Name":5})", true}}) {
        SCOPED_TRACE(row.data);
        // The reset drops the services and the subscription, so both are set up again for each
        // row. Were the old listener still there, the tap would be recorded twice.
        ResetFramework();
        Pellmor::RegisterService(adjust);
        Pellmor::RegisterService(firebase);
        clicks.clear();
        ListenForClicks();
        ScriptLaunchIntent(8, row.data);
        StartAndSettle();

        EXPECT_THAT(clicks, ElementsAre(std::string("8:") + row.data));
        EXPECT_THAT(adjust->sent, IsEmpty());
        EXPECT_THAT(firebase->sent, IsEmpty());
        const auto lines = ModuleLines();
        // The first character of a journal line is its level, and E marks an error.
        const bool logged = std::any_of(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line[0] == 'E'; });
        EXPECT_EQ(logged, row.logsError);
    }
}

TEST_F(NudgetTapTest, TheLaunchIntentIsReportedAgainOnEveryPauseChange) {
    ListenForClicks();
    ScriptLaunchIntent(4, "");
    StartAndSettle();
    ASSERT_EQ(State(), framework::InitializationResult::Initialized);

    auto& paused = framework::PauseStateManager::Paused();
    paused.SetValue(true);
    paused.SetValue(false);
    // One tap from the start and one for each of the two changes, pausing and resuming alike. The
    // intent is not used up by being reported, so a listener has to cope with repeats.
    EXPECT_THAT(clicks, ElementsAre("4:", "4:", "4:"));
}

TEST_F(NudgetTapTest, ANotificationDeliveredWhileRunningRaisesTheReceiveEvent) {
    StartReady();
    std::vector<std::string> received;
    Nudget::NotificationReceived().Subscribe([&](std::int32_t id, const std::string& data) {
        received.push_back(std::to_string(id) + ":" + data);
    });
    // Delivery goes through the receive event with the id and data unchanged, and is logged under
    // its own name rather than as a click.
    AndroidNotificationCenter::DeliverNotification(6, "extra");

    EXPECT_THAT(received, ElementsAre("6:extra"));
    EXPECT_THAT(ModuleLines(), ElementsAre("O|OnNotificationReceived ID: 6; Data: extra"));
    EXPECT_THAT(clicks, IsEmpty());
}

} // namespace
} // namespace services::testing_notifications

/*
 * Checks how Pellmor registers, finds and starts its services, mostly with fakes that answer their
 * start when the test tells them to. A start waits for the consent module, needs a registered
 * service and a network connection, and then counts answers until there are as many as registered
 * services. Most tests therefore register first, let consent answer, and only then call
 * `Initialize()`. The last two tests cover the debug page and the null services.
 */
#include "services/analytics/Pellmor.h"

#include "engine/application/Application.h"
#include "engine/extras/console/DebugConsole.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/analytics/IFacebookAnalyticsService.h"
#include "services/analytics/IGameAnalyticsService.h"
#include "services/analytics/NullEngineAnalyticsService.h"
#include "services/analytics/NullFacebookAnalyticsService.h"
#include "services/analytics/NullGameAnalyticsService.h"
#include "services/consent/DataUsageConsentManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace services {
namespace {

using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_analytics::FakeAnalyticsService;

/// A second kind of fake, so lookups by type can tell the two apart.
class OtherFakeAnalyticsService : public FakeAnalyticsService {};

class PellmorTest : public testing_analytics::AnalyticsTest {
protected:
    PellmorTest() { WritePellmorConfig(); }

    /// The consent module answers at once: without settings its start fails.
    static void AnswerConsent() { DataUsageConsentManager::Instance().Initialize(); }
    static InitializationResult State() { return Pellmor::Instance().State().Value(); }
    std::vector<std::string> Lines() { return TakeLines(Pellmor::kLoggerName); }
};

TEST_F(PellmorTest, RegisteringTheSameServiceTwiceKeepsOneEntry) {
    auto service = std::make_shared<FakeAnalyticsService>();
    Pellmor::RegisterService(service);
    // Only the same object counts as a repeat: the test with six services registers three objects
    // of one type and all of them are counted.
    Pellmor::RegisterService(service);
    EXPECT_EQ(Pellmor::Services().size(), 1u);
    EXPECT_THAT(Lines(), ElementsAre("O|FakeAnalyticsService is registered to Pellmor",
                                     "W|FakeAnalyticsService is already added to Pellmor"));
}

TEST_F(PellmorTest, ServiceFindsTheFirstInstanceOfTheType) {
    auto first = std::make_shared<FakeAnalyticsService>();
    auto other = std::make_shared<OtherFakeAnalyticsService>();
    auto game = std::make_shared<NullGameAnalyticsService>();
    Pellmor::RegisterService(first);
    Pellmor::RegisterService(other);
    Pellmor::RegisterService(game);

    // Every registered service matches this interface, so the order of registration decides.
    EXPECT_EQ(Pellmor::Service<IAnalyticsService>(), first);
    // `other` derives from `FakeAnalyticsService` and would match too; `first` wins only because
    // it was registered earlier.
    EXPECT_EQ(Pellmor::Service<FakeAnalyticsService>(), first) << "a class test, not type equality";
    EXPECT_EQ(Pellmor::Service<OtherFakeAnalyticsService>(), other);
    EXPECT_EQ(Pellmor::Service<IGameAnalyticsService>(), game);
    // A type nobody registered gives a null pointer, not an exception.
    EXPECT_EQ(Pellmor::Service<IFacebookAnalyticsService>(), nullptr);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_EQ(Pellmor::Instance().GetService<IGameAnalyticsService>(), game);
#pragma GCC diagnostic pop
}

TEST_F(PellmorTest, WaitsForConsentThenFailsWithoutServices) {
    // Called before consent has answered, which must delay the start and not fail it.
    Pellmor::Instance().Initialize();
    EXPECT_EQ(State(), InitializationResult::Initializing);
    EXPECT_THAT(Lines(), Contains("W|DataUsageConsentManager is required for Pellmor. Will "
                                  "continue after DataUsageConsentManager initialization"));

    // The waiting start goes on by itself, with no second `Initialize()`. The missing services are
    // noticed only now, after consent.
    AnswerConsent();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Pellmor::Instance().FailureReason(), framework::FailureReason::NoService);
    EXPECT_THAT(Lines(), Contains("E|There is no service registered!"));
}

TEST_F(PellmorTest, TurnsReadyOnceEveryServiceAnsweredFailuresIncluded) {
    auto adjust = std::make_shared<FakeAnalyticsService>();
    auto firebase = std::make_shared<FakeAnalyticsService>();
    auto admost = std::make_shared<FakeAnalyticsService>();
    Pellmor::RegisterService(adjust);
    Pellmor::RegisterService(std::make_shared<NullEngineAnalyticsService>());
    Pellmor::RegisterService(firebase);
    Pellmor::RegisterService(std::make_shared<NullGameAnalyticsService>());
    Pellmor::RegisterService(admost);
    Pellmor::RegisterService(std::make_shared<NullFacebookAnalyticsService>());
    AnswerConsent();
    Lines();

    // The three null services answer during this call, so 3 of 6 answers are in and the three
    // fakes hold the start open.
    Pellmor::Instance().Initialize();
    EXPECT_EQ(adjust->initializeCalls, 1);
    EXPECT_EQ(State(), InitializationResult::Initializing);
    adjust->Answer(InitializationResult::FailedToInitialize);
    firebase->Answer(InitializationResult::Initialized);
    EXPECT_EQ(State(), InitializationResult::Initializing);
    admost->Answer(InitializationResult::Initialized);
    // The sixth answer ends the start, and Pellmor is initialized although three of its services
    // failed.
    EXPECT_EQ(State(), InitializationResult::Initialized);

    auto lines = Lines();
    // Each line starts with a letter and a bar, so the message begins at index 2. This keeps the
    // lines whose message starts with "Service " and drops the others, including those without
    // that text.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.find("Service ") != 2; }),
                lines.end());
    // The numbers follow the order of the answers, not of registration: the null services were
    // registered second, fourth and sixth but come first, and `adjust`, registered first, is
    // number 4.
    EXPECT_THAT(
        lines,
        ElementsAre(
            "O|Service 1 / 6: \"NullEngineAnalyticsService\" initialization result: Initialized",
            "O|Service 2 / 6: \"NullGameAnalyticsService\" initialization result: "
            "FailedToInitialize",
            "O|Service 3 / 6: \"NullFacebookAnalyticsService\" initialization result: "
            "FailedToInitialize",
            "O|Service 4 / 6: \"FakeAnalyticsService\" initialization result: FailedToInitialize",
            "O|Service 5 / 6: \"FakeAnalyticsService\" initialization result: Initialized",
            "O|Service 6 / 6: \"FakeAnalyticsService\" initialization result: Initialized"));
}

TEST_F(PellmorTest, AServiceRegisteredDuringTheStartIsCountedButNotStarted) {
    auto first = std::make_shared<FakeAnalyticsService>();
    auto late = std::make_shared<FakeAnalyticsService>();
    Pellmor::RegisterService(first);
    AnswerConsent();
    Pellmor::Instance().Initialize();
    // Comes after the loop that starts the services, so `late` is never initialized, but the total
    // is read again at each answer and has grown to 2.
    Pellmor::RegisterService(late);

    first->Answer(InitializationResult::Initialized);
    EXPECT_EQ(late->initializeCalls, 0);
    EXPECT_EQ(State(), InitializationResult::Initializing) << "1 of 2 answered";
}

TEST_F(PellmorTest, AnOfflineStartRunsOnceTheNetworkReturns) {
    auto service = std::make_shared<FakeAnalyticsService>();
    Pellmor::RegisterService(service);
    AnswerConsent();
    // Set before the start, so that `Initialize()` meets a missing network.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(framework::InternetConnectionManager::Instance());
    Pellmor::Instance().Initialize();
    RunFor(3.f);
    // With no network, no service may be started at all, and the reason is kept for the caller to
    // read.
    EXPECT_EQ(service->initializeCalls, 0);
    EXPECT_EQ(Pellmor::Instance().FailureReason(), framework::FailureReason::NoInternet);
    Lines();

    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Running time is enough for the start to resume; `Initialize()` is not called again.
    RunFor(3.f);
    EXPECT_EQ(service->initializeCalls, 1);
    EXPECT_THAT(Lines(), Contains("O|Initializing FakeAnalyticsService"));
}

TEST_F(PellmorTest, TheDebugPageShowsWhetherEachServiceIsReady) {
    auto fake = std::make_shared<FakeAnalyticsService>();
    Pellmor::RegisterService(fake);
    Pellmor::RegisterService(std::make_shared<NullEngineAnalyticsService>());
    // Answered without Pellmor being started: the page reads each service's own `Ready()`, not
    // Pellmor's state.
    fake->Answer(InitializationResult::Initialized);
    engine::DebugConsole::Current().SetUp();
    PellmorDebugger::Instance().Initialize();
    RunFor(5.2f);
    std::vector<std::string> rows;
    for (const auto& row : engine::DebugConsole::Current().Rows()) {
        // The sort priority picks out the rows of this page from those of any other page in the
        // console.
        if (row.sortPriority == std::numeric_limits<int>::min() + 5)
            rows.push_back(row.name + "=" + row.value);
    }
    // The null engine service shows False because its `Ready()` stays false, even though it
    // answers its start with `Initialized`.
    EXPECT_THAT(rows, ElementsAre("InitializationDuration=0", "FakeAnalyticsService=True",
                                  "NullEngineAnalyticsService=False"));
}

TEST_F(PellmorTest, NullServicesAnswerAtOnceAndOnlyWarn) {
    struct Row {
        std::shared_ptr<IAnalyticsService> service;
        std::string logger;
        InitializationResult answer;
        std::string warning;
    };
    const Row rows[] = {
        {std::make_shared<NullEngineAnalyticsService>(), "NullEngineAnalyticsService",
         InitializationResult::Initialized,
         "W|You are using engine analytics service without importing it! Is this intentional?"},
        {std::make_shared<NullGameAnalyticsService>(), "NullGameAnalyticsService",
         InitializationResult::FailedToInitialize,
         "W|You are using game analytics service without importing it! Is this intentional?"},
        {std::make_shared<NullFacebookAnalyticsService>(), "NullFacebookAnalyticsService",
         InitializationResult::FailedToInitialize,
         "W|You are using facebook analytics service without importing it! Is this "
         "intentional?"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.logger);
        std::vector<InitializationResult> answers;
        row.service->WhenReady([&](InitializationResult result) { answers.push_back(result); });
        row.service->WhenReady([&](InitializationResult result) { answers.push_back(result); });
        // A null callback must be accepted and ignored; the check below still finds exactly two
        // answers.
        row.service->WhenReady(nullptr);
        // Both answers are in the list without any time being run, so each callback is called
        // inside `WhenReady`, even before `Initialize()`.
        EXPECT_THAT(answers, ElementsAre(row.answer, row.answer));
        EXPECT_FALSE(row.service->Ready());
        row.service->Initialize();
        // Starting a null service logs nothing; the warning comes with the first send.
        EXPECT_THAT(TakeLines(row.logger), IsEmpty());
        row.service->SendCustom("level5_start", AnalyticsParameters{{"level", 5}});
        EXPECT_THAT(TakeLines(row.logger), ElementsAre(row.warning));
    }
    // New objects that share the loggers used above. `TakeLines` remembers its place for each
    // logger, so the counts at the end cover just these sends, one warning for each.
    auto game = std::make_shared<NullGameAnalyticsService>();
    game->SendProgressionEvent(GameAnalytics::ProgressionStatus::Start, "world1", "level2", 10,
                               AnalyticsParameters{});
    auto facebook = std::make_shared<NullFacebookAnalyticsService>();
    facebook->SendCustom("purchase", 1.5f, {});
    std::shared_ptr<IEngineAnalyticsService> engineService =
        std::make_shared<NullEngineAnalyticsService>();
    engineService->SendLevelStart(3, "Level_3");
    EXPECT_EQ(TakeLines("NullGameAnalyticsService").size(), 1u);
    EXPECT_EQ(TakeLines("NullFacebookAnalyticsService").size(), 1u);
    EXPECT_EQ(TakeLines("NullEngineAnalyticsService").size(), 1u);
}

} // namespace
} // namespace services

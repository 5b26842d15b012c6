#include "engine/web/SimulatedNetwork.h"

#include "engine/application/Application.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequests.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

constexpr const char* kHello = "https://api.quimbly.example/hello";
constexpr const char* kSlow = "https://api.quimbly.example/slow";

class SimulatedNetworkTest : public testing_support::EngineTest {
protected:
    struct Arrival {
        WebResponse response;
        /// The engine's unscaled seconds when the completion ran.
        float at = 0.f;
    };

    void Install(SimulatedNetworkDefinition definition) {
        SimulatedNetwork::Install(std::move(definition));
    }

    /// Sends the request and keeps its completion.
    std::optional<Arrival>& Send(WebRequestDefinition request) {
        arrival_.reset();
        handle_ = WebRequests::Send(std::move(request), [this](const WebResponse& response) {
            ++completions_;
            arrival_ = Arrival{response, Time::RealtimeSinceStartup()};
        });
        return arrival_;
    }

    std::optional<Arrival> arrival_;
    WebRequestHandle handle_;
    int completions_ = 0;
};

TEST_F(SimulatedNetworkTest, AnswersEachAddressWithItsStatusBodyAndDelayOnTheEnginesClock) {
    struct Row {
        const char* name;
        SimulatedAnswer answer;
        WebRequestDefinition request;
        WebStatus status;
        long statusCode;
        std::string body;
        std::string contentType;
        /// Seconds from sending to the completion.
        float due;
    };
    const Row rows[] = {
        {"an answer after its delay",
         {200, "hello", "text/plain", 1.5},
         {.url = kHello},
         WebStatus::Success,
         200,
         "hello",
         "text/plain",
         1.5f},
        {"an error status keeps its body",
         {404, "nope", "", 0.25},
         {.url = kHello},
         WebStatus::ProtocolError,
         404,
         "nope",
         "",
         0.25f},
        {"a head has no body",
         {200, "<html>", "text/html", 0.0},
         {.url = kHello, .method = WebMethod::Head},
         WebStatus::Success,
         200,
         "",
         "text/html",
         0.f},
        {"an answer later than the time-out",
         {200, "late", "", 9.0},
         {.url = kHello, .timeoutSeconds = 2.f},
         WebStatus::Timeout,
         0,
         "",
         "",
         2.f},
        {"an answer over the size cap",
         {200, "0123456789", "", 0.5},
         {.url = kHello, .maxResponseBytes = 4},
         WebStatus::TooLarge,
         0,
         "",
         "",
         0.5f},
        {"status 0 is a dropped connection",
         {0, "", "", 3.0},
         {.url = kHello},
         WebStatus::ConnectionError,
         0,
         "",
         "",
         3.f},
        {"an address without an answer fails at once",
         {},
         {.url = kSlow},
         WebStatus::ConnectionError,
         0,
         "",
         "",
         0.f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Install({.answers = {{kHello, row.answer}}});
        RunFor(0.5f);
        const float sent = Time::RealtimeSinceStartup();
        auto& arrival = Send(row.request);
        if (row.due > 0.1f) {
            RunFor(row.due - 0.1f);
            EXPECT_FALSE(arrival) << "it came early";
        }
        ASSERT_TRUE(Engine().RunUntil([&] { return arrival.has_value(); }, row.due + 1.f));
        EXPECT_EQ(arrival->response.status, row.status) << arrival->response.error;
        EXPECT_EQ(arrival->response.statusCode, row.statusCode);
        EXPECT_EQ(arrival->response.body, row.body);
        EXPECT_EQ(arrival->response.contentType, row.contentType);
        EXPECT_NEAR(arrival->at - sent, row.due, 0.05f);
        EXPECT_EQ(WebRequests::InFlightCount(), 0);
    }
}

TEST_F(SimulatedNetworkTest, ACancelledRequestCompletesOnceAsCancelled) {
    Install({.answers = {{kHello, {.body = "hello", .delaySeconds = 1.0}}}});
    auto& arrival = Send({.url = kHello});
    Frame();
    handle_.Cancel();
    RunFor(2.f);
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->response.status, WebStatus::Cancelled);
    EXPECT_EQ(completions_, 1);
}

TEST_F(SimulatedNetworkTest, AnOfflineDeviceIsUnreachableAndFailsEveryRequestAtOnce) {
    Install({.answers = {{kHello, {.body = "hello"}}}, .online = false});
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    auto& arrival = Send({.url = kHello});
    Frame();
    Frame();
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->response.status, WebStatus::ConnectionError);
}

TEST_F(SimulatedNetworkTest, GoingOfflineFailsWhatIsInFlightAndEveryLaterRequest) {
    Install({.answers = {{kHello, {.body = "hello", .delaySeconds = 10.0}}}, .goesOfflineAt = 3.0});
    RunFor(1.f);
    EXPECT_NE(Application::InternetReachability(), NetworkReachability::NotReachable);
    auto& arrival = Send({.url = kHello});
    ASSERT_TRUE(Engine().RunUntil([&] { return arrival.has_value(); }, 5.f));
    EXPECT_NEAR(arrival->at, 3.f, 0.05f);
    EXPECT_EQ(arrival->response.status, WebStatus::ConnectionError);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    auto& later = Send({.url = kHello});
    Frame();
    Frame();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->response.status, WebStatus::ConnectionError);
}

TEST_F(SimulatedNetworkTest, TheDevicesConnectionTurnedOnAnswersAndTurnedOffFailsWhatIsInFlight) {
    Install({.answers = {{kHello, {.body = "hello", .delaySeconds = 1.0}}}, .online = false});
    const auto network = SimulatedNetwork::Installed();
    ASSERT_TRUE(network);
    network->SetOnline(true);
    EXPECT_NE(Application::InternetReachability(), NetworkReachability::NotReachable);
    auto& arrival = Send({.url = kHello});
    ASSERT_TRUE(Engine().RunUntil([&] { return arrival.has_value(); }, 2.f));
    EXPECT_EQ(arrival->response.body, "hello");
    auto& cut = Send({.url = kHello});
    RunFor(0.5f);
    network->SetOnline(false);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Frame();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->response.status, WebStatus::ConnectionError);
}

} // namespace
} // namespace engine

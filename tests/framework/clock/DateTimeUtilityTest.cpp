#include "framework/clock/DateTimeUtility.h"

#include "engine/scene/StartupHooks.h"
#include "engine/time/Time.h"
#include "framework/core/DeviceClock.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ShippedAssetFiles.h"
#include "tests/support/UnusedLoopbackPort.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using framework::DateTimeUtility;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

/// Bound on every wait for the other side of the exchange; only a failing test reaches it.
constexpr auto kWaitLimit = std::chrono::seconds(10);

/// A 48-byte server answer whose transmit time stamp is `seconds` and `fraction`.
Bytes Reply(std::uint32_t seconds, std::uint32_t fraction) {
    Bytes reply(48, 0);
    reply[0] = 0x1C; // Version 3, mode 4 (server).
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

int UnusedLoopbackPort() {
    return testing_support::UnusedLoopbackPort(SOCK_DGRAM);
}

/// A time server on an ephemeral loopback port: it takes one request and answers it with the
/// scripted reply, or stays silent when there is none.
class FakeTimeServer {
public:
    explicit FakeTimeServer(std::optional<Bytes> reply)
        : fd_(testing_support::BoundLoopbackSocket(port_, SOCK_DGRAM)), reply_(std::move(reply)),
          thread_([this] { Serve(); }) {}
    ~FakeTimeServer() {
        thread_.join();
        ::close(fd_);
    }

    framework::DateTimeUtilityConfig Settings() const {
        return {.Host = "127.0.0.1", .Port = port_};
    }

    /// The request as it arrived; none when none came in time.
    std::optional<Bytes> WaitForRequest() {
        std::unique_lock lock(mutex_);
        done_.wait_for(lock, kWaitLimit, [this] { return served_; });
        return request_;
    }

private:
    void Serve() {
        pollfd ready{.fd = fd_, .events = POLLIN, .revents = 0};
        std::optional<Bytes> request;
        sockaddr_in client{};
        socklen_t length = sizeof client;
        if (::poll(&ready, 1, static_cast<int>(kWaitLimit / std::chrono::milliseconds(1))) == 1) {
            Bytes buffer(512);
            const auto received = ::recvfrom(fd_, buffer.data(), buffer.size(), 0,
                                             reinterpret_cast<sockaddr*>(&client), &length);
            if (received >= 0) request = Bytes(buffer.begin(), buffer.begin() + received);
        }
        if (request && reply_) {
            ::sendto(fd_, reply_->data(), reply_->size(), 0,
                     reinterpret_cast<const sockaddr*>(&client), length);
        }
        std::lock_guard lock(mutex_);
        request_ = std::move(request);
        served_ = true;
        done_.notify_all();
    }

    int port_ = 0;
    int fd_;
    std::optional<Bytes> reply_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool served_ = false;
    std::optional<Bytes> request_;
    std::thread thread_;
};

class DateTimeUtilityTest : public framework_testing::FrameworkTest {
protected:
    void TearDown() override {
        engine::StartupHooks::Clear();
        engine::DateTime::SetClockOffset({});
        FrameworkTest::TearDown();
    }

    /// The outcome of the query, failing the test when none came in time.
    static std::optional<bool> Outcome(const std::shared_future<bool>& query) {
        if (query.wait_for(kWaitLimit) != std::future_status::ready) return std::nullopt;
        return query.get();
    }

    /// The device clock as `FrameworkTest` runs it: the Unix epoch plus the seconds advanced.
    static DateTime Device(double seconds) {
        return *DateTime::FromParts({.year = 1970}, engine::DateTimeKind::Utc) +
               TimeSpan::FromSeconds(seconds);
    }
};

TEST_F(DateTimeUtilityTest, AppliesTheServersTransmitTimeAndCountsRealTimeForwardFromIt) {
    RunFor(1.f);
    EXPECT_EQ(DateTimeUtility::UtcNow(), Device(0));
    AdvanceDeviceClock(10);
    EXPECT_EQ(DateTimeUtility::UtcNow(), Device(10));
    EXPECT_EQ(DateTimeUtility::UtcNow().Kind(), engine::DateTimeKind::Utc);

    FakeTimeServer server(Reply(3'900'000'000u, 1u << 31));
    const double startStamp = engine::Time::RealtimeSinceStartupPrecise();
    const auto query = DateTimeUtility::QueryNetworkTime(server.Settings());
    Bytes expectedRequest(48, 0);
    expectedRequest[0] = 0x1B;
    EXPECT_EQ(server.WaitForRequest(), expectedRequest);
    ASSERT_EQ(Outcome(query), true);
    EXPECT_TRUE(DateTimeUtility::Synced());

    const auto serverTime = *DateTime::FromParts(
        {.year = 2023, .month = 8, .day = 2, .hour = 21, .minute = 20, .millisecond = 500},
        engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtility::UtcNow(), serverTime);
    EXPECT_EQ(DateTimeUtility::UtcNow().Kind(), engine::DateTimeKind::Utc);

    RunFor(2.5f);
    const auto counted = DateTimeUtility::UtcNow();
    EXPECT_NEAR((counted - serverTime).TotalSeconds(),
                engine::Time::RealtimeSinceStartupPrecise() - startStamp, 1e-6);
    EXPECT_NEAR((counted - serverTime).TotalSeconds(), 2.5, engine::Engine::kDefaultFrameSeconds);

    // Moving the device clock no longer moves it.
    AdvanceDeviceClock(3600);
    DateTime::SetClockOffset(TimeSpan::FromDays(3));
    EXPECT_EQ(DateTimeUtility::UtcNow(), counted);
    EXPECT_TRUE(Journal(DateTimeUtility::kLoggerName).empty());
}

TEST_F(DateTimeUtilityTest, AFailedQueryLogsAnErrorAndKeepsTheDeviceClock) {
    struct Row {
        const char* name;
        /// The fake server's answer; none for a settings row without a server.
        std::optional<Bytes> reply;
        framework::DateTimeUtilityConfig settings;
        const char* reason;
    };
    const Row rows[] = {
        {"short reply",
         Truncated(Reply(3'900'000'000u, 0), 44),
         {},
         "reply of 44 bytes, 48 expected"},
        {"empty reply", Bytes{}, {}, "reply of 0 bytes, 48 expected"},
        {"reply without a transmit time", Bytes(48, 0), {}, "reply without a transmit time"},
        {"refused",
         std::nullopt,
         {.Host = "127.0.0.1", .Port = UnusedLoopbackPort()},
         "receive: Connection refused"},
        {"port out of range",
         std::nullopt,
         {.Host = "127.0.0.1", .Port = 70000},
         "port 70000 is out of range"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Log().Clear();
        std::optional<FakeTimeServer> server;
        if (row.reply) server.emplace(row.reply);
        const auto query =
            DateTimeUtility::QueryNetworkTime(server ? server->Settings() : row.settings);
        EXPECT_EQ(Outcome(query), false);
        EXPECT_FALSE(DateTimeUtility::Synced());
        AdvanceDeviceClock(5);
        EXPECT_EQ(DateTimeUtility::UtcNow(), Device(5));
        EXPECT_THAT(Journal(DateTimeUtility::kLoggerName),
                    ElementsAre("E|" + Plain("Failed to get NTP time.")));
        EXPECT_THAT(Journal(""), ElementsAre(std::string("X|runtime_error: ") + row.reason));
    }
}

TEST_F(DateTimeUtilityTest, ASilentServerLeavesTheDeviceClockForTheWholeRunAndLogsNothing) {
    FakeTimeServer server(std::nullopt);
    const auto query = DateTimeUtility::QueryNetworkTime(server.Settings());
    ASSERT_TRUE(server.WaitForRequest());
    RunFor(3.f);
    AdvanceDeviceClock(7);
    EXPECT_FALSE(DateTimeUtility::Synced());
    EXPECT_EQ(DateTimeUtility::UtcNow(), Device(7));
    EXPECT_EQ(query.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_TRUE(Log().Entries().empty());
    // The worker stays blocked past the end of the test and of the process, on state it owns.
}

TEST_F(DateTimeUtilityTest, AHeadlessDeviceAnswersTheQueryFromItsOwnClockAndSendsNothing) {
    AdvanceDeviceClock(100);
    DateTimeUtility::AnswerFromDeviceClock(true);
    // Nothing listens there: a real exchange would fail, and only later, on its worker.
    const auto query =
        DateTimeUtility::QueryNetworkTime({.Host = "127.0.0.1", .Port = UnusedLoopbackPort()});
    ASSERT_EQ(query.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(query.get());
    EXPECT_TRUE(DateTimeUtility::Synced());
    EXPECT_EQ(DateTimeUtility::UtcNow(), Device(100));

    RunFor(2.5f);
    AdvanceDeviceClock(3600);
    EXPECT_NEAR((DateTimeUtility::UtcNow() - Device(100)).TotalSeconds(), 2.5,
                engine::Engine::kDefaultFrameSeconds);
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(DateTimeUtilityTest, WithoutASourceTheDeviceClockIsTheEnginesSimulatedWallClock) {
    framework::DeviceClock::SetSource({});
    RunFor(3.f);
    const auto start = *DateTime::FromParts({.year = 2026, .month = 1, .day = 5, .hour = 9},
                                            engine::DateTimeKind::Utc);
    EXPECT_NEAR((DateTimeUtility::UtcNow() - start).TotalSeconds(), 3.0, 1e-6);
    EXPECT_EQ(DateTime::UtcNow(), DateTimeUtility::UtcNow());
}

TEST_F(DateTimeUtilityTest, OnlyTheFirstQueryAsksAndAnEmptyHostAsksNothing) {
    const auto none = DateTimeUtility::QueryNetworkTime({});
    ASSERT_EQ(none.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(none.get());

    FakeTimeServer server(Reply(3'900'000'000u, 0));
    ASSERT_EQ(Outcome(DateTimeUtility::QueryNetworkTime(server.Settings())), true);
    const auto synced = DateTimeUtility::UtcNow();
    // A second query would need a round trip; this one answers the first one's outcome at once.
    const auto again =
        DateTimeUtility::QueryNetworkTime({.Host = "127.0.0.1", .Port = UnusedLoopbackPort()});
    ASSERT_EQ(again.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(again.get());
    EXPECT_EQ(DateTimeUtility::UtcNow(), synced);
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(DateTimeUtilityTest, TheStartupHookQueriesTheConfiguredServerAtTheEarliestPhase) {
    FakeTimeServer server(Reply(3'900'000'000u, 1u << 31));
    WriteResource("Config/DateTimeUtilityConfig",
                  {{"Host", "127.0.0.1"}, {"Port", server.Settings().Port}});
    engine::StartupHooks::Clear();
    DateTimeUtility::RegisterHooks();
    engine::StartupHooks::Run(engine::StartupPhase::BeforeFirstScene);
    engine::StartupHooks::Run(engine::StartupPhase::AfterFirstScene);
    // No query has started: an empty host answers at once.
    EXPECT_EQ(DateTimeUtility::QueryNetworkTime({}).wait_for(std::chrono::seconds(0)),
              std::future_status::ready);

    engine::StartupHooks::Run(engine::StartupPhase::Earliest);
    EXPECT_TRUE(server.WaitForRequest());
    // With a query started, any later call answers its outcome.
    EXPECT_EQ(Outcome(DateTimeUtility::QueryNetworkTime({})), true);
    EXPECT_EQ(DateTimeUtility::UtcNow().Year(), 2023);
}

TEST_F(DateTimeUtilityTest, WithoutAConfigurationTheStartupHookAsksNothing) {
    engine::StartupHooks::Clear();
    DateTimeUtility::RegisterHooks();
    Engine().Boot("");
    EXPECT_EQ(DateTimeUtility::QueryNetworkTime({}).wait_for(std::chrono::seconds(0)),
              std::future_status::ready);
    EXPECT_FALSE(DateTimeUtility::Synced());
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(DateTimeUtilityTest, TheShippedConfigurationNamesNoServerSoNothingLeavesTheMachine) {
    const auto shipped = testing_support::ReadShippedJson("Config/DateTimeUtilityConfig.json");
    ASSERT_TRUE(shipped.is_object()) << "assets/Config/DateTimeUtilityConfig.json ships";
    EXPECT_EQ(shipped.value("Host", "missing"), "");
    EXPECT_EQ(shipped.value("Port", 0), 123);

    WriteResource("Config/DateTimeUtilityConfig", shipped);
    engine::StartupHooks::Clear();
    DateTimeUtility::RegisterHooks();
    engine::StartupHooks::Run(engine::StartupPhase::Earliest);
    // No query started: the empty host of this call answers at once, and false.
    const auto outcome = DateTimeUtility::QueryNetworkTime({});
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(outcome.get());
    EXPECT_FALSE(DateTimeUtility::Synced());
    EXPECT_TRUE(Log().Entries().empty());
}

} // namespace

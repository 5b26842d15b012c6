#include "framework/clock/DateTimeUtility.h"

#include "engine/scene/StartupHooks.h"
#include "engine/time/Time.h"
#include "framework/core/DeviceClock.h"
#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "framework/log/LogManager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <variant>

namespace framework {

namespace {

constexpr const char* kFailureMessage = "Failed to get NTP time.";
constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::size_t kTransmitFractionOffset = 44;
/// Leap indicator 0, version 3, mode 3 (client).
constexpr std::uint8_t kClientHeader = 0x1B;

using Packet = std::array<std::uint8_t, kPacketSize>;

/// 1900-01-01 00:00:00 UTC, where the protocol's time stamps count from.
std::int64_t ProtocolBaseTicks() {
    return engine::DateTime::FromParts({.year = 1900})->Ticks();
}

/// One life of the clock. A worker keeps the state of its own query, so a reset between tests
/// hands later readers a fresh state while a worker still waiting keeps the old one alive.
struct ClockState {
    // Written by the worker: the network time first, then the flag that publishes it.
    std::atomic<std::int64_t> networkTicks{ProtocolBaseTicks()};
    std::atomic<bool> synced{false};
    // Main thread only.
    double startupStamp = 0.0;
    std::optional<std::shared_future<bool>> query;
    bool answerFromDeviceClock = false;
};

struct Holder {
    std::mutex mutex;
    std::shared_ptr<ClockState> state = std::make_shared<ClockState>();
};

Holder& TheHolder() {
    static auto* holder = [] {
        auto* made = new Holder();
        StaticState::Register([made] {
            auto dropped = std::make_shared<ClockState>();
            std::lock_guard lock(made->mutex);
            made->state.swap(dropped);
        });
        return made;
    }();
    return *holder;
}

std::shared_ptr<ClockState> CurrentState() {
    auto& holder = TheHolder();
    std::lock_guard lock(holder.mutex);
    return holder.state;
}

std::shared_future<bool> Answered(bool outcome) {
    std::promise<bool> promise;
    promise.set_value(outcome);
    return promise.get_future().share();
}

engine::DateTime DeviceUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(DeviceClock::UtcNow().time_since_epoch()).count();
    const auto ticks = std::clamp<std::int64_t>(engine::DateTime::kUnixEpochTicks + sinceEpoch, 0,
                                                engine::DateTime::kMaxTicks);
    return *engine::DateTime::FromTicks(ticks, engine::DateTimeKind::Utc);
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return fd_; }

private:
    int fd_;
};

/// Milliseconds since the protocol's base instant, or why there are none.
using Outcome = std::variant<std::uint64_t, std::string>;

std::string SystemFailure(const char* step) {
    const int error = errno;
    return std::string(step) + ": " + std::generic_category().message(error);
}

std::uint32_t ReadBigEndian32(const Packet& packet, std::size_t offset) {
    return std::uint32_t{packet[offset]} << 24 | std::uint32_t{packet[offset + 1]} << 16 |
           std::uint32_t{packet[offset + 2]} << 8 | std::uint32_t{packet[offset + 3]};
}

/// One request and its answer, blocking: no receive timeout. Era 0 only (1900 to 2036).
Outcome Exchange(const std::string& host, int port) {
    if (port < 1 || port > 65535) return "port " + std::to_string(port) + " is out of range";

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    if (const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); code != 0)
        return "name resolution of \"" + host + "\": " + ::gai_strerror(code);
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    ::freeaddrinfo(found);
    address.sin_port = htons(static_cast<std::uint16_t>(port));

    const Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    if (socket.Fd() < 0) return SystemFailure("socket");
    if (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return SystemFailure("connect");
    Packet packet{};
    packet[0] = kClientHeader;
    if (::send(socket.Fd(), packet.data(), packet.size(), MSG_NOSIGNAL) < 0)
        return SystemFailure("send");
    ssize_t received = 0;
    do {
        received = ::recv(socket.Fd(), packet.data(), packet.size(), 0);
    } while (received < 0 && errno == EINTR);
    if (received < 0) return SystemFailure("receive");

    // A short or empty reply, or one without a transmit time, would set the clock to 1900.
    if (static_cast<std::size_t>(received) != kPacketSize)
        return "reply of " + std::to_string(received) + " bytes, " + std::to_string(kPacketSize) +
               " expected";
    const std::uint64_t seconds = ReadBigEndian32(packet, kTransmitSecondsOffset);
    const std::uint64_t fraction = ReadBigEndian32(packet, kTransmitFractionOffset);
    if (seconds == 0 && fraction == 0) return std::string("reply without a transmit time");
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

/// The worker: it owns everything it touches, so it may outlive the test or the engine.
void RunQuery(std::shared_ptr<ClockState> state, DateTimeUtilityConfig settings,
              std::shared_ptr<const ILog> log, std::promise<bool> outcome) {
    const auto answer = Exchange(settings.Host, settings.Port);
    if (const auto* milliseconds = std::get_if<std::uint64_t>(&answer)) {
        state->networkTicks.store(ProtocolBaseTicks() + static_cast<std::int64_t>(*milliseconds) *
                                                            engine::TimeSpan::kTicksPerMillisecond,
                                  std::memory_order_relaxed);
        state->synced.store(true, std::memory_order_release);
        outcome.set_value(true);
        return;
    }
    log->Error(kFailureMessage, std::runtime_error(std::get<std::string>(answer)));
    outcome.set_value(false);
}

} // namespace

engine::DateTime DateTimeUtility::UtcNow() {
    const auto state = CurrentState();
    if (!state->synced.load(std::memory_order_acquire)) return DeviceUtcNow();
    const auto network = *engine::DateTime::FromTicks(
        state->networkTicks.load(std::memory_order_relaxed), engine::DateTimeKind::Utc);
    return network + engine::TimeSpan::FromSeconds(engine::Time::RealtimeSinceStartupPrecise() -
                                                   state->startupStamp);
}

void DateTimeUtility::AnswerFromDeviceClock(bool answer) {
    CurrentState()->answerFromDeviceClock = answer;
}

bool DateTimeUtility::Synced() {
    return CurrentState()->synced.load(std::memory_order_acquire);
}

std::shared_future<bool> DateTimeUtility::QueryNetworkTime(const DateTimeUtilityConfig& settings) {
    const auto state = CurrentState();
    if (state->query) return *state->query;
    if (settings.Host.empty()) return Answered(false);
    if (state->answerFromDeviceClock) {
        // A simulated device's own clock is the true time: nothing is sent.
        state->startupStamp = engine::Time::RealtimeSinceStartupPrecise();
        state->networkTicks.store(DeviceUtcNow().Ticks(), std::memory_order_relaxed);
        state->synced.store(true, std::memory_order_release);
        state->query = Answered(true);
        return *state->query;
    }

    // Taken before the lookup and the exchange, so the synced clock runs ahead of the server by
    // the time they take.
    state->startupStamp = engine::Time::RealtimeSinceStartupPrecise();
    // Looked up here: a logger's first use reads a configuration asset, a main-thread task.
    std::shared_ptr<const ILog> log = LogManager::GetLogger(kLoggerName);
    std::promise<bool> outcome;
    state->query = outcome.get_future().share();
    try {
        std::thread(RunQuery, state, settings, log, std::move(outcome)).detach();
    } catch (const std::system_error& error) {
        log->Error(kFailureMessage, error);
        state->query = Answered(false);
    }
    return *state->query;
}

void DateTimeUtility::RunStartupHook() {
    if (const auto config = TWUtility::LoadConfig<DateTimeUtilityConfig>())
        QueryNetworkTime(*config);
}

void DateTimeUtility::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::Earliest, kLoggerName,
                                   &DateTimeUtility::RunStartupHook);
}

} // namespace framework

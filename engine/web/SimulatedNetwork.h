#pragma once

#include "engine/routine/Scheduler.h"
#include "engine/web/WebTransport.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What the simulated network answers to one address.
struct SimulatedAnswer {
    /// The HTTP status; 0 makes the request fail without an HTTP answer, as a dropped
    /// connection does.
    long status = 200;
    std::string body{};
    /// The Content-Type header sent with the answer; empty for none.
    std::string contentType{};
    /// Seconds of the engine's unscaled clock before the answer arrives. A request whose time-out
    /// is shorter times out instead.
    double delaySeconds = 0.0;
};

struct SimulatedNetworkDefinition {
    /// Answers by exact address. Any other http or https address fails at once, as it does on a
    /// device that cannot reach it; file addresses read the local file.
    std::map<std::string, SimulatedAnswer> answers{};
    /// Whether the device is online when the network is installed.
    bool online = true;
    /// When set, the seconds since the engine started at which the device goes offline: the
    /// requests in flight then fail, and later ones fail at once.
    std::optional<double> goesOfflineAt{};
};

/// The device's network in a headless run: web requests are answered from a definition on the
/// engine's clock and delivered on the main thread at their due time, so nothing leaves the
/// machine and the same run gives the same answers at the same moments. The device's
/// reachability follows the definition.
class SimulatedNetwork : public WebTransport,
                         public std::enable_shared_from_this<SimulatedNetwork> {
public:
    /// Makes the running engine's requests and reachability follow `definition`.
    static void Install(SimulatedNetworkDefinition definition);

    /// The running engine's simulated network; null when its requests take another transport.
    static std::shared_ptr<SimulatedNetwork> Installed();

    explicit SimulatedNetwork(SimulatedNetworkDefinition definition);

    bool Online() const { return online_; }
    /// Turns the device's connection on or off, as its owner would in the settings. Turning it
    /// off fails what is in flight, as going offline does.
    void SetOnline(bool online);

    void Start(std::uint64_t id, WebRequestDefinition definition, Deliver deliver) override;
    void Cancel(std::uint64_t id) override;

private:
    struct InFlight {
        std::uint64_t id = 0;
        Deliver deliver;
        DelayedCallHandle due;
    };

    /// Answers request `id` with what `respond` makes after `seconds`, in place of any answer
    /// due before; does nothing once the request has been answered.
    void DeliverAfter(std::uint64_t id, double seconds, std::function<WebResponse()> respond);
    void Finish(std::uint64_t id, const WebResponse& response);
    void GoOffline();
    static WebResponse Answer(const WebRequestDefinition& request, const SimulatedAnswer& answer);

    SimulatedNetworkDefinition definition_;
    bool online_ = true;
    std::vector<InFlight> inFlight_;
};

} // namespace engine

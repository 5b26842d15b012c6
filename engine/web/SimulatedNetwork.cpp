#include "engine/web/SimulatedNetwork.h"

#include "engine/application/Application.h"
#include "engine/files/Files.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kFileScheme = "file://";

/// The host of an address, as a resolver would be asked for it.
std::string Host(std::string_view url) {
    if (auto scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    return std::string(url.substr(0, url.find_first_of(":/?#")));
}

} // namespace

void SimulatedNetwork::Install(SimulatedNetworkDefinition definition) {
    auto network = std::make_shared<SimulatedNetwork>(std::move(definition));
    if (!network->online_) Application::SetInternetReachability(NetworkReachability::NotReachable);
    if (const auto at = network->definition_.goesOfflineAt) {
        const double seconds = std::max(0.0, *at - Time::RealtimeSinceStartupPrecise());
        Scheduler::Current().CallAfter(
            seconds,
            [weak = std::weak_ptr<SimulatedNetwork>(network)] {
                if (auto self = weak.lock()) self->GoOffline();
            },
            Scheduler::TimeBase::Realtime);
    }
    WebRequests::UseTransport(std::move(network));
}

std::shared_ptr<SimulatedNetwork> SimulatedNetwork::Installed() {
    return std::dynamic_pointer_cast<SimulatedNetwork>(WebRequests::InstalledTransport());
}

SimulatedNetwork::SimulatedNetwork(SimulatedNetworkDefinition definition)
    : definition_(std::move(definition)), online_(definition_.online) {}

void SimulatedNetwork::SetOnline(bool online) {
    if (!online) {
        GoOffline();
        return;
    }
    online_ = true;
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void SimulatedNetwork::Start(std::uint64_t id, WebRequestDefinition request, Deliver deliver) {
    inFlight_.push_back({.id = id, .deliver = std::move(deliver), .due = {}});
    const auto found = definition_.answers.find(request.url);
    if (found == definition_.answers.end() && request.url.starts_with(kFileScheme)) {
        // A local file leaves nothing to simulate.
        DeliverAfter(id, 0.0, [request] {
            auto read = Files::Read(request.url.substr(kFileScheme.size()));
            if (!read.Ok()) return WebResponse::Failure(WebStatus::ConnectionError, read.error);
            return Answered(request, 0, std::move(read.bytes), "");
        });
        return;
    }
    if (!online_ || found == definition_.answers.end()) {
        DeliverAfter(id, 0.0, [host = Host(request.url)] {
            return WebResponse::Failure(WebStatus::ConnectionError,
                                        "Could not resolve host: " + host);
        });
        return;
    }
    const auto& answer = found->second;
    const double timeout = request.timeoutSeconds;
    if (timeout > 0.0 && answer.delaySeconds > timeout) {
        DeliverAfter(id, timeout, [timeout] {
            return WebResponse::Failure(WebStatus::Timeout, "Request timeout: no answer after " +
                                                                std::to_string(timeout) +
                                                                " seconds");
        });
        return;
    }
    DeliverAfter(id, answer.delaySeconds, [request, answer] { return Answer(request, answer); });
}

void SimulatedNetwork::Cancel(std::uint64_t id) {
    DeliverAfter(id, 0.0, [] { return WebResponse::Failure(WebStatus::Cancelled, "Cancelled"); });
}

void SimulatedNetwork::DeliverAfter(std::uint64_t id, double seconds,
                                    std::function<WebResponse()> respond) {
    auto entry = std::find_if(inFlight_.begin(), inFlight_.end(),
                              [id](const InFlight& request) { return request.id == id; });
    if (entry == inFlight_.end()) return; // Answered already.
    entry->due.Cancel();
    entry->due = Scheduler::Current().CallAfter(
        seconds,
        [weak = weak_from_this(), id, respond = std::move(respond)] {
            if (auto self = weak.lock()) self->Finish(id, respond());
        },
        Scheduler::TimeBase::Realtime);
}

void SimulatedNetwork::Finish(std::uint64_t id, const WebResponse& response) {
    auto entry = std::find_if(inFlight_.begin(), inFlight_.end(),
                              [id](const InFlight& request) { return request.id == id; });
    if (entry == inFlight_.end()) return;
    auto deliver = std::move(entry->deliver);
    inFlight_.erase(entry);
    deliver(response);
}

void SimulatedNetwork::GoOffline() {
    online_ = false;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    std::vector<std::uint64_t> ids;
    for (const auto& request : inFlight_) ids.push_back(request.id);
    for (auto id : ids) {
        DeliverAfter(id, 0.0, [] {
            return WebResponse::Failure(WebStatus::ConnectionError, "The network went away");
        });
    }
}

WebResponse SimulatedNetwork::Answer(const WebRequestDefinition& request,
                                     const SimulatedAnswer& answer) {
    if (answer.status == 0)
        return WebResponse::Failure(WebStatus::ConnectionError, "Empty reply from server");
    if (answer.body.size() > request.maxResponseBytes) return TooLarge(request);
    return Answered(request, answer.status,
                    request.method == WebMethod::Head ? std::string() : answer.body,
                    answer.contentType);
}

} // namespace engine

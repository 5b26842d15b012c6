#pragma once

#include "engine/web/WebTransport.h"

#include <memory>
#include <string>

namespace engine {

/// The real network over libcurl. Requests run on one worker thread, which hands each answer
/// back through the main-thread queue, so it is delivered at the routine phase of a later
/// frame. Destroying the transport cancels what is in flight and joins the worker; answers not
/// yet delivered are dropped with the engine's main-thread queue.
///
/// On the simulated clock a frame with requests in flight waits, before input, until real time
/// has caught up with the engine's real time or a request finished: simulated time never runs
/// ahead of the network, so time-outs and `RunUntil` limits read alike on both clocks.
class CurlWebTransport : public WebTransport {
public:
    CurlWebTransport();
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    void Start(std::uint64_t id, WebRequestDefinition definition, Deliver deliver) override;
    void Cancel(std::uint64_t id) override;
    void BeforeInput() override;

    /// How a transfer ended, as curl tells once it is done.
    struct TransferEnd {
        /// curl's result code (`CURLcode`).
        int result = 0;
        long statusCode = 0;
        /// The answer grew over the request's `maxResponseBytes` while it arrived.
        bool overflow = false;
        /// curl's own words for a failure.
        std::string cause;
        std::string contentType;
        std::string body;
    };
    /// The response a transfer that ended so comes to.
    static WebResponse Outcome(const WebRequestDefinition& definition, TransferEnd end);

private:
    class Worker;
    void PaceToRealTime();

    /// Wall-clock and engine real time when pacing began; see the class comment.
    double paceWallStart_ = 0.0;
    double paceEngineStart_ = 0.0;
    bool pacing_ = false;
    int started_ = 0;
    int seenFinished_ = 0;
    /// Null when libcurl could not be loaded: every request then fails at once with
    /// `unavailable_`.
    std::unique_ptr<Worker> worker_;
    std::string unavailable_;
};

} // namespace engine

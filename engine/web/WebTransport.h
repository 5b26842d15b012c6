#pragma once

#include "engine/web/WebRequests.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Carries the engine's web requests: the real one talks to the network, a simulated one
/// answers from a script. `WebRequests` keeps the completions and calls one transport; every
/// call to a transport happens on the main thread.
class WebTransport {
public:
    /// Hands a request's one answer back; must be called on the main thread, at a later frame
    /// than the request was started in.
    using Deliver = std::function<void(const WebResponse&)>;

    virtual ~WebTransport() = default;

    virtual void Start(std::uint64_t id, WebRequestDefinition definition, Deliver deliver) = 0;
    /// Ends a request that has not answered yet with `WebStatus::Cancelled`, delivered like any
    /// answer; does nothing for a request that has answered.
    virtual void Cancel(std::uint64_t id) = 0;
    /// Called once a frame, before input.
    virtual void BeforeInput() {}

protected:
    /// The response to an HTTP answer (or a file read, with status 0) that arrived whole:
    /// statuses of 400 and more are protocol errors that keep the body; a download replaces
    /// its file and keeps the body out of memory.
    static WebResponse Answered(const WebRequestDefinition& definition, long statusCode,
                                std::string body, std::string contentType);
    /// The failure of an answer longer than the request's `maxResponseBytes`.
    static WebResponse TooLarge(const WebRequestDefinition& definition);
};

} // namespace engine

#pragma once

#include "engine/routine/Task.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod {
    Get,
    Post,
    /// The answer's status and headers without its body.
    Head,
};

struct WebRequestDefinition {
    /// http, https or file address.
    std::string url{};
    WebMethod method = WebMethod::Get;
    /// Sent in order, as "Name: value".
    std::vector<std::pair<std::string, std::string>> headers{};
    /// The body of a POST.
    std::string body{};
    /// Seconds for the whole request, connection included; 0 or less waits without limit.
    float timeoutSeconds = 30.f;
    /// Answers longer than this many bytes fail with `WebStatus::TooLarge`.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    /// When set, a successful answer replaces this file atomically instead of filling `body`.
    std::filesystem::path downloadTo{};
};

enum class WebStatus {
    Success,
    /// No answer: refused or failed connection, bad address, name resolution.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// The answer arrived but could not be kept (the download file could not be written).
    DataProcessingError,
    Timeout,
    TooLarge,
    Cancelled,
};

struct WebResponse {
    WebStatus status = WebStatus::ConnectionError;
    /// The HTTP status; 0 when no HTTP answer arrived (and for file addresses).
    long statusCode = 0;
    /// The answer's bytes, kept also for protocol errors; empty when downloading to a file.
    std::string body;
    /// Empty on success, else a readable cause.
    std::string error;
    /// The file written, when the request downloaded to one.
    std::filesystem::path file;
    /// The answer's Content-Type header as sent; empty when there was none.
    std::string contentType;

    bool Ok() const { return status == WebStatus::Success; }
    /// A response without an HTTP answer.
    static WebResponse Failure(WebStatus status, std::string error);
};

/// Identifies a sent request; cancelling a finished one does nothing.
class WebRequestHandle {
public:
    WebRequestHandle() = default;
    explicit WebRequestHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    /// Ends the request with `WebStatus::Cancelled`, delivered like any completion.
    void Cancel() const;

private:
    std::uint64_t id_ = 0;
};

class WebTransport;

/// The engine's web requests. Each completion is delivered once, on the main thread, at the
/// routine phase of a later frame. Requests go through the engine's transport: the real network
/// (`CurlWebTransport`) unless another was set. The transport belongs to the running engine:
/// shutting the engine down ends what is in flight, and completions not yet delivered are
/// dropped (awaiting routines are released with the engine). Sending and cancelling happen on
/// the main thread.
class WebRequests {
public:
    using Completion = std::function<void(const WebResponse&)>;

    static WebRequestHandle Send(WebRequestDefinition definition, Completion onComplete);
    static Task<WebResponse> SendAsync(WebRequestDefinition definition);
    static void Cancel(WebRequestHandle request);
    /// Requests whose completion has not been delivered yet.
    static int InFlightCount();
    /// Sends the running engine's requests through `transport` from now on; set it before the
    /// first request, since requests in flight stay with the transport they were sent through.
    static void UseTransport(std::shared_ptr<WebTransport> transport);
    /// The transport set for the running engine; null while none was set or used.
    static std::shared_ptr<WebTransport> InstalledTransport();

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

private:
    static WebRequests& Current();
    WebTransport& Transport();
    void Deliver(std::uint64_t id, const WebResponse& response);

    std::vector<std::pair<std::uint64_t, Completion>> pending_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<WebTransport> transport_;
};

} // namespace engine

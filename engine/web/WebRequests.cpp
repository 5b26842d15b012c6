#include "engine/web/WebRequests.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/web/CurlWebTransport.h"
#include "engine/web/WebTransport.h"

#include <algorithm>

namespace engine {

WebResponse WebResponse::Failure(WebStatus status, std::string error) {
    WebResponse response;
    response.status = status;
    response.error = std::move(error);
    return response;
}

WebResponse WebTransport::Answered(const WebRequestDefinition& definition, long statusCode,
                                   std::string body, std::string contentType) {
    WebResponse response;
    if (statusCode >= 400) {
        response =
            WebResponse::Failure(WebStatus::ProtocolError, "HTTP " + std::to_string(statusCode));
        response.body = std::move(body);
    } else if (!definition.downloadTo.empty()) {
        auto written = Files::ReplaceAtomically(definition.downloadTo, body);
        if (written.Ok()) {
            response.status = WebStatus::Success;
            response.file = definition.downloadTo;
        } else {
            response = WebResponse::Failure(WebStatus::DataProcessingError, written.error);
        }
    } else {
        response.status = WebStatus::Success;
        response.body = std::move(body);
    }
    response.statusCode = statusCode;
    response.contentType = std::move(contentType);
    return response;
}

WebResponse WebTransport::TooLarge(const WebRequestDefinition& definition) {
    return WebResponse::Failure(WebStatus::TooLarge,
                                "The answer is larger than " +
                                    std::to_string(definition.maxResponseBytes) + " bytes");
}

void WebRequestHandle::Cancel() const {
    WebRequests::Cancel(*this);
}

WebRequests::WebRequests() {
    // Stage hooks are cleared before systems are destroyed, so `this` outlives the hook. The
    // input stage is the last one before the routine phase delivers completions.
    Engine::Current().AddStageHook(FrameStage::Input, [this] {
        if (transport_) transport_->BeforeInput();
    });
}

WebRequests::~WebRequests() = default;

WebRequests& WebRequests::Current() {
    return Engine::Current().GetSystem<WebRequests>();
}

WebTransport& WebRequests::Transport() {
    if (!transport_) transport_ = std::make_shared<CurlWebTransport>();
    return *transport_;
}

void WebRequests::UseTransport(std::shared_ptr<WebTransport> transport) {
    Current().transport_ = std::move(transport);
}

std::shared_ptr<WebTransport> WebRequests::InstalledTransport() {
    return Current().transport_;
}

WebRequestHandle WebRequests::Send(WebRequestDefinition definition, Completion onComplete) {
    auto& requests = Current();
    auto id = ++requests.lastId_;
    requests.pending_.emplace_back(id, std::move(onComplete));
    // The answer may come after the engine is gone: it finds the requests anew.
    requests.Transport().Start(id, std::move(definition), [id](const WebResponse& response) {
        if (auto* current = Engine::Current().FindSystem<WebRequests>())
            current->Deliver(id, response);
    });
    return WebRequestHandle(id);
}

Task<WebResponse> WebRequests::SendAsync(WebRequestDefinition definition) {
    TaskSource<WebResponse> source;
    Send(std::move(definition),
         [source](const WebResponse& response) mutable { source.SetResult(response); });
    return source.GetTask();
}

void WebRequests::Cancel(WebRequestHandle request) {
    auto& requests = Current();
    auto it = std::find_if(requests.pending_.begin(), requests.pending_.end(),
                           [&](const auto& entry) { return entry.first == request.Id(); });
    if (it != requests.pending_.end()) requests.Transport().Cancel(request.Id());
}

int WebRequests::InFlightCount() {
    return static_cast<int>(Current().pending_.size());
}

void WebRequests::Deliver(std::uint64_t id, const WebResponse& response) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == pending_.end()) return;
    auto completion = std::move(it->second);
    pending_.erase(it);
    if (completion) completion(response);
}

} // namespace engine

#include "engine/web/CurlWebTransport.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/time/Time.h"
#include "engine/time/WallSeconds.h"
#include "engine/web/CurlLibrary.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// Runs every transfer on one thread over a curl multi handle; the main thread hands it
/// requests and cancels, and it hands completions back through the main-thread queue.
class CurlWebTransport::Worker {
public:
    explicit Worker(const CurlLibrary& curl) : curl_(curl) {
        multi_ = curl_.multiInit();
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_.multiWakeup(multi_);
        thread_.join();
        for (auto& transfer : active_) curl_.multiRemoveHandle(multi_, transfer->easy);
        active_.clear();
        curl_.multiCleanup(multi_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(std::uint64_t id, WebRequestDefinition definition, Deliver deliver) {
        auto transfer = std::make_unique<Transfer>(curl_);
        transfer->id = id;
        transfer->definition = std::move(definition);
        transfer->deliver = std::move(deliver);
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        curl_.multiWakeup(multi_);
    }

    void Cancel(std::uint64_t id) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        curl_.multiWakeup(multi_);
    }

    int Finished() {
        std::lock_guard lock(mutex_);
        return finished_;
    }

    /// Waits until the number of finished requests differs from `seen` or the wall clock
    /// reaches `deadline`; answers the number then.
    int WaitForFinish(int seen, double deadline) {
        std::unique_lock lock(mutex_);
        auto wait = std::chrono::duration<double>(std::max(0.0, deadline - WallSeconds()));
        finishedChanged_.wait_for(lock, wait, [&] { return finished_ != seen; });
        return finished_;
    }

private:
    struct Transfer {
        explicit Transfer(const CurlLibrary& library) : curl(library) {}
        const CurlLibrary& curl;
        std::uint64_t id = 0;
        WebRequestDefinition definition;
        Deliver deliver;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string received;
        bool overflow = false;
        char errorText[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            if (easy) curl.easyCleanup(easy);
            curl.slistFreeAll(headers);
        }
    };

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        if (transfer->received.size() + bytes > transfer->definition.maxResponseBytes) {
            transfer->overflow = true;
            return 0; // Fewer bytes than offered makes curl end the transfer.
        }
        transfer->received.append(data, bytes);
        return bytes;
    }

    bool Configure(Transfer& transfer) {
        transfer.easy = curl_.easyInit();
        if (!transfer.easy) return false;
        const auto& definition = transfer.definition;
        CURL* easy = transfer.easy;
        curl_.easySetopt(easy, CURLOPT_URL, definition.url.c_str());
        curl_.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easySetopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        curl_.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
        curl_.easySetopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(definition.maxResponseBytes));
        if (definition.timeoutSeconds > 0.f) {
            // At least 1 ms: curl reads 0 as no limit.
            auto milliseconds = std::max(1L, static_cast<long>(definition.timeoutSeconds * 1000.f));
            curl_.easySetopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
        }
        if (definition.method == WebMethod::Head) curl_.easySetopt(easy, CURLOPT_NOBODY, 1L);
        if (definition.method == WebMethod::Post) {
            curl_.easySetopt(easy, CURLOPT_POST, 1L);
            curl_.easySetopt(easy, CURLOPT_POSTFIELDS, definition.body.data());
            curl_.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(definition.body.size()));
        }
        for (const auto& [name, value] : definition.headers) {
            // "Name;" is curl's form for a header sent with an empty value.
            auto line = value.empty() ? name + ";" : name + ": " + value;
            transfer.headers = curl_.slistAppend(transfer.headers, line.c_str());
        }
        if (transfer.headers) curl_.easySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        return curl_.multiAddHandle(multi_, easy) == CURLM_OK;
    }

    /// What curl tells of a finished transfer; takes what arrived.
    TransferEnd EndOf(Transfer& transfer, CURLcode code) const {
        TransferEnd end;
        end.result = code;
        curl_.easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &end.statusCode);
        end.overflow = transfer.overflow;
        end.cause = transfer.errorText[0] ? transfer.errorText : curl_.easyStrerror(code);
        char* contentType = nullptr;
        if (curl_.easyGetinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK &&
            contentType)
            end.contentType = contentType;
        end.body = std::move(transfer.received);
        return end;
    }

    void Post(const Transfer& transfer, WebResponse response) {
        MainThreadQueue::Post(
            [deliver = transfer.deliver, response = std::move(response)] { deliver(response); });
        {
            std::lock_guard lock(mutex_);
            ++finished_;
        }
        finishedChanged_.notify_all();
    }

    void Drop(std::size_t index) {
        curl_.multiRemoveHandle(multi_, active_[index]->easy);
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void TakeRequests() {
        std::vector<std::unique_ptr<Transfer>> added;
        std::vector<std::uint64_t> cancels;
        {
            std::lock_guard lock(mutex_);
            added.swap(incoming_);
            cancels.swap(cancels_);
        }
        for (auto& transfer : added) {
            if (Configure(*transfer)) {
                active_.push_back(std::move(transfer));
            } else {
                Post(*transfer,
                     WebResponse::Failure(WebStatus::ConnectionError, "Could not start a request"));
            }
        }
        for (auto id : cancels) {
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [id](const auto& transfer) { return transfer->id == id; });
            if (it == active_.end()) continue; // Already finished: its completion is on its way.
            Post(**it, WebResponse::Failure(WebStatus::Cancelled, "Cancelled"));
            Drop(static_cast<std::size_t>(it - active_.begin()));
        }
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_.multiInfoRead(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& transfer) {
                return transfer->easy == message->easy_handle;
            });
            if (it == active_.end()) continue;
            auto code = message->data.result;
            Post(**it, Outcome((*it)->definition, EndOf(**it, code)));
            Drop(static_cast<std::size_t>(it - active_.begin()));
        }
    }

    void Run() {
        while (true) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
            }
            TakeRequests();
            int running = 0;
            curl_.multiPerform(multi_, &running);
            CollectFinished();
            // Wakes on socket activity, a wake-up call or, at the latest, after the timeout.
            curl_.multiPoll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<std::uint64_t> cancels_;
    int finished_ = 0;
    bool stopping_ = false;

    const CurlLibrary& curl_;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> active_; ///< The worker thread's own.
    std::thread thread_;
};

WebResponse CurlWebTransport::Outcome(const WebRequestDefinition& definition, TransferEnd end) {
    if (!end.overflow && end.result == CURLE_OK)
        return Answered(definition, end.statusCode, std::move(end.body),
                        std::move(end.contentType));
    WebResponse response;
    if (end.overflow || end.result == CURLE_FILESIZE_EXCEEDED) {
        response = TooLarge(definition);
    } else if (end.result == CURLE_OPERATION_TIMEDOUT) {
        response = WebResponse::Failure(WebStatus::Timeout, "Request timeout: " + end.cause);
    } else {
        response = WebResponse::Failure(WebStatus::ConnectionError, end.cause);
    }
    response.statusCode = end.statusCode;
    response.contentType = std::move(end.contentType);
    return response;
}

CurlWebTransport::CurlWebTransport() {
    std::string error;
    if (const CurlLibrary* curl = CurlLibrary::Get(error)) {
        worker_ = std::make_unique<Worker>(*curl);
    } else {
        unavailable_ = "No network library: " + error;
        EngineLog::Error(unavailable_);
    }
}

CurlWebTransport::~CurlWebTransport() = default;

void CurlWebTransport::Start(std::uint64_t id, WebRequestDefinition definition, Deliver deliver) {
    if (!pacing_) {
        pacing_ = true;
        paceWallStart_ = WallSeconds();
        paceEngineStart_ = Time::RealtimeSinceStartupPrecise();
    }
    if (!worker_) {
        MainThreadQueue::Post(
            [deliver = std::move(deliver),
             response = WebResponse::Failure(WebStatus::ConnectionError, unavailable_)] {
                deliver(response);
            });
        return;
    }
    ++started_;
    worker_->Add(id, std::move(definition), std::move(deliver));
}

void CurlWebTransport::Cancel(std::uint64_t id) {
    if (worker_) worker_->Cancel(id);
}

void CurlWebTransport::BeforeInput() {
    PaceToRealTime();
}

void CurlWebTransport::PaceToRealTime() {
    if (!worker_) return;
    int finished = worker_->Finished();
    if (finished == started_ || Engine::Current().Clock() != ClockMode::Simulated) {
        pacing_ = false;
        seenFinished_ = finished;
        return;
    }
    if (finished != seenFinished_) {
        // An answer is already waiting for this frame's routine phase.
        seenFinished_ = finished;
        return;
    }
    double deadline = paceWallStart_ + (Time::RealtimeSinceStartupPrecise() - paceEngineStart_);
    seenFinished_ = worker_->WaitForFinish(seenFinished_, deadline);
}

} // namespace engine

#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

/// An HTTP server on a free port of 127.0.0.1. Tests add their routes to `Routes()`, then
/// `Start()`; a route that answers late waits in `WaitForRelease`. Stopping releases and joins.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        // Loopback requests must never go through a proxy of the environment.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~LoopbackHttpServer() {
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The socket listens once bound, so requests queue until the loop accepts them.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping the server before its loop runs does nothing, and the join would then wait
        // forever: let the loop start first (bounded).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Holds the calling route until `Release` (at most ten seconds, so a broken test cannot
    /// keep the server from stopping).
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

} // namespace testing_support

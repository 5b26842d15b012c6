#include "engine/web/WebRequests.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using testing_support::LoopbackHttpServer;

using ::testing::HasSubstr;

/// A loopback HTTP server on a free port of 127.0.0.1, serving the cases the tests need.
/// "/slow" holds its answer until the server is released or stopped.
class LoopbackServer {
public:
    LoopbackServer() {
        auto& routes = http_.Routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello world", "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nope", "text/plain");
        });
        routes.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                seenBody_ = request.body;
                seenHeader_ = request.get_header_value("X-Quimbly-Token");
                seenContentType_ = request.get_header_value("Content-Type");
            }
            response.set_content("got " + request.body, "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(10000, 'x'), "application/octet-stream");
        });
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](size_t offset, httplib::DataSink& sink) {
                                                      if (offset >= 10000) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      std::string chunk(1000, 'y');
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            http_.WaitForRelease();
            response.set_content("late", "text/plain");
        });
        http_.Start();
    }

    std::string Url(const std::string& path) const { return http_.Url(path); }
    void Release() { http_.Release(); }
    std::string SeenBody() {
        std::lock_guard lock(mutex_);
        return seenBody_;
    }
    std::string SeenHeader() {
        std::lock_guard lock(mutex_);
        return seenHeader_;
    }
    std::string SeenContentType() {
        std::lock_guard lock(mutex_);
        return seenContentType_;
    }

private:
    std::mutex mutex_;
    std::string seenBody_;
    std::string seenHeader_;
    std::string seenContentType_;
    // Last, so the server stops before what its routes touch goes.
    LoopbackHttpServer http_;
};

class WebRequestsTest : public testing_support::EngineTest {
protected:
    /// Sends the request and steps frames until its completion arrives (at most 10 s).
    WebResponse SendAndWait(WebRequestDefinition definition) {
        std::optional<WebResponse> response;
        WebRequests::Send(std::move(definition), [&](const WebResponse& r) { response = r; });
        EXPECT_TRUE(Engine().RunUntil([&] { return response.has_value(); }, 10.f));
        return response.value_or(WebResponse{});
    }

    LoopbackServer server_;
};

TEST_F(WebRequestsTest, AGetDeliversTheAnswerOnTheMainThreadAtALaterFrame) {
    std::optional<WebResponse> response;
    bool onMainThread = false;
    WebRequests::Send({.url = server_.Url("/hello")}, [&](const WebResponse& r) {
        onMainThread = MainThreadQueue::IsMainThread();
        response = r;
    });
    EXPECT_FALSE(response);
    EXPECT_EQ(WebRequests::InFlightCount(), 1);
    ASSERT_TRUE(Engine().RunUntil([&] { return response.has_value(); }, 10.f));
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(response->Ok());
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->body, "hello world");
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(WebRequests::InFlightCount(), 0);
}

TEST_F(WebRequestsTest, APostSendsItsBodyAndHeaders) {
    auto response = SendAndWait({
        .url = server_.Url("/echo"),
        .method = WebMethod::Post,
        .headers = {{"X-Quimbly-Token", "abc123"}, {"Content-Type", "application/json"}},
        .body = R"({"level": 3})",
    });
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, R"(got {"level": 3})");
    EXPECT_EQ(server_.SeenBody(), R"({"level": 3})");
    EXPECT_EQ(server_.SeenHeader(), "abc123");
    EXPECT_EQ(server_.SeenContentType(), "application/json");
}

TEST_F(WebRequestsTest, AHeadAsksForTheStatusAndHeadersOnly) {
    auto head = SendAndWait({.url = server_.Url("/hello"), .method = WebMethod::Head});
    ASSERT_TRUE(head.Ok()) << head.error;
    EXPECT_EQ(head.statusCode, 200);
    EXPECT_EQ(head.contentType, "text/plain");
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(SendAndWait({.url = server_.Url("/hello")}).contentType, "text/plain");
}

TEST_F(WebRequestsTest, AnswersLargerThanTheCapFail) {
    struct Row {
        const char* name;
        const char* path;
        std::size_t cap;
        WebStatus expected;
    };
    const Row rows[] = {
        {"announced length over the cap", "/big", 1000, WebStatus::TooLarge},
        {"chunked answer growing over the cap", "/big-chunked", 1000, WebStatus::TooLarge},
        {"exactly the cap", "/big", 10000, WebStatus::Success},
        {"chunked within the cap", "/big-chunked", 20000, WebStatus::Success},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto response = SendAndWait({.url = server_.Url(row.path), .maxResponseBytes = row.cap});
        EXPECT_EQ(response.status, row.expected) << response.error;
        if (row.expected == WebStatus::TooLarge) {
            EXPECT_THAT(response.error, HasSubstr(std::to_string(row.cap) + " bytes"));
            EXPECT_EQ(response.body, "");
        } else {
            EXPECT_EQ(response.body.size(), 10000u);
        }
    }
}

TEST_F(WebRequestsTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    auto response = SendAndWait({.url = server_.Url("/missing")});
    EXPECT_EQ(response.status, WebStatus::ProtocolError);
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(response.error, "HTTP 404");
    EXPECT_EQ(response.body, "nope");
}

TEST_F(WebRequestsTest, ARefusedConnectionIsAConnectionError) {
    // Nothing listens on port 1 of the loopback address.
    auto response = SendAndWait({.url = "http://127.0.0.1:1/", .timeoutSeconds = 5.f});
    EXPECT_EQ(response.status, WebStatus::ConnectionError);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(WebRequestsTest, ADownloadReplacesItsFileAndKeepsTheBodyOutOfMemory) {
    auto target = DataDirectory() / "greeting.txt";
    ASSERT_TRUE(Files::Write(target, "old").Ok());
    auto response = SendAndWait({.url = server_.Url("/hello"), .downloadTo = target});
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.file, target);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(Files::Read(target).bytes, "hello world");
    EXPECT_FALSE(Files::Exists(Files::StagingPath(target)));
}

TEST_F(WebRequestsTest, AFailedDownloadLeavesTheOldFile) {
    auto target = DataDirectory() / "greeting.txt";
    ASSERT_TRUE(Files::Write(target, "old").Ok());
    auto response = SendAndWait({.url = server_.Url("/missing"), .downloadTo = target});
    EXPECT_EQ(response.status, WebStatus::ProtocolError);
    EXPECT_EQ(Files::Read(target).bytes, "old");
}

TEST_F(WebRequestsTest, ADownloadIntoAMissingFolderIsADataProcessingError) {
    auto response = SendAndWait(
        {.url = server_.Url("/hello"), .downloadTo = DataDirectory() / "absent" / "file.txt"});
    EXPECT_EQ(response.status, WebStatus::DataProcessingError);
    EXPECT_THAT(response.error, HasSubstr("absent"));
}

TEST_F(WebRequestsTest, ACancelledRequestCompletesOnceAsCancelled) {
    int completions = 0;
    std::optional<WebResponse> response;
    auto handle = WebRequests::Send({.url = server_.Url("/slow")}, [&](const WebResponse& r) {
        ++completions;
        response = r;
    });
    Frame();
    handle.Cancel();
    ASSERT_TRUE(Engine().RunUntil([&] { return response.has_value(); }, 10.f));
    EXPECT_EQ(response->status, WebStatus::Cancelled);
    server_.Release();
    handle.Cancel();
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestsTest, AnAwaitableRequestCompletesItsTask) {
    auto task = WebRequests::SendAsync({.url = server_.Url("/hello")});
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(Engine().RunUntil([&] { return task.IsCompleted(); }, 10.f));
    EXPECT_EQ(task.Result().body, "hello world");
}

TEST_F(WebRequestsTest, AFileAddressReadsAShippedFile) {
    auto file = DataDirectory() / "en.txt";
    ASSERT_TRUE(Files::Write(file, "Hello=Hello").Ok());
    auto response = SendAndWait({.url = "file://" + file.string()});
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, "Hello=Hello");
}

TEST(WebRequestsShutdown, AnEngineShutDownWithARequestInFlightDoesNotWaitForIt) {
    LoopbackServer server;
    EngineLog::SetEcho(false);
    bool completed = false;
    {
        engine::Engine engine;
        WebRequests::Send({.url = server.Url("/slow")},
                          [&](const WebResponse&) { completed = true; });
        engine.RunFor(0.1f);
        // Leaving the scope shuts the engine down while the server still holds the answer.
    }
    EngineLog::SetEcho(true);
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace engine

#include "engine/web/CurlWebTransport.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

// How curl's endings map to responses, without a transfer: a time-out needs no network held
// open to show.
TEST(CurlWebTransportTest, CurlsEndingsMapToTheirStatuses) {
    struct Row {
        const char* name;
        CurlWebTransport::TransferEnd end;
        WebStatus expected;
        const char* error;
    };
    const Row rows[] = {
        {"time-out",
         {CURLE_OPERATION_TIMEDOUT, 0, false, "Operation timed out after 200 milliseconds", "",
          "partial"},
         WebStatus::Timeout,
         "Request timeout: Operation timed out after 200 milliseconds"},
        {"refused connection",
         {CURLE_COULDNT_CONNECT, 0, false, "Connection refused", "", ""},
         WebStatus::ConnectionError,
         "Connection refused"},
        {"announced length over the cap",
         {CURLE_FILESIZE_EXCEEDED, 200, false, "Maximum file size exceeded", "text/plain", ""},
         WebStatus::TooLarge,
         "1000 bytes"},
        {"grew over the cap while arriving",
         {CURLE_WRITE_ERROR, 200, true, "Failure writing output", "text/plain", "xxxx"},
         WebStatus::TooLarge,
         "1000 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto response = CurlWebTransport::Outcome(
            {.url = "http://127.0.0.1/", .maxResponseBytes = 1000}, row.end);
        EXPECT_EQ(response.status, row.expected);
        EXPECT_THAT(response.error, HasSubstr(row.error));
        EXPECT_EQ(response.body, "");
        EXPECT_EQ(response.statusCode, row.end.statusCode);
    }
}

} // namespace
} // namespace engine

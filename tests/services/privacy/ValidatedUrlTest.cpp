/*
 * Covers address validation in two layers. ValidatedUrl::Validate is run through the engine until
 * its callback reports that the outcome is stored, while ReadAnswer is handed ready-made responses
 * and needs neither an engine nor a network. A refusal based on the address text alone must leave
 * no request in flight.
 */
#include "services/privacy/ValidatedUrl.h"

#include "engine/web/WebRequests.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace services {
namespace {

using ::testing::StartsWith;

class ValidatedUrlTest : public testing_support::EngineTest {
protected:
    /// Validates the address and runs until the outcome is stored.
    std::shared_ptr<HtmlUrl> Validate(const std::string& address) {
        auto url = std::make_shared<HtmlUrl>();
        url->url = address;
        bool done = false;
        ValidatedUrl::Validate(url, HtmlUrl::kKind, [&] { done = true; });
        // Running the engine until the flag is set lets one helper serve both addresses refused
        // from their text and those that wait for a request to fail.
        EXPECT_TRUE(Engine().RunUntil([&] { return done; }, 10.f));
        return url;
    }
};

TEST_F(ValidatedUrlTest, AddressesThatAreNoHttpsAreRefusedWithoutAsking) {
    struct Row {
        const char* address;
        const char* message;
    };
    for (const auto& row :
         {Row{"   ", "Invalid URL! URL cannot be empty!"},
          Row{"http://example.org/privacy", "Invalid URL! URL must start with 'https://'"}}) {
        SCOPED_TRACE(row.address);
        auto url = Validate(row.address);
        EXPECT_FALSE(url->valid);
        EXPECT_EQ(url->type, ValidatedUrl::kError);
        EXPECT_EQ(url->message, row.message);
        EXPECT_EQ(engine::WebRequests::InFlightCount(), 0);
    }
}

TEST_F(ValidatedUrlTest, AnAddressThatCannotBeAskedReportsTheError) {
    // Nothing listens on port 9 of the loopback address.
    auto url = Validate("  https://127.0.0.1:9/privacy \n");
    // The trimmed address is written back to the object: the two leading spaces, the trailing
    // space and the newline are gone.
    EXPECT_EQ(url->url, "https://127.0.0.1:9/privacy");
    EXPECT_FALSE(url->valid);
    EXPECT_THAT(url->message, StartsWith("Invalid URL. Exception: "));
    // The prefix check alone would accept an empty reason. Comparing lengths demands some text
    // after it without fixing the wording.
    EXPECT_GT(url->message.size(), std::string("Invalid URL. Exception: ").size());
}

TEST(ValidatedUrl, TheAnswerDecidesTheOutcome) {
    struct Row {
        long status;
        const char* contentType;
        bool valid;
        const char* message;
    };
    // The status is judged before the content type, so 404 with text/html reports the status. The
    // type matches in any letter case and with parameters such as a charset after it. A status
    // appears by name where one is known (NotFound) and as its number otherwise (418).
    const Row rows[] = {
        {200, "text/html; charset=utf-8", true, "Valid URL!"},
        {200, "TEXT/HTML", true, "Valid URL!"},
        {200, "text/markdown", false, "Invalid URL! URL must return a html file!"},
        {200, "", false, "Invalid URL! URL must return a html file!"},
        {404, "text/html", false, "Invalid URL. Request responded with status code: NotFound"},
        {418, "text/html", false, "Invalid URL. Request responded with status code: 418"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.status) + " " + row.contentType);
        HtmlUrl url;
        engine::WebResponse response;
        response.statusCode = row.status;
        response.contentType = row.contentType;
        url.ReadAnswer(response, HtmlUrl::kKind);
        EXPECT_EQ(url.valid, row.valid);
        EXPECT_EQ(url.type, row.valid ? ValidatedUrl::kInformation : ValidatedUrl::kError);
        EXPECT_EQ(url.message, row.message);
        EXPECT_EQ(static_cast<bool>(url), row.valid);
        EXPECT_EQ(url.ShowSuccessInfoBox(), row.valid);
    }
    // The kind passed in decides which content type is accepted: the 200 text/html answer that
    // suits HtmlUrl is refused here.
    MarkdownUrl markdown;
    engine::WebResponse html;
    html.statusCode = 200;
    html.contentType = "text/html";
    markdown.ReadAnswer(html, MarkdownUrl::kKind);
    EXPECT_EQ(markdown.message, "Invalid URL! URL must return a markdown file!");
}

} // namespace
} // namespace services

/*
 * Checks a web address for the settings asset and writes the outcome back into the same object.
 * `Validate` trims the address and settles an empty or non-https one at once through `finish`;
 * otherwise it sends a HEAD request, and `ReadAnswer` turns the response into `valid`, `type` and
 * `message`. Until the answer arrives the object reads as not valid, with the message
 * "Validating...".
 */
#include "services/privacy/ValidatedUrl.h"

#include "engine/web/WebRequests.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace services {

namespace validated_url {

// The backward search stops at `begin`, so a text of blanks alone gives an empty string instead of
// crossing iterators. Blanks inside stay: "  a b " becomes "a b".
std::string Trim(std::string_view text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), isBlank).base();
    return std::string(begin, end);
}

/// The media type of a Content-Type header, lower case, without its parameters.
std::string MediaType(std::string_view header) {
    // Without a ';' the find gives `npos` and the whole header is kept. "Text/HTML; charset=utf-8"
    // becomes "text/html", which can then be compared with `UrlKind::contentType`.
    auto type = Trim(header.substr(0, header.find(';')));
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

/// The status's name as the runtime's status enumeration writes it; the number otherwise.
std::string StatusName(long code) {
    static const std::map<long, const char*> names{
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {304, "NotModified"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {408, "RequestTimeout"},
        {410, "Gone"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    auto name = names.find(code);
    return name == names.end() ? std::to_string(code) : name->second;
}

} // namespace validated_url

void ValidatedUrl::Validate(const std::shared_ptr<ValidatedUrl>& holder, const UrlKind& kind,
                            std::function<void()> done) {
    // `finish` works on this plain reference, which is enough because it runs only before
    // `Validate` returns, while the caller's `holder` is alive. On those early exits `done` runs
    // inside the call.
    auto& url = *holder;
    url.valid = false;
    url.type = kInformation;
    url.message = "Validating...";
    url.url = validated_url::Trim(url.url);
    const auto finish = [&url, &done](std::string message) {
        url.valid = false;
        url.type = kError;
        url.message = std::move(message);
        if (done) done();
    };
    if (url.url.empty()) return finish("Invalid URL! URL cannot be empty!");
    if (!url.url.starts_with("https://"))
        return finish("Invalid URL! URL must start with 'https://'");
    // The callback holds only a weak pointer, so a pending request does not keep the object alive;
    // if it is gone, `done` is not run either. `kind` is copied, but its views are not: their text
    // must outlive the request, as the literals in `kKind` do.
    engine::WebRequests::Send({.url = url.url,
                               .method = engine::WebMethod::Head,
                               .headers = {{"Accept", std::string(kind.contentType)}}},
                              [weak = std::weak_ptr<ValidatedUrl>(holder), kind,
                               done = std::move(done)](const engine::WebResponse& response) {
                                  auto alive = weak.lock();
                                  if (!alive) return;
                                  alive->ReadAnswer(response, kind);
                                  if (done) done();
                              });
}

// The order of the tests decides the message. Status 0 is taken as no answer and shows the error
// text; next the media type is compared, and only then the status. A 404 sent as "text/html"
// therefore reports the wrong type for a markdown address, but "NotFound" for a web page.
void ValidatedUrl::ReadAnswer(const engine::WebResponse& response, const UrlKind& kind) {
    valid = false;
    type = kError;
    if (response.statusCode == 0) {
        message = "Invalid URL. Exception: " + response.error;
    } else if (validated_url::MediaType(response.contentType) != kind.contentType) {
        message = std::string(kind.wrongTypeMessage);
    } else if (response.statusCode >= 200 && response.statusCode < 300) {
        valid = true;
        type = kInformation;
        message = "Valid URL!";
    } else {
        message = "Invalid URL. Request responded with status code: " +
                  validated_url::StatusName(response.statusCode);
    }
}

} // namespace services

#pragma once

#include "engine/assets/FieldCodec.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct WebResponse;
} // namespace engine

namespace services {

/// What an address must answer: its content type, and the message when it answers another.
struct UrlKind {
    std::string_view contentType;
    std::string_view wrongTypeMessage;
};

/// An address with the outcome of its last authoring-time check, kept in the settings asset.
struct ValidatedUrl {
    /// The message kinds of `type`.
    static constexpr int kInformation = 1;
    static constexpr int kError = 3;

    /// The authoring-time check: trims the address, refuses an empty one or one that is not
    /// https, else asks the address with a HEAD request accepting `kind`'s content type and keeps
    /// the outcome. `done` runs once the outcome is stored; a holder gone by then is left alone.
    static void Validate(const std::shared_ptr<ValidatedUrl>& holder, const UrlKind& kind,
                         std::function<void()> done = {});
    /// Keeps the outcome of the check's answer.
    void ReadAnswer(const engine::WebResponse& response, const UrlKind& kind);

    std::string url;
    bool valid = false;
    std::string message = "Not Yet Validated!";
    int type = kError;

    operator const std::string&() const { return url; }
    explicit operator bool() const { return valid; }
    bool ShowErrorInfoBox() const { return !valid; }
    bool ShowSuccessInfoBox() const { return valid; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& list) {
        list.Add("url", &ValidatedUrl::url)
            .Add("valid", &ValidatedUrl::valid)
            .Add("message", &ValidatedUrl::message)
            .Add("type", &ValidatedUrl::type);
    }
};

/// The address of a web page.
struct HtmlUrl : ValidatedUrl {
    static constexpr UrlKind kKind{"text/html", "Invalid URL! URL must return a html file!"};

    static void DescribeFields(engine::FieldList<HtmlUrl>& list) {
        ValidatedUrl::DescribeFields(list);
    }
};

/// The address of a markdown text.
struct MarkdownUrl : ValidatedUrl {
    static constexpr UrlKind kKind{"text/markdown",
                                   "Invalid URL! URL must return a markdown file!"};

    static void DescribeFields(engine::FieldList<MarkdownUrl>& list) {
        ValidatedUrl::DescribeFields(list);
    }
};

} // namespace services

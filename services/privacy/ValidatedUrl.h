#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace services {

/// An address with the outcome of its last authoring-time check, kept in the settings asset.
struct ValidatedUrl {
    /// The message kinds of `type`.
    static constexpr int kInformation = 1;
    static constexpr int kError = 3;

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
    static void DescribeFields(engine::FieldList<HtmlUrl>& list) {
        ValidatedUrl::DescribeFields(list);
    }
};

/// The address of a markdown text.
struct MarkdownUrl : ValidatedUrl {
    static void DescribeFields(engine::FieldList<MarkdownUrl>& list) {
        ValidatedUrl::DescribeFields(list);
    }
};

} // namespace services

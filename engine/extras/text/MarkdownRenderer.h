#pragma once

#include "engine/extras/text/RichText.h"

#include <string_view>

namespace engine {

/// Renders CommonMark text (headings, emphasis, lists, quotes, code, links, rules) into the
/// rich text the game's text widgets show. Always safe for text from outside: raw HTML is
/// dropped, links keep their target only when it is an absolute http, https or mailto address
/// (any other link keeps its text without the link), images show their description as text,
/// and invalid UTF-8 is replaced.
class MarkdownRenderer {
public:
    MarkdownRenderer() = delete;

    static RichText Render(std::string_view markdown);
    /// True for the link targets the renderer keeps.
    static bool IsSafeLink(std::string_view target);
};

} // namespace engine

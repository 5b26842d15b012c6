#include "engine/extras/text/RichText.h"

namespace engine {

namespace {

std::string Escaped(const std::string& text, bool markup) {
    if (!markup) return text;
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Wrapped(const std::string& text, const char* tag, const std::string& attribute = {}) {
    return "<" + std::string(tag) + attribute + ">" + text + "</" + tag + ">";
}

std::string SpanText(const RichSpan& span, bool markup) {
    auto text = Escaped(span.text, markup);
    if (!markup) return text;
    if (span.code) text = Wrapped(text, "code");
    if (span.italic) text = Wrapped(text, "i");
    if (span.bold) text = Wrapped(text, "b");
    if (!span.link.empty()) text = Wrapped(text, "link", "=\"" + Escaped(span.link, true) + "\"");
    return text;
}

std::string HeadingSize(int level) {
    switch (level) {
    case 1:
        return "=200%";
    case 2:
        return "=150%";
    case 3:
        return "=125%";
    default:
        return "=100%";
    }
}

std::string BlockText(const RichBlock& block, bool markup) {
    std::string body;
    if (block.kind == RichBlock::Kind::Rule) {
        body = markup ? "<hr>" : "---";
    } else if (block.kind == RichBlock::Kind::CodeBlock) {
        // A code block's one span is code already; the block tag replaces the span's.
        for (const auto& span : block.spans) body += Escaped(span.text, markup);
        if (markup) body = Wrapped(body, "code");
    } else {
        for (const auto& span : block.spans) body += SpanText(span, markup);
        if (markup && block.kind == RichBlock::Kind::Heading)
            body = Wrapped(Wrapped(body, "b"), "size", HeadingSize(block.headingLevel));
    }

    std::string prefix;
    for (int i = 0; i < block.quoteDepth; ++i) prefix += markup ? "&gt; " : "> ";
    if (block.listDepth > 0) {
        prefix += std::string(2 * static_cast<size_t>(block.listDepth - 1), ' ');
        prefix += block.marker.empty() ? "  " : block.marker + " ";
    }
    if (prefix.empty()) return body;
    // Every line of the block carries the prefix, so wrapped quotes and code stay inside.
    std::string text = prefix;
    for (char c : body) {
        text += c;
        if (c == '\n') text += prefix;
    }
    return text;
}

std::string Layout(const std::vector<RichBlock>& blocks, bool markup) {
    std::string text;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0) {
            const bool sameList = blocks[i - 1].listDepth > 0 && blocks[i].listDepth > 0;
            text += sameList ? "\n" : "\n\n";
        }
        text += BlockText(blocks[i], markup);
    }
    return text;
}

} // namespace

std::string RichText::ToMarkup() const {
    return Layout(blocks, true);
}

std::string RichText::PlainText() const {
    return Layout(blocks, false);
}

std::vector<std::string> RichText::Links() const {
    std::vector<std::string> links;
    for (const auto& block : blocks) {
        for (const auto& span : block.spans) {
            if (!span.link.empty() && (links.empty() || links.back() != span.link))
                links.push_back(span.link);
        }
    }
    return links;
}

} // namespace engine

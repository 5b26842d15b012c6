#include "engine/extras/text/MarkdownRenderer.h"

#include <cmark.h>

#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct NodeDeleter {
    void operator()(cmark_node* node) const { cmark_node_free(node); }
};
struct IteratorDeleter {
    void operator()(cmark_iter* iterator) const { cmark_iter_free(iterator); }
};

/// Walks the parsed document and collects its blocks.
class RichTextBuilder {
public:
    void Enter(cmark_node* node) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_BLOCK_QUOTE:
            ++quoteDepth_;
            break;
        case CMARK_NODE_LIST:
            lists_.push_back({cmark_node_get_list_type(node) == CMARK_ORDERED_LIST,
                              cmark_node_get_list_start(node),
                              cmark_node_get_list_delim(node) == CMARK_PAREN_DELIM});
            break;
        case CMARK_NODE_ITEM: {
            auto& list = lists_.back();
            pendingMarker_ =
                list.ordered ? std::to_string(list.next++) + (list.paren ? ")" : ".") : "\u2022";
            break;
        }
        case CMARK_NODE_PARAGRAPH:
            Begin(RichBlock::Kind::Paragraph);
            break;
        case CMARK_NODE_HEADING:
            Begin(RichBlock::Kind::Heading).headingLevel = cmark_node_get_heading_level(node);
            break;
        case CMARK_NODE_CODE_BLOCK: {
            std::string code = Literal(node);
            if (!code.empty() && code.back() == '\n') code.pop_back();
            Begin(RichBlock::Kind::CodeBlock).spans.push_back({code, false, false, true, {}});
            End();
            break;
        }
        case CMARK_NODE_THEMATIC_BREAK:
            Begin(RichBlock::Kind::Rule);
            End();
            break;
        case CMARK_NODE_TEXT:
            Append(Literal(node), false);
            break;
        case CMARK_NODE_CODE:
            Append(Literal(node), true);
            break;
        case CMARK_NODE_SOFTBREAK:
            Append(" ", false);
            break;
        case CMARK_NODE_LINEBREAK:
            Append("\n", false);
            break;
        case CMARK_NODE_EMPH:
            ++italic_;
            break;
        case CMARK_NODE_STRONG:
            ++bold_;
            break;
        case CMARK_NODE_LINK: {
            const char* url = cmark_node_get_url(node);
            links_.emplace_back(url && MarkdownRenderer::IsSafeLink(url) ? url : "");
            break;
        }
        case CMARK_NODE_IMAGE:
            // The description shows as plain text.
            links_.emplace_back();
            break;
        default:
            // Raw HTML, blocks and inlines, is dropped; the document and custom nodes have
            // nothing of their own.
            break;
        }
    }

    void Exit(cmark_node* node) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_BLOCK_QUOTE:
            --quoteDepth_;
            break;
        case CMARK_NODE_LIST:
            lists_.pop_back();
            break;
        case CMARK_NODE_ITEM:
            pendingMarker_.clear();
            break;
        case CMARK_NODE_PARAGRAPH:
        case CMARK_NODE_HEADING:
            End();
            break;
        case CMARK_NODE_EMPH:
            --italic_;
            break;
        case CMARK_NODE_STRONG:
            --bold_;
            break;
        case CMARK_NODE_LINK:
        case CMARK_NODE_IMAGE:
            links_.pop_back();
            break;
        default:
            break;
        }
    }

    RichText Take() { return std::move(text_); }

private:
    struct ListState {
        bool ordered;
        int next;
        bool paren;
    };

    static std::string Literal(cmark_node* node) {
        const char* literal = cmark_node_get_literal(node);
        return literal ? literal : "";
    }

    RichBlock& Begin(RichBlock::Kind kind) {
        RichBlock block;
        block.kind = kind;
        block.quoteDepth = quoteDepth_;
        block.listDepth = static_cast<int>(lists_.size());
        block.marker = std::exchange(pendingMarker_, {});
        current_ = std::move(block);
        open_ = true;
        return current_;
    }

    void End() {
        if (!open_) return;
        open_ = false;
        // A paragraph of nothing but raw HTML leaves nothing to show.
        if (current_.kind == RichBlock::Kind::Paragraph && current_.spans.empty() &&
            current_.marker.empty())
            return;
        text_.blocks.push_back(std::move(current_));
    }

    void Append(const std::string& text, bool code) {
        if (!open_) Begin(RichBlock::Kind::Paragraph);
        RichSpan span{text, bold_ > 0, italic_ > 0, code, CurrentLink()};
        auto& spans = current_.spans;
        if (!spans.empty()) {
            auto& last = spans.back();
            if (last.bold == span.bold && last.italic == span.italic && last.code == span.code &&
                last.link == span.link) {
                last.text += span.text;
                return;
            }
        }
        spans.push_back(std::move(span));
    }

    /// The innermost link decides; an unsafe link or an image hides the links around it.
    std::string CurrentLink() const { return links_.empty() ? std::string() : links_.back(); }

    RichText text_;
    RichBlock current_;
    bool open_ = false;
    int quoteDepth_ = 0;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<ListState> lists_;
    std::vector<std::string> links_;
    std::string pendingMarker_;
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool MarkdownRenderer::IsSafeLink(std::string_view target) {
    for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
        if (StartsWithIgnoringCase(target, scheme) && target.size() > scheme.size()) return true;
    }
    return false;
}

RichText MarkdownRenderer::Render(std::string_view markdown) {
    std::unique_ptr<cmark_node, NodeDeleter> document(
        cmark_parse_document(markdown.data(), markdown.size(), CMARK_OPT_VALIDATE_UTF8));
    RichTextBuilder builder;
    if (!document) return builder.Take();
    std::unique_ptr<cmark_iter, IteratorDeleter> iterator(cmark_iter_new(document.get()));
    for (auto event = cmark_iter_next(iterator.get()); event != CMARK_EVENT_DONE;
         event = cmark_iter_next(iterator.get())) {
        cmark_node* node = cmark_iter_get_node(iterator.get());
        if (event == CMARK_EVENT_ENTER)
            builder.Enter(node);
        else if (event == CMARK_EVENT_EXIT)
            builder.Exit(node);
    }
    return builder.Take();
}

} // namespace engine

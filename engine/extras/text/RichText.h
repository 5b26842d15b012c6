#pragma once

#include <string>
#include <vector>

namespace engine {

/// A run of text in one style.
struct RichSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    /// Inline code, or the text of a code block.
    bool code = false;
    /// The link's target; empty when the span is no link.
    std::string link;
};

/// One block of a rich text: a paragraph, heading, code block or rule, with the quotes and
/// list items it sits in.
struct RichBlock {
    enum class Kind { Paragraph, Heading, CodeBlock, Rule };

    Kind kind = Kind::Paragraph;
    /// 1..6 for a heading, 0 otherwise.
    int headingLevel = 0;
    /// How many quotes and lists the block is inside.
    int quoteDepth = 0;
    int listDepth = 0;
    /// "•" or the number and delimiter ("3.", "2)") on the first block of a list item; empty on
    /// its other blocks and outside lists.
    std::string marker;
    std::vector<RichSpan> spans;
};

/// A simple rich text for the game's text widgets: blocks of styled spans, and a markup form
/// of them.
struct RichText {
    std::vector<RichBlock> blocks;

    /// The text with markup tags: <b>, <i> and <code> around styled spans,
    /// <link="target"> around links, <size=200%> (150%, 125% for levels 2 and 3, 100% below)
    /// and <b> around headings, <code> around code blocks, <hr> for a rule. List items start
    /// with their marker and a blank, indented by two blanks per level beyond the first; quoted
    /// blocks start with "> " per quote. Blocks are separated by a blank line, items of a list
    /// by a line break. '&', '<', '>' and '"' in text are written as &amp; &lt; &gt; &quot;.
    std::string ToMarkup() const;
    /// The same layout without tags or escapes.
    std::string PlainText() const;
    /// The link targets in reading order.
    std::vector<std::string> Links() const;
};

} // namespace engine

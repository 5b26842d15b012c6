#include "engine/extras/text/MarkdownRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(MarkdownRenderer, BuildsBlocksAndStyledSpans) {
    const auto text = MarkdownRenderer::Render("## Your data\n"
                                               "\n"
                                               "We keep *little* and **share `nothing`**.\n"
                                               "\n"
                                               "3) third\n"
                                               "4) fourth\n"
                                               "   - inner\n"
                                               "\n"
                                               "> quoted\n"
                                               "\n"
                                               "---\n");
    ASSERT_EQ(text.blocks.size(), 7u);
    const auto& heading = text.blocks[0];
    EXPECT_EQ(heading.kind, RichBlock::Kind::Heading);
    EXPECT_EQ(heading.headingLevel, 2);

    const auto& paragraph = text.blocks[1];
    ASSERT_EQ(paragraph.spans.size(), 6u);
    EXPECT_EQ(paragraph.spans[1].text, "little");
    EXPECT_TRUE(paragraph.spans[1].italic);
    EXPECT_TRUE(paragraph.spans[3].bold);
    EXPECT_FALSE(paragraph.spans[3].code);
    EXPECT_EQ(paragraph.spans[4].text, "nothing");
    EXPECT_TRUE(paragraph.spans[4].bold && paragraph.spans[4].code);

    EXPECT_EQ(text.blocks[2].marker, "3)");
    EXPECT_EQ(text.blocks[3].marker, "4)");
    EXPECT_EQ(text.blocks[4].marker, "\u2022");
    EXPECT_EQ(text.blocks[4].listDepth, 2);
    EXPECT_EQ(text.blocks[5].quoteDepth, 1);
    EXPECT_EQ(text.blocks[6].kind, RichBlock::Kind::Rule);

    EXPECT_EQ(text.ToMarkup(),
              "<size=150%><b>Your data</b></size>\n"
              "\n"
              "We keep <i>little</i> and <b>share </b><b><code>nothing</code></b>.\n"
              "\n"
              "3) third\n"
              "4) fourth\n"
              "  \u2022 inner\n"
              "\n"
              "&gt; quoted\n"
              "\n"
              "<hr>");
    EXPECT_EQ(text.PlainText(), "Your data\n"
                                "\n"
                                "We keep little and share nothing.\n"
                                "\n"
                                "3) third\n"
                                "4) fourth\n"
                                "  \u2022 inner\n"
                                "\n"
                                "> quoted\n"
                                "\n"
                                "---");
}

TEST(MarkdownRenderer, CodeBlocksAndBreaksKeepTheirLines) {
    const auto text = MarkdownRenderer::Render("- item\n\n  ```\n  a < b\n  c\n  ```\n\n"
                                               "one  \ntwo\nthree\n");
    ASSERT_EQ(text.blocks.size(), 3u);
    EXPECT_EQ(text.blocks[1].kind, RichBlock::Kind::CodeBlock);
    EXPECT_EQ(text.blocks[1].marker, "");
    EXPECT_EQ(text.ToMarkup(), "\u2022 item\n"
                               "  <code>a &lt; b\n"
                               "  c</code>\n"
                               "\n"
                               "one\ntwo three");
}

TEST(MarkdownRenderer, SafeModeDropsRawHtmlAndUnsafeLinks) {
    struct Row {
        const char* name;
        const char* markdown;
        std::string plain;
        std::vector<std::string> links;
    };
    const std::vector<Row> rows = {
        {"html block", "before\n\n<script>alert(1)</script>\n\nafter", "before\n\nafter", {}},
        {"inline html", "a <span onclick=\"x()\">b</span> c", "a b c", {}},
        {"web link", "[policy](https://example.com/p \"t\")", "policy", {"https://example.com/p"}},
        {"mail link",
         "[write](mailto:privacy@example.com)",
         "write",
         {"mailto:privacy@example.com"}},
        {"autolink", "<https://example.com>", "https://example.com", {"https://example.com"}},
        {"script link", "[click](javascript:alert(1))", "click", {}},
        {"data link", "[click](data:text/html;base64,PHNjcmlwdD4=)", "click", {}},
        {"file link", "[click](file:///etc/passwd)", "click", {}},
        {"relative link", "[click](/terms)", "click", {}},
        {"image shows its description", "![a *cat*](https://example.com/cat.png)", "a cat", {}},
        {"link around an image", "[![logo](https://x/l.png)](https://x)", "logo", {}},
        {"invalid utf-8", "bad \xFF byte", "bad \uFFFD byte", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto text = MarkdownRenderer::Render(row.markdown);
        EXPECT_EQ(text.PlainText(), row.plain);
        EXPECT_EQ(text.Links(), row.links);
        EXPECT_EQ(text.ToMarkup().find("<script"), std::string::npos);
        EXPECT_EQ(text.ToMarkup().find("<span"), std::string::npos);
    }
    EXPECT_EQ(MarkdownRenderer::Render("[p](https://a.b/?q=\"x\"&y)").ToMarkup(),
              "<link=\"https://a.b/?q=&quot;x&quot;&amp;y\">p</link>");
}

TEST(MarkdownRenderer, EmptyTextRendersNothing) {
    EXPECT_TRUE(MarkdownRenderer::Render("").blocks.empty());
    EXPECT_TRUE(MarkdownRenderer::Render("<!-- only html -->").blocks.empty());
    EXPECT_EQ(MarkdownRenderer::Render("   \n\n").PlainText(), "");
}

} // namespace
} // namespace engine

#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ui_testing {

class TextLinksTest : public UiTest {
protected:
    /// A 14-point text in a 70 × 100 rect centred on the world origin: ten characters a line.
    Ref<engine::Text> MakeText(const std::string& richText) {
        auto canvas = MakeCanvas("Canvas");
        auto object = SceneObject::Create("Paragraph", canvas->GetTransform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({70, 100});
        auto text = object->AddComponent<engine::Text>();
        text->SetText(richText);
        return text;
    }
    /// The link under the centre of a visible character.
    static int LinkAtCharacter(const engine::Text& text, std::size_t index) {
        const auto center = engine::TextLinks::CharacterCenter(text, index);
        EXPECT_TRUE(center) << index;
        return engine::TextLinks::FindIntersectingLink(text, ScreenAt(*center), nullptr);
    }
};

TEST_F(TextLinksTest, LinksSpanTheirVisibleCharacters) {
    const auto links = engine::TextLinks::Links(
        "See <link=\"privacy\"><color=#00C000><b>Policy</b></color></link> and "
        "<link=terms>Tërms</link>");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "privacy");
    EXPECT_EQ(links[0].first, 4u);
    EXPECT_EQ(links[0].end, 10u);
    EXPECT_EQ(links[1].id, "terms");
    // "ë" is one character.
    EXPECT_EQ(links[1].first, 15u);
    EXPECT_EQ(links[1].end, 20u);
}

TEST_F(TextLinksTest, FindsTheLinkUnderAPointAcrossWrappedLines) {
    // Line 1: "Read our <" ... the privacy link wraps onto the second line.
    auto text = MakeText("Read our <link=\"privacy\">policy</link>\nor <link=\"terms\">terms</link>.");
    const struct {
        std::size_t character;
        int link;
    } rows[] = {{0, -1}, {8, -1}, {9, 0}, {10, 0}, {14, 0}, {15, -1}, {16, -1}, {19, 1},
                {23, 1}, {24, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        EXPECT_EQ(LinkAtCharacter(*text, row.character), row.link);
    }
    // The wrap: character 10 starts the second line.
    EXPECT_LT(engine::TextLinks::CharacterCenter(*text, 10)->y,
              engine::TextLinks::CharacterCenter(*text, 9)->y);
    // Outside the text, and past the end of a line.
    EXPECT_EQ(engine::TextLinks::FindIntersectingLink(*text, ScreenAt({-60, 40}), nullptr), -1);
    EXPECT_EQ(engine::TextLinks::FindIntersectingLink(*text, ScreenAt({30, 20}), nullptr), -1);
}

} // namespace ui_testing

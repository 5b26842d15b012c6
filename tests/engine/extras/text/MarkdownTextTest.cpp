#include "engine/extras/text/MarkdownText.h"

#include "engine/object/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class MarkdownTextTest : public testing_support::EngineTest {};

TEST_F(MarkdownTextTest, RendersItsSourceSafelyIntoItsText) {
    auto object = SceneObject::Create("Body");
    auto text = object->AddComponent<Text>();
    auto markdown = object->AddComponent<MarkdownText>();
    markdown->text = text;
    markdown->SetSource("# Title\n\n<b onclick=\"x\">raw</b> [link](javascript:alert(1))");

    EXPECT_EQ(markdown->Source(),
              "# Title\n\n<b onclick=\"x\">raw</b> [link](javascript:alert(1))");
    EXPECT_THAT(text->GetText(), HasSubstr("<b>Title</b>"));
    EXPECT_THAT(text->GetText(), Not(HasSubstr("onclick")));
    EXPECT_THAT(text->GetText(), Not(HasSubstr("javascript")));
}

} // namespace
} // namespace engine

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/tools/SentenceTextSeperatorUtility.h"
#include "game/core/tools/TextToList.h"
#include "game/levels/LevelManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Lines = std::vector<std::string>;

class SceneToolsTest : public testing_support::EngineTest {};

TEST_F(SceneToolsTest, TextToListAppendsEveryLineWhenItStarts) {
    struct Row {
        const char* text;
        Lines expected;
    };
    const Row rows[] = {
        {"a\nb", {"kept", "a", "b"}}, {"a\n\nb\n", {"kept", "a", "", "b", ""}}, {"", {"kept", ""}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        auto object = engine::SceneObject::Create("list");
        auto tool = object->AddComponent<TextToList>();
        tool->FromList = {"kept"};
        tool->TextAsset = row.text;
        EXPECT_EQ(tool->FromList, Lines{"kept"}) << "nothing before it starts";
        Frame();
        EXPECT_EQ(tool->FromList, row.expected);
    }
}

TEST_F(SceneToolsTest, SentenceSeparatorAddsOnlyTheLinesThatEnded) {
    auto object = engine::SceneObject::Create("separator");
    auto text = object->AddComponent<engine::Text>();
    auto levels = object->AddComponent<LevelManager>();
    auto tool = object->AddComponent<SentenceTextSeperatorUtility>();
    tool->_inputText = text;
    tool->_levelManager = levels;
    tool->_sentenceString = "stale";
    text->SetText("Level_1\n\nLevel_3\nLevel_4");
    tool->SeperateSentences();
    EXPECT_EQ(levels->LevelPrefabNames, (Lines{"Level_1", "", "Level_3"}));
    EXPECT_EQ(tool->_sentenceString, "Level_4") << "text after the last line feed is not added";

    tool->_levelManager = {};
    tool->SeperateSentences();
    EXPECT_EQ(Log().Count("needs its text and its level manager"), 1);
}

} // namespace
} // namespace game

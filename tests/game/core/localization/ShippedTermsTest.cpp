#include "game/features/specials/DifficultyLevel.h"
#include "tests/support/ShippedAssetFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using testing_support::ReadShippedJson;
using testing_support::ShippedAssets;

/// Calls `visit` with every text field of a popup template whose name ends in "Key": the
/// templates name their labels' terms that way.
void ForEachTermKey(const json& value, const std::function<void(const std::string&)>& visit) {
    if (value.is_object()) {
        for (const auto& [name, field] : value.items()) {
            if (field.is_string() && name.size() > 3 && name.ends_with("Key"))
                visit(field.get<std::string>());
            ForEachTermKey(field, visit);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) ForEachTermKey(item, visit);
    }
}

/// Expects a non-empty text for `key` in every language the terms file carries.
void ExpectTextInEveryLanguage(const json& terms, const std::string& key) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(terms.at("terms").contains(key));
    const json& texts = terms.at("terms").at(key);
    for (const auto& language : terms.at("languages")) {
        const auto name = language.at("name").get<std::string>();
        EXPECT_TRUE(texts.contains(name) && !texts.at(name).get<std::string>().empty()) << name;
    }
}

TEST(ShippedTerms, EveryLabelAPopupNamesHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    ASSERT_TRUE(terms.is_object());
    int keys = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "Popups")) {
        const json popup =
            ReadShippedJson(std::filesystem::relative(entry.path(), ShippedAssets()));
        ASSERT_FALSE(popup.is_discarded()) << entry.path();
        ForEachTermKey(popup, [&](const std::string& key) {
            ++keys;
            SCOPED_TRACE(entry.path().filename().string());
            ExpectTextInEveryLanguage(terms, key);
        });
    }
    EXPECT_GT(keys, 0);
}

TEST(ShippedTerms, EverySpecialChapterTitleHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    int chapters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "Specials")) {
        const json file =
            ReadShippedJson(std::filesystem::relative(entry.path(), ShippedAssets()));
        ASSERT_FALSE(file.is_discarded()) << entry.path();
        SCOPED_TRACE(entry.path().filename().string());
        for (const auto& chapter : file.value("SpecialLevelChapters", json::array())) {
            ++chapters;
            ExpectTextInEveryLanguage(terms, chapter.at("chapterPrompt").get<std::string>());
        }
    }
    EXPECT_GT(chapters, 0);
}

TEST(ShippedTerms, EveryTriviaTitleQuestionAndAnswerHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    const json config = ReadShippedJson("Config/TriviaQuizLevelConfig.json");
    ASSERT_FALSE(config.is_discarded());
    int answers = 0;
    for (const auto& path : config.at("triviaQuizDataAssets")) {
        const json chapter = ReadShippedJson(path.get<std::string>() + ".json");
        ASSERT_FALSE(chapter.is_discarded()) << path;
        SCOPED_TRACE(path.get<std::string>());
        ExpectTextInEveryLanguage(terms, chapter.at("localizedTitle").get<std::string>());
        ExpectTextInEveryLanguage(terms, chapter.at("question").get<std::string>());
        for (const auto& question : chapter.at("triviaQuestionData")) {
            for (const auto& answer : question.at("answers")) {
                ++answers;
                ExpectTextInEveryLanguage(terms, answer.at("text").get<std::string>());
            }
        }
    }
    EXPECT_GT(answers, 0);
}

TEST(ShippedTerms, EveryDecisionStepPromptHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    const json data = ReadShippedJson("Config/DecisionLevelsContainerData.json");
    ASSERT_FALSE(data.is_discarded());
    int steps = 0;
    for (const auto& container : data.at("decisionLevelsScriptableData")) {
        for (const auto& level : container.at("decisionLevelsData")) {
            for (const auto& step : level.at("decisionLevelStepsData")) {
                ++steps;
                ExpectTextInEveryLanguage(terms, step.at("promptString").get<std::string>());
            }
        }
    }
    EXPECT_GT(steps, 0);
}

TEST(ShippedTerms, EveryLabelledDifficultyHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    for (const auto level :
         {game::DifficultyLevel::Hard, game::DifficultyLevel::Harder, game::DifficultyLevel::Hardest})
        ExpectTextInEveryLanguage(terms, game::DifficultyLevelTerm(level));
}

/// Calls `visit` with the name term of every category tab record under `value`.
void ForEachTabNameTerm(const json& value, const std::function<void(const std::string&)>& visit) {
    if (value.is_object()) {
        for (const auto& [name, field] : value.items()) {
            if (name == "tabUIData" && field.is_array()) {
                for (const auto& tab : field) visit(tab.at("name").get<std::string>());
            } else {
                ForEachTabNameTerm(field, visit);
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) ForEachTabNameTerm(item, visit);
    }
}

TEST(ShippedTerms, EveryLeftOrRightTabAndBroadcastLabelHasATextInEveryLanguage) {
    const json terms = ReadShippedJson("Localization/Terms.json");
    int tabs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "LeftOrRight")) {
        const json file =
            ReadShippedJson(std::filesystem::relative(entry.path(), ShippedAssets()));
        ASSERT_FALSE(file.is_discarded()) << entry.path();
        SCOPED_TRACE(entry.path().filename().string());
        ForEachTabNameTerm(file, [&](const std::string& key) {
            ++tabs;
            ExpectTextInEveryLanguage(terms, key);
        });
    }
    EXPECT_GT(tabs, 0);
    for (const char* key : {"LOR_LIVE", "LOR_RECORD"}) ExpectTextInEveryLanguage(terms, key);
}

} // namespace

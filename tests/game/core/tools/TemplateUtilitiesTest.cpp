#include "game/core/tools/TemplateUtilities.h"

#include "engine/extras/localization/Localization.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/tools/RandomSource.h"
#include "game/core/tools/StringTools.h"
#include "tests/game/core/tools/ToolsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using tools_testing::ToolsTest;

TEST(TemplateUtilities, SameWithComparesCountsAndMembershipNotMultiplicity) {
    const std::vector<std::string> empty;
    const std::vector<std::string> aab{"a", "a", "b"};
    const std::vector<std::string> abb{"a", "b", "b"};
    const std::vector<std::string> ab{"a", "b"};
    const std::vector<std::string> abc{"a", "b", "c"};
    struct Row {
        const char* name;
        const std::vector<std::string>* list;
        const std::vector<std::string>* target;
        bool expected;
    };
    const Row rows[] = {{"both missing", nullptr, nullptr, true},
                        {"missing and empty", nullptr, &empty, false},
                        {"empty and missing", &empty, nullptr, false},
                        {"both empty", &empty, &empty, true},
                        {"duplicates are not matched one to one", &aab, &abb, true},
                        {"counts differ", &ab, &aab, false},
                        {"a member is missing", &abc, &aab, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TemplateUtilities::SameWith(row.list, row.target), row.expected);
    }
}

TEST_F(ToolsTest, SameWithWorksForUnhashableReferences) {
    auto a = engine::SceneObject::Create("a");
    auto b = engine::SceneObject::Create("b");
    using List = std::vector<engine::Ref<engine::SceneObject>>;
    EXPECT_TRUE(TemplateUtilities::SameWith(List{a, b}, List{b, a}));
    EXPECT_TRUE(TemplateUtilities::SameWith(List{a, a}, List{b, a})) << "membership only";
    EXPECT_FALSE(TemplateUtilities::SameWith(List{a, a}, List{b, b}));
}

TEST_F(ToolsTest, ShuffleOfOneElementDrawsNothing) {
    std::vector<int> single{7};
    EXPECT_EQ(&TemplateUtilities::Shuffle(single), &single);
    EXPECT_EQ(single, std::vector<int>{7});
    const int next = RandomSource::Range(0, 1000000);
    engine::Random::Seed(kSeed);
    EXPECT_EQ(RandomSource::Range(0, 1000000), next) << "the shuffle took a draw";
}

TEST_F(ToolsTest, ShuffleIsAForwardFisherYatesWithOneDrawPerPosition) {
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    TemplateUtilities::Shuffle(list);

    engine::Random::Seed(kSeed);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) std::swap(expected[i], expected[RandomSource::Range(i, 6)]);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), expected.begin()));
}

TEST_F(ToolsTest, GetRandomPicksAmongAcceptedElementsOrAnswersTheDefault) {
    const std::vector<int> list{1, 2, 3, 4};
    const std::function<bool(const int&)> even = [](const int& value) { return value % 2 == 0; };
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(TemplateUtilities::GetRandom(list, even) % 2, 0);
        EXPECT_TRUE(TemplateUtilities::GetRandom(list) >= 1);
    }
    const std::function<bool(const int&)> none = [](const int&) { return false; };
    EXPECT_EQ(TemplateUtilities::GetRandom(list, none), 0);
    EXPECT_EQ(TemplateUtilities::GetRandom(std::vector<std::string>{}), "");
}

TEST_F(ToolsTest, CanvasGroupsOpenAndCloseTogether) {
    auto object = engine::SceneObject::Create("panel");
    auto group = object->AddComponent<engine::CanvasGroup>();
    TemplateUtilities::Close(group);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(group->Interactable());
    TemplateUtilities::Open(group);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
    TemplateUtilities::Open({});
}

TEST_F(ToolsTest, TransparencyKeepsTheColour) {
    auto object = engine::SceneObject::Create("image");
    auto image = object->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    TemplateUtilities::SetTransparecy(image, 0.3f);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
    TemplateUtilities::SetTransparecy({}, 0.3f);
}

TEST(StringTools, ToUpperFirst) {
    struct Row {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {{"", ""},   {"level", "Level"}, {"Level", "Level"},
                        {"x", "X"}, {"1st", "1st"},     {"hELLO", "HELLO"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StringTools::ToUpperFirst(row.text), row.expected);
    }
}

TEST_F(ToolsTest, LeftToRightJoinTurnsAroundInArabicAndHebrew) {
    auto& package = engine::Localization::Current();
    ASSERT_TRUE(package.Load({{"languages",
                               {{{"name", "ENGLISH"}, {"code", "en"}},
                                {{"name", "ARABIC"}, {"code", "ar"}},
                                {{"name", "HEBREW"}, {"code", "he"}},
                                {{"name", "PERSIAN"}, {"code", "fa"}}}},
                              {"defaultLanguage", "ENGLISH"},
                              {"terms", nlohmann::json::object()}},
                             "test terms"));
    struct Row {
        const char* language;
        const char* expected;
    };
    const Row rows[] = {{"ENGLISH", "LEVEL 12"},
                        {"HEBREW", "12 LEVEL"},
                        {"ARABIC", "12 LEVEL"},
                        {"PERSIAN", "LEVEL 12"}}; // right to left, but not one of the two names
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        ASSERT_TRUE(package.SetCurrentLanguage(row.language));
        EXPECT_EQ(StringTools::LTR_RTL_Converter("LEVEL", "12"), row.expected);
    }
}

} // namespace
} // namespace game

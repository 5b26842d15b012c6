/*
 * Checks the level asset validator from both sides: the assets the catalog reaches must pass, and
 * one good asset, spoiled in one way per row, must fail with a recognisable message. Each row
 * edits a fresh JSON copy in memory and passes it to Validate under a made-up name, so no row sees
 * another's damage. The numbers in the expected messages come from the needs registered for
 * TestTapLevel: one mechanic, animations 0 and 1, cue 0.
 */
#include "game/levels/assets/LevelAssetValidator.h"

#include "engine/assets/Resources.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::LevelAssetValidator;
using nlohmann::json;
using testing_support::LevelTest;

class LevelAssetValidatorTest : public LevelTest {
protected:
    // Returned by value, so a row can spoil its asset without changing what the next call gets.
    json TestAsset() { return *engine::Resources::Load("testlevels/Level_LV_1"); }
    // Relies on the level script being component 0; component 1 is the LevelHint. The result
    // refers into `asset`, so it must not be kept across a change to the component array.
    static json& Script(json& asset) { return asset["components"][0]["fields"]; }
};

TEST_F(LevelAssetValidatorTest, EveryLevelAssetTheCatalogReachesIsValid) {
    const auto reports = LevelAssetValidator::ValidateCatalog();
    // Without a lower bound, a catalog that yields no reports would pass the loop below unchecked.
    EXPECT_GE(reports.size(), 7u) << "the test assets count";
    for (const auto& report : reports) {
        SCOPED_TRACE(report.asset);
        EXPECT_TRUE(report.Ok()) << testing::PrintToString(report.problems);
    }
}

TEST_F(LevelAssetValidatorTest, ValidationRunsNoCallbackOfTheLevel) {
    EXPECT_TRUE(LevelAssetValidator::Validate(TestAsset(), "Level_LV_1").Ok());
    Frame();
    EXPECT_TRUE(
        engine::SceneObject::FindObjectsOfType<testing_support::TestTapLevel>(true).empty());
}

TEST_F(LevelAssetValidatorTest, AuthoringFaultsFailWithAMessageNamingTheAsset) {
    struct Row {
        const char* name;
        std::function<void(json&)> spoil;
        const char* problem;
    };
    const Row rows[] = {
        {"unbound script field", [](json& a) { Script(a).erase("IndexTime"); },
         "unbound field (root): TestTapLevel.IndexTime"},
        {"unbound hint list", [](json& a) { a["components"][1].erase("fields"); },
         "unbound field (root): LevelHint.Hints"},
        {"Mechanics not child 2", [](json& a) { std::swap(a["children"][1], a["children"][2]); },
         "\"Mechanics\" is child 1 of the root, not child 2"},
        {"no Mechanics",
         [](json& a) {
             // The script's reference is renamed along with the child, so the asset is not also
             // left with a reference to a name that is gone.
             a["children"][2]["name"] = "Stuff";
             Script(a)["mechanics"] = {{"ref", "Stuff"}};
         },
         "no child named \"Mechanics\""},
        {"more hints than mechanics",
         [](json& a) {
             // Both hint objects and both list entries are written, so the references have targets
             // and the surplus is the point: 2 hints against a registered mechanicCount of 1.
             a["children"][1]["children"] =
                 json::array({{{"name", "Hint_0"}, {"components", {{{"type", "Hint"}}}}},
                              {{"name", "Hint_1"}, {"components", {{{"type", "Hint"}}}}}});
             a["components"][1]["fields"]["Hints"] =
                 json::array({{{"ref", "Hints/Hint_0"}}, {{"ref", "Hints/Hint_1"}}});
         },
         "2 hints, but TestTapLevel registers 1 mechanics"},
        {"animation missing",
         [](json& a) {
             // Erases the entry at index 1, leaving one animation. Index 0 still exists, but the
             // script's needs also name index 1.
             a["children"][0]["children"][0]["components"][0]["fields"]["data"]["animations"].erase(
                 1);
         },
         "`Skeleton_0` has 1 animations; TestTapLevel names animation 1"},
        {"no skeleton", [](json& a) { Script(a)["Skeleton_0"] = nullptr; },
         "names animation 0 of `Skeleton_0`, which is not set"},
        {"cue past the list", [](json& a) { Script(a)["IndexTime"] = json::array(); },
         "`IndexTime` has 0 cues; TestTapLevel plays cue 0"},
        {"unknown field", [](json& a) { Script(a)["Skeleton_1"] = nullptr; }, "Skeleton_1"},
        {"undeclared script",
         [](json& a) {
             a["components"][0]["type"] = "LevelBase";
             Script(a).erase("Tap");
             Script(a).erase("completionDelay");
         },
         "the level script LevelBase declares no needs"},
        {"no script", [](json& a) { a["components"].erase(0); }, "carries 0 level scripts"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto asset = TestAsset();
        row.spoil(asset);
        // The name differs from the one the asset was loaded by, so the prefix checked below has
        // to come from this argument.
        const auto report = LevelAssetValidator::Validate(asset, "Level_LV_77");
        ASSERT_FALSE(report.Ok());
        bool found = false;
        // One fault may raise several problems: each must carry the prefix, but one containing the
        // row's text is enough.
        for (const auto& problem : report.problems) {
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test.
            EXPECT_EQ(problem.rfind("Level asset 'Level_LV_77': ", 0), 0u) << problem;
            found = found || problem.find(row.problem) != std::string::npos;
        }
        EXPECT_TRUE(found) << testing::PrintToString(report.problems);
    }
}

TEST_F(LevelAssetValidatorTest, AKeyTheCatalogDoesNotKnowFails) {
    const auto report = LevelAssetValidator::ValidateKey("Level_LV_9404");
    // Must stop the test on failure, because the next line indexes the first problem.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("'Level_LV_9404'"), std::string::npos);
}

} // namespace

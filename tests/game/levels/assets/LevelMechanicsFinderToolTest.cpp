/*
 * Compares the mechanics the finder reports for each catalog level with an expectation built
 * separately from the level manifests in the source tree. The comparison runs both ways: a found
 * level must be listed in a manifest, and a listed level must have been found, apart from test and
 * hand-made levels, which must hold no mechanics. The other tests cover the error texts, the
 * omission of failed levels from the JSON, and that a catalog run leaves no mechanic objects
 * behind.
 */
#include "game/levels/assets/LevelMechanicsFinderTool.h"

#include "engine/object/SceneObject.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "tests/support/LevelFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using game::LevelMechanicsFinderTool;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::LevelTest;

class LevelMechanicsFinderToolTest : public LevelTest {};

TEST_F(LevelMechanicsFinderToolTest, EveryShippedLevelListsTheMechanicsOfItsFamily) {
    // Transcribed from the manifests, not from the finder: a level of a single-mechanic family
    // has one mechanic of the family's type (a scratch level one eraser per part); a level of
    // another family has at least one, each of a mechanic type.
    const std::map<std::string, std::string> typeOf{
        {"tap", "Tap"}, {"xray", "XRay"}, {"scratch", "Eraser"}, {"draw", "DrawUtility"}};
    const std::set<std::string> mechanicTypes{"Drag", "XRay", "DrawUtility", "Eraser", "Tap"};
    // Three states are kept apart: an absent key is a level that no manifest lists, an empty
    // optional is a listed level that needs at least one mechanic of a known type, and a filled
    // one is the exact list.
    std::map<std::string, std::optional<std::vector<std::string>>> expected;
    // The manifests are not shipped: read them where the build took them from.
    const auto folder = std::filesystem::path(QUIMBLY_SOURCE_ASSETS) / "levels" / "manifest";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const auto family = file.path().stem().string();
        // With exceptions off, a file that cannot be read or parsed gives a discarded value, which
        // is not an object, so the assertion below fails with the family's name.
        const auto manifest = nlohmann::json::parse(std::ifstream(file.path()), nullptr, false);
        ASSERT_TRUE(manifest.is_object()) << family;
        const auto type = typeOf.find(family);
        for (const auto& row : manifest.at("levels")) {
            // Indexing creates the entry before the `continue` below, so a level of a family
            // outside `typeOf` is still recorded as listed.
            auto& want = expected[row.at("key").get<std::string>()];
            if (type == typeOf.end()) continue;
            const auto parts = row.contains("parts") ? row.at("parts").size() : 1u;
            // Count and value: a scratch row with three parts expects Eraser three times, and a
            // tap row without parts expects one Tap.
            want = std::vector<std::string>(parts, type->second);
        }
    }

    const auto tool = LevelMechanicsFinderTool::FindInCatalog();
    const auto found = tool.ToJson();
    // The test levels shadow a few shipped keys; they hold no mechanics.
    const std::set<std::string> testKeys{"Level_LV_1",  "Level_JB_2",  "Level_SB_3", "Level_LOR_4",
                                         "Level_LV_10", "Level_LV_11", "Level_LV_12"};
    // Hand-made level assets (the catalog's explicit keys) hold no mechanics either.
    std::set<std::string> handMade;
    const auto catalog = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(QUIMBLY_SOURCE_ASSETS) / "addressables.json"), nullptr, false);
    // If the catalog file cannot be parsed, `handMade` stays empty and hand-made levels then fail
    // the manifest lookup below instead of being skipped.
    if (catalog.is_object() && catalog.contains("keys")) {
        for (const auto& [key, path] : catalog.at("keys").items()) handMade.insert(key);
    }
    std::set<std::string> checked;
    for (const auto& level : tool.levels) {
        SCOPED_TRACE(level.key);
        EXPECT_EQ(level.error, "");
        // Stops the test before `at` on the next line would throw for a missing key.
        ASSERT_TRUE(found.contains(level.key));
        EXPECT_EQ(found.at(level.key).at("mechanics"), level.data.mechanics);
        // These levels leave the loop before `checked` is filled. The last loop excuses the test
        // keys but not the hand-made ones, so a manifest row that reuses a hand-made key is
        // reported as not shipped.
        if (testKeys.contains(level.key) || handMade.contains(level.key)) {
            EXPECT_THAT(level.data.mechanics, IsEmpty());
            continue;
        }
        const auto want = expected.find(level.key);
        // Must be fatal, because the iterator is dereferenced next.
        ASSERT_NE(want, expected.end()) << "a level the manifests do not list";
        if (want->second) {
            EXPECT_EQ(level.data.mechanics, *want->second);
        } else {
            EXPECT_FALSE(level.data.mechanics.empty());
            for (const auto& mechanic : level.data.mechanics) {
                EXPECT_TRUE(mechanicTypes.contains(mechanic)) << mechanic;
            }
        }
        checked.insert(level.key);
    }
    // Every manifest row ships, but for the keys the test levels shadow.
    for (const auto& [key, mechanics] : expected) {
        // The reverse direction: without it, a manifest level that the finder never returned would
        // go unnoticed.
        if (!testKeys.contains(key)) {
            EXPECT_TRUE(checked.contains(key)) << key << " is not shipped";
        }
    }
}

TEST_F(LevelMechanicsFinderToolTest, AnAssetThatDoesNotInstantiateIsReportedAndLeftOut) {
    std::string error;
    const auto none = LevelMechanicsFinderTool::Find(nlohmann::json::array(), "Level_X_1", error);
    EXPECT_THAT(none.mechanics, IsEmpty());
    EXPECT_EQ(error, "the asset is not a JSON object");

    LevelMechanicsFinderTool::Find(
        nlohmann::json{{"name", "Level_X_2"}, {"children", {{{"name", "Art"}}}}}, "Level_X_2",
        error);
    EXPECT_EQ(error, "the root has no child named \"Mechanics\"");
    LevelMechanicsFinderTool::Find(
        nlohmann::json{{"name", "Level_X_3"}, {"components", {{{"type", "NoSuchType"}}}}},
        "Level_X_3", error);
    EXPECT_NE(error, "") << "an asset that does not instantiate";

    LevelMechanicsFinderTool tool;
    // In `data` the outer braces open the struct and the inner ones its mechanics list. This level
    // has a mechanic as well as an error, so its absence from the dump is due to the error and not
    // to an empty list.
    tool.levels.push_back({.key = "Level_X_1", .data = {{"Tap"}}, .error = "bad"});
    tool.levels.push_back({.key = "Level_X_2", .data = {{"Drag", "Tap"}}});
    EXPECT_EQ(tool.ToJson().dump(), R"({"Level_X_2":{"mechanics":["Drag","Tap"]}})");
}

TEST_F(LevelMechanicsFinderToolTest, FindingRunsNoCallbackAndLeavesNoMechanicBehind) {
    // The result is dropped on purpose; what matters is the state of the scene after the run and
    // one more frame.
    LevelMechanicsFinderTool::FindInCatalog();
    Frame();
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<game::MechanicBase>(true).empty());
}

} // namespace

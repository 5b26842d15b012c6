/*
 * Follows the level order from JSON text to the level manager's list of prefab names. The parser
 * is checked alone first; the scene tests then let the reader fetch an order from Admost or
 * Firebase values while frames run, and compare what it hands to the level manager. Once an order
 * has arrived, a later one is not taken.
 */
#include "game/levels/order/LevelOrderStruct.h"
#include "game/levels/order/LevelOrder_AB.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::LevelOrderStruct;
using testing_support::LevelTest;

TEST(LevelOrderStruct, ParsesOnlyANonEmptyListOfNames) {
    struct Row {
        const char* text;
        bool ok;
    };
    // Extra keys are tolerated, but the key's case must match and one element that is not a string
    // rejects the whole list.
    const Row rows[] = {
        {R"({"NewList": ["LV_1", "JB_2", "SB_3"]})", true},
        {R"({"NewList": ["LV_1"], "Other": 3})", true},
        {R"({"NewList": []})", false},
        {R"({"NewList": "LV_1"})", false},
        {R"({"NewList": ["LV_1", null]})", false},
        {R"({"NewList": [["LV_1"]]})", false},
        {R"({"newlist": ["LV_1"]})", false},
        {R"(["LV_1"])", false},
        {R"("LV_1")", false},
        {R"({"NewList": ["LV_1")", false},
        {"", false},
        {"\xff\xfe", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        const auto order = LevelOrderStruct::Parse(row.text, &error);
        EXPECT_EQ(order.has_value(), row.ok);
        // A rejected text must also fill the error, and an accepted one must leave it empty.
        EXPECT_EQ(error.empty(), row.ok);
    }
    // A null error pointer is allowed, and the names keep their order.
    EXPECT_EQ(LevelOrderStruct::Parse(R"({"NewList": ["LV_1", "JB_2"]})", nullptr)->NewList,
              (std::vector<std::string>{"LV_1", "JB_2"}));
}

class LevelOrderTest : public LevelTest {};

TEST_F(LevelOrderTest, TheAdmostOrderArrivesAtTheEndOfTheFirstFrame) {
    ServeOrder({"JB_2", "LV_1"});
    LoadGameScene();
    auto reader = game::LevelOrder_AB::Instance();
    EXPECT_FALSE(reader->IsFetchedLevels);
    // Loading the scene alone fetches nothing; the order arrives while this first frame runs.
    Frame();
    EXPECT_TRUE(reader->IsFetchedLevels);
    EXPECT_EQ(reader->levelPrefabNames, (std::vector<std::string>{"JB_2", "LV_1"}));
    EXPECT_EQ(Levels().LevelPrefabNames, reader->levelPrefabNames);
    EXPECT_EQ(reader->levelOrderIdValue, 1);
    EXPECT_EQ(reader->selectedFirebaseLevelOrder, "LevelOrder_1");
    EXPECT_EQ(Log().Count("LevelOrderText: 1"), 1);
    EXPECT_EQ(Log().Count("Completed fetch"), 1);
    EXPECT_FALSE(reader->GetSceneObject()->GetTransform()->Parent()) << "outlives the scene";
}

TEST_F(LevelOrderTest, TheFirebaseOrderIsFetchedAndActivatedFirst) {
    // The Admost entry holds text that is no valid order, so SB_3 can only have come from the
    // Firebase entry.
    sdk::RemoteValues::Set(
        {{"LevelOrder_1", R"({"NewList": ["SB_3"]})"}, {"LevelOrderText: 1", "ignored"}});
    LoadGameScene();
    auto reader = game::LevelOrder_AB::Instance();
    // Set after loading, when the reader exists, and before any frame runs, since the first frame
    // settles the order.
    reader->isProviderFirebase = true;
    RunFor(0.5f);
    ASSERT_TRUE(reader->IsFetchedLevels);
    EXPECT_EQ(Levels().LevelPrefabNames, (std::vector<std::string>{"SB_3"}));
    const auto& calls = sdk::FirebaseRemoteConfig::Calls();
    // Gives the index of the first call with this prefix, or the number of calls when there is
    // none.
    auto at = [&calls](const std::string& prefix) {
        return std::find_if(calls.begin(), calls.end(),
                            [&prefix](const auto& call) { return call.starts_with(prefix); }) -
               calls.begin();
    };
    EXPECT_LT(at("fetch 0"), at("activate"));
    EXPECT_LT(at("activate"), at("get LevelOrder_1"));
    // Without this check a missing "get" would pass the comparison above, because its index would
    // be the size of the list.
    EXPECT_LT(at("get LevelOrder_1"), static_cast<long>(calls.size()));
    RunFor(1.f);
    EXPECT_EQ(CurrentLevelObjectName(), "Level_SB_3");
}

TEST_F(LevelOrderTest, TheOrderSettlesOncePerRun) {
    StartWithOrder({"LV_1"});
    auto reader = game::LevelOrder_AB::Instance();
    ASSERT_TRUE(reader->IsFetchedLevels);
    // This text is a valid order, so it is turned down for coming second and not for its content.
    reader->Complete(R"({"NewList": ["JB_2"]})");
    EXPECT_EQ(Levels().LevelPrefabNames, (std::vector<std::string>{"LV_1"}));
}

} // namespace

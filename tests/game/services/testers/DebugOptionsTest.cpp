/*
 * Presses the testers' buttons through the debug console of a started game scene and checks their
 * effect on the level order, the log and the subscription manager. The scene has to be started
 * before the first press. The level order is shared state: what one press inserts is still there
 * for the next.
 */
#include "game/services/testers/DebugOptions.h"

#include "engine/extras/console/DebugConsole.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/testers/TesterAccess.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugOptionsTest : public testing_support::GameSceneTest {
protected:
    // The tools are open in every build type on a tester device.
    DebugOptionsTest() { game::TesterAccess::MarkTesterDevice(true); }
    std::vector<std::string>& Names() { return Root().LevelManager->LevelPrefabNames; }
    // A failed assertion returns from this helper but not from the test, which goes on to its next
    // line.
    static void Press(const char* name, const char* category) {
        ASSERT_TRUE(engine::DebugConsole::Current().PressButton(name, category)) << name;
    }
};

TEST_F(DebugOptionsTest, TheLevelOrderTricksInsertWhereTheTestersExpect) {
    StartGameScene();
    Names().assign(300, "LV_1");
    Press("AddLevelsToOrder", "CPI Levels");
    ASSERT_EQ(Names().size(), 305u);
    EXPECT_EQ(Names()[1], "LV_634");
    EXPECT_EQ(Names()[5], "LV_638");
    EXPECT_EQ(Names()[6], "LV_1");

    // With the current index at 10, the ten names go in from index 12 to 21, and 305 names become
    // 315.
    Root().LevelManager->SetCurrentLevelIndex(10);
    Press("AddLeftOrRightLevelToNextLevel", "LeftOrRight Level");
    EXPECT_EQ(Names()[12], "LOR_1");
    EXPECT_EQ(Names()[21], "LOR_10");
    EXPECT_EQ(Names().size(), 315u);

    // The test leaves the current index alone here, so index 12 lies beyond a list of 3 and the
    // names take indexes 3 to 12.
    Names().assign(3, "LV_1");
    Press("AddLeftOrRightLevelToNextLevel", "LeftOrRight Level");
    EXPECT_EQ(Names().size(), 13u) << "past the end of a short list they are appended";
    EXPECT_EQ(Names()[3], "LOR_1");
}

TEST_F(DebugOptionsTest, TheDiagnosticsStandOutAndTheTimingSwitchFlips) {
    StartGameScene();
    Press("CheckKestrow", "Ad Issues");
    EXPECT_EQ(Log().Count("Kestrow State = "), 1);
    EXPECT_EQ(Log().Count("Kestrow Failure Reason = "), 1);
    Press("CheckTradwinPurchasing", "Ad Issues");
    EXPECT_EQ(Log().Count("No Ads Purchased = False"), 1);
    Press("UpdateTargetTime", "Subscriptions");
    EXPECT_TRUE(Root().subscriptionManager->overrideTargetTimeForTesters);
    EXPECT_EQ(Log().Count("target time overriden = True"), 1);
    Press("ClearAnimalLevelData", "Animal Level");
}

} // namespace

/*
 * Drives level creation in the running game scene: how asset keys are built, how long a level
 * waits between arrival and start, which of two overlapping loads wins, and where the new level is
 * placed. The fixture notes the unscaled time of each reset-screen and play-screen event, so the
 * wait of level n is plays[n] - resets[n]. Tests that measure it call Watch after LoadGameScene
 * and before the first Frame, so that the first level's events are recorded too.
 */
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/ui/panels/MoviePanel.h"
#include "game/levels/creators/AssetDeliveryManager.h"
#include "game/levels/creators/AssetReferenceLevelBehaviour.h"
#include "game/levels/hints/HintPanel.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using game::AssetDeliveryManager;
using testing_support::LevelTest;

// Events land on frame boundaries, so waits are compared with tolerances expressed in frames.
constexpr float kFrame = engine::Engine::kDefaultFrameSeconds;

TEST(LevelAssetKey, FolderAndNumberMakeTheKey) {
    struct Row {
        const char* folder;
        int number;
        const char* key;
    };
    // A recognised folder contributes its letters, so "Levels/LV_Prefab/" and 415 give
    // "Level_LV_415". An unknown folder, or a known one without its final slash, falls back to the
    // bare number. Zero is an ordinary number here.
    const Row rows[] = {
        {"Levels/LV_Prefab/", 415, "Level_LV_415"}, {"Levels/SB_Prefab/", 9, "Level_SB_9"},
        {"Levels/JB_Prefab/", 3, "Level_JB_3"},     {"Levels/LOR_Prefab/", 12, "Level_LOR_12"},
        {"Levels/XX_Prefab/", 415, "415"},          {"Levels/LV_Prefab", 7, "7"},
        {"Levels/LV_Prefab/", 0, "Level_LV_0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(AssetDeliveryManager::KeyFor(row.folder, row.number), row.key);
    }
}

/// Times the creation steps of each level: its arrival (reset screen) and its start (play
/// screen), and whether the new level stayed inactive in between.
class LevelCreatorTest : public LevelTest {
protected:
    // Both callbacks capture `this` and append to the fixture's vectors, so the subscriptions have
    // to end before the fixture does.
    void Watch() {
        reset_ = engine::ScopedSubscription(
            Hub().OnResetScreen, [this] { resets.push_back(engine::Time::UnscaledElapsed()); });
        play_ = engine::ScopedSubscription(
            Hub().OnPlayScreen, [this] { plays.push_back(engine::Time::UnscaledElapsed()); });
    }
    void TearDown() override {
        // Unsubscribes before the base class takes the scene down, so events raised during that
        // teardown are not recorded.
        reset_ = {};
        play_ = {};
        LevelTest::TearDown();
    }
    /// Frames until the next level plays, checking each frame that the waiting level is
    /// inactive.
    void RunUntilPlaysCheckingInactive() {
        // Compared as an address and not dereferenced, since the previous level may be released
        // while the loop runs.
        const auto* previous = Levels().CurrentLevel.Get();
        // The bound turns a level that never starts into a failure instead of an endless loop.
        for (int frame = 0; frame < 300; ++frame) {
            const auto level = CurrentTestLevel();
            if (level && level.Get() != previous) {
                // Tested before the active check: a level that has started is rightly active and
                // must not count as one that was active while waiting.
                if (level->initializeCount > 0) return;
                if (level->GetSceneObject()->ActiveSelf()) waitedInactive = false;
            }
            Frame();
        }
        // Ends this helper but not the calling test; the callers' fatal checks on the vector sizes
        // stop them before they index a missing time.
        FAIL() << "no level started";
    }

    std::vector<float> resets;
    std::vector<float> plays;
    bool waitedInactive = true;

private:
    engine::ScopedSubscription reset_;
    engine::ScopedSubscription play_;
};

TEST_F(LevelCreatorTest, LvWaitsTheTransitionJbStartsInTheNextFrame) {
    ServeOrder({"LV_1", "JB_2", "SB_3"});
    LoadGameScene();
    Watch();
    Frame();
    RunUntilPlaysCheckingInactive();
    ASSERT_EQ(resets.size(), 1u);
    ASSERT_EQ(plays.size(), 1u);
    // An LV level waits 0.55 seconds after its arrival, give or take one frame.
    EXPECT_NEAR(plays[0] - resets[0], 0.55f, kFrame);
    EXPECT_TRUE(waitedInactive);

    // This copy does not keep the level alive: it is expected to test false once the next level
    // has arrived.
    const auto first = Levels().CurrentLevel;
    ASSERT_TRUE(TapLevel());
    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    RunUntilPlaysCheckingInactive();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_GT(plays[1] - resets[1], 0.f) << "still one frame";
    // Half a frame of tolerance accepts 0.5 to 1.5 frames, which rules out both a start in the
    // arrival frame and a wait of two frames.
    EXPECT_NEAR(plays[1] - resets[1], kFrame, kFrame / 2);
    EXPECT_FALSE(first) << "the previous level is released when the new one arrives";
    EXPECT_EQ(CurrentLevelObjectName(), "Level_JB_2");
}

TEST_F(LevelCreatorTest, ComingBackFromTheSpecialLevelsScreenWaitsOneFrame) {
    ServeOrder({"LV_1"});
    LoadGameScene();
    Watch();
    // Set before the first frame so that it is up when the level arrives. The same LV level that
    // otherwise waits 0.55 seconds then starts after one frame, and the flag must be down again
    // afterwards.
    Root().StreamingManager->SetIsReturningFromSpecialLevelPanel(true);
    Frame();
    RunUntilPlaysCheckingInactive();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0] - resets[0], kFrame, kFrame / 2);
    EXPECT_FALSE(Root().StreamingManager->IsReturningFromSpecialLevelPanel());
}

TEST_F(LevelCreatorTest, TheLevelStartsActiveAtTheOriginUnderTheLevelParent) {
    StartWithOrder({"LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto object = Levels().CurrentLevel->GetSceneObject();
    EXPECT_TRUE(object->ActiveSelf());
    const auto parent = Ui().MoviePanel->LevelPrfMain->GetSceneObject()->GetTransform();
    EXPECT_TRUE(object->GetTransform()->Parent() == parent);
    const auto local = object->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0.f);
    EXPECT_FLOAT_EQ(local.y, 0.f);
    EXPECT_TRUE(Hub().IsPointerIconEnabled());
}

TEST_F(LevelCreatorTest, LeftOrRightLevelsHideTheHintPanelOthersShowIt) {
    // The LOR level comes first, so the panel has to go from hidden back to shown when the LV
    // level follows.
    StartWithOrder({"LOR_4", "LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LOR_4");
    EXPECT_TRUE(Levels().CurrentCreator == Levels().LevelCreatorLOR);
    EXPECT_FALSE(Ui().HintPanel->GetSceneObject()->ActiveSelf());

    ASSERT_TRUE(TapLevel());
    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_TRUE(Ui().HintPanel->GetSceneObject()->ActiveSelf());
}

TEST_F(LevelCreatorTest, OnlyTheNewestOfTwoLoadsInFlightIsCreated) {
    StartWithOrder({"LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto& creator = Levels().LevelCreatorLV;
    // Both requests are made without a frame in between, so the first is still loading when the
    // second replaces it.
    creator->LoadRequiredLevelAsset("10");
    creator->LoadRequiredLevelAsset("11");
    // Long enough for the load and the 0.55 second wait, so a wrongly surviving level 10 would
    // have had time to appear.
    RunFor(1.5f);

    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_11");
    // Exactly one level object means that the earlier Level_LV_1 is gone too, not just that the
    // name is right.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<testing_support::TestTapLevel>().size(), 1u);
    EXPECT_EQ(Log().Count("'Level_LV_10' was still loading"), 1);
}

TEST_F(LevelCreatorTest, ALevelArrivingDuringTheWaitSupersedesTheWaitingOne) {
    StartWithOrder({"LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto& creator = Levels().LevelCreatorLV;
    creator->LoadRequiredLevelAsset("10");
    // Long enough for level 10 to arrive, but shorter than the 0.55 second wait, so it exists and
    // has not started. The assertions below confirm that it is the one waiting.
    RunFor(0.2f);
    const auto waiting = CurrentTestLevel();
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->GetSceneObject()->Name(), "Level_LV_10");
    creator->LoadRequiredLevelAsset("11");
    RunFor(1.5f);

    EXPECT_FALSE(waiting) << "released by the newer arrival";
    // Reads the counter after the reference has already tested false, so this line depends on
    // Get() still reaching the released level object.
    EXPECT_EQ(waiting.Get()->initializeCount, 0) << "never started";
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_11");
    EXPECT_EQ(CurrentTestLevel()->initializeCount, 1);
}

TEST_F(LevelCreatorTest, ANumberThatIsNotDecimalRequestsNothing) {
    StartWithOrder({"LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto level = Levels().CurrentLevel;
    // Covers letters before and after the digits, a fraction, a leading space, and a number too
    // large for a 32-bit int. Trailing text is as fatal as leading text: "1x" is not read as 1.
    for (const char* id : {"", "x1", "1x", "1.5", " 1", "99999999999"}) {
        SCOPED_TRACE(id);
        Levels().LevelCreatorSB->LoadRequiredLevelAsset(id);
    }
    RunFor(1.f);
    // The requests go to the SB creator while an LV level plays; a refused request must neither
    // replace nor release that level.
    EXPECT_TRUE(Levels().CurrentLevel == level);
    EXPECT_TRUE(level);
    // One message for each id in the list, the out-of-range number included.
    EXPECT_EQ(Log().Count("is not a decimal integer"), 6);
}

TEST_F(LevelCreatorTest, EveryCreatorDeclaresAnUnusedBundleRequest) {
    static_assert(std::is_same_v<game::AssetReferenceLevelBehaviour::AssetType,
                                 game::AddressableScriptableObject>);
    ServeOrder({"LV_1"});
    LoadGameScene();
    for (const auto& creator : {Levels().LevelCreatorLV, Levels().LevelCreatorSB,
                                Levels().LevelCreatorJB, Levels().LevelCreatorLOR}) {
        ASSERT_TRUE(creator);
        EXPECT_FALSE(creator->bundleRequest.RuntimeKeyIsValid());
        EXPECT_EQ(creator->bundleRequest.AssetGUID(), "");
    }
    // The counter-case: a reference built with a key is valid, so the creators' invalid ones are
    // not the result of a check that refuses everything.
    const game::AssetReferenceLevelBehaviour reference("Config/AddressableScriptableObject");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    EXPECT_EQ(reference.AssetGUID(), "Config/AddressableScriptableObject");
}

} // namespace

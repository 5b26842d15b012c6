// The autoplayer opening a special-level chapter of the shipped scene after a normal level and
// playing it through by its levels' hints.

#include "game/autoplay/Autoplayer.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/LevelManager.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class AutoplayerChapterTest : public testing_support::GameSceneTest {
protected:
    // Remote values are static and outlive the scene, so they are cleared once the base has taken
    // the scene down. Otherwise the next test would start with them.
    void TearDown() override {
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
    }

    /// The first shipped normal level, served as the order, and the scene built on it.
    bool StartOnANormalLevel() {
        const auto names = game::Autoplayer::ShippedLevelNames();
        // The first name with the "LV_" prefix is taken, in the order in which the catalog lists
        // the names.
        const auto normal = std::find_if(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with("LV_");
        });
        // Leaves before anything is served or built, and the callers turn the false into a skip.
        if (normal == names.end()) return false;
        order = {*normal};
        // The order has to be served before the scene is loaded, because the scene is built on it.
        game::Autoplayer::ServeLevelOrder(order);
        LoadGameScene();
        return true;
    }

    // Kept so that a test plays exactly the list that was served to the scene.
    std::vector<std::string> order;
};

TEST_F(AutoplayerChapterTest, AChapterOpensAfterANormalLevelAndPlaysThroughToTheNormalList) {
    if (!StartOnANormalLevel()) GTEST_SKIP() << "no normal level shipped";
    game::Autoplayer player;
    const auto normal = player.Play(order);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_TRUE(normal.front().Passed()) << normal.front().error.value_or("");

    const auto& chapters = Root().SpecialLevelsManager->GetAllSpecialLevelChapters();
    ASSERT_FALSE(chapters.empty()) << "the scene ships a chapter set";
    const auto chapter = chapters.front();
    // Checked before the chapter is played, so that the unlocked state found afterwards is the
    // work of PlayChapter.
    ASSERT_FALSE(chapter->IsUnlocked());
    int completionPanels = 0;
    // Declared after the counter it writes to, so it is destroyed first and no event can reach a
    // dead variable.
    engine::ScopedSubscription count(Hub().OnShowSpecialChapterCompletionPanel,
                                     [&completionPanels] { ++completionPanels; });

    const auto reports = player.PlayChapter(chapter->index);
    // One report per chapter level, in the chapter's own order. The loop pairs both lists by
    // index, so unequal sizes must stop the test here.
    ASSERT_EQ(reports.size(), chapter->specialLevelids.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(chapter->specialLevelids[i]);
        EXPECT_TRUE(reports[i].Passed()) << reports[i].error.value_or("");
        // A report names the asset and not the bare id, so an id "LV_1" would be reported as
        // "Level_LV_1".
        EXPECT_EQ(reports[i].asset, "Level_" + chapter->specialLevelids[i]);
        EXPECT_EQ(reports[i].mode, "chapter");
    }
    EXPECT_TRUE(chapter->IsUnlocked());
    EXPECT_TRUE(chapter->IsCompleted());
    EXPECT_EQ(game::ChristmasEventManager::SpecialLevelUnlockBonus(), 0) << "the bonus was spent";
    EXPECT_EQ(completionPanels, 1);
    EXPECT_EQ(Root().LevelManager->currentLevelMode, game::LevelMode::Normal)
        << "next after the last chapter level returns to the normal list";

    // Asking again for a finished chapter gives a single failed report, not an empty list, so a
    // caller can tell it from a run without failures.
    const auto again = player.PlayChapter(chapter->index);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FALSE(again.front().Passed()) << "a completed chapter has nothing left";
}

TEST_F(AutoplayerChapterTest, AChapterOfferOpenDuringALevelIsDeclinedAndTheLevelStillPlays) {
    if (!StartOnANormalLevel()) GTEST_SKIP() << "no normal level shipped";
    game::Autoplayer player;
    Frame();
    const auto& chapters = Root().SpecialLevelsManager->GetAllSpecialLevelChapters();
    ASSERT_FALSE(chapters.empty());
    // The offer is opened by hand before Play starts, so the player meets a popup that already
    // covers the level.
    Root().StreamingManager->ShowPopUpPanel(chapters.front());
    ASSERT_TRUE(Root().popupManager->IsOpen(game::PopupType::SpecialLevelsOffer));
    const auto reports = player.Play(order);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.front().Passed()) << reports.front().error.value_or("");
    EXPECT_FALSE(Root().popupManager->IsOpen(game::PopupType::SpecialLevelsOffer));
    // Closing the offer alone would not tell a refusal from an acceptance. The chapter still being
    // locked does.
    EXPECT_FALSE(chapters.front()->IsUnlocked()) << "declined, not unlocked";
}

TEST_F(AutoplayerChapterTest, AChapterTheSetDoesNotHoldFailsWithAReason) {
    if (!StartOnANormalLevel()) GTEST_SKIP() << "no normal level shipped";
    game::Autoplayer player;
    // No chapter has to match -1. The failure comes back as one report whose reason repeats the
    // index asked for.
    const auto reports = player.PlayChapter(-1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().error.value_or(""), "no chapter -1 in the active chapter set");
}

} // namespace

/*
 * Moves the level manager to a chosen level, raises a hub event and records the level numbers at
 * which the rate-us popup is requested. Which event counts depends on autoNextLevel, and a stored
 * preference keeps the popup from being requested again.
 */
#include "game/services/rating/RateManager.h"

#include "engine/storage/StoredPreferences.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/levels/LevelManager.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using game::PopupType;

/// The shipped game scene (rate-us at level number 3); `Panels()` lists the level numbers at
/// which the rate-us popup was asked for.
class RateUsTrigger : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        if (config) config->autoNextLevel = false;
        GameSceneTest::TearDown();
    }
    // Loads the scene, sets autoNextLevel and then runs the first frame, so the mode is already in
    // place when the scene begins to run.
    void Start(bool autoNextLevel = false) {
        LoadGameScene();
        config = Root().FernvaleConfig();
        config->autoNextLevel = autoNextLevel;
        Frame();
        Hub().OnShowPopup.Subscribe([this](PopupType type) {
            if (type == PopupType::RateUs)
                asked.push_back(Root().LevelManager->CurrentLevelIndexPO());
        });
    }
    // Level numbers count from 1 and the stored index from 0, so level 3 is set as index 2 before
    // the event is raised.
    void AtLevel(int number, engine::Event<>& happening) {
        Root().LevelManager->SetCurrentLevelIndex(number - 1);
        happening.Raise();
    }

    std::shared_ptr<game::FernvaleConfig> config;
    std::vector<int> asked;
};

TEST_F(RateUsTrigger, OpensOnceAtTheNextLevelPanelOfTheConfiguredLevel) {
    Start();
    ASSERT_EQ(config->rateUsLevelIndex, 3);
    // Levels 1 and 2 come too early; the second 3 and the 4 come after the popup was already
    // requested.
    for (int number : {1, 2, 3, 3, 4}) AtLevel(number, Hub().OnShowNextLevelPanel);
    EXPECT_THAT(asked, testing::ElementsAre(3));
    EXPECT_EQ(engine::StoredPreferences::GetInt("RateUs"), 1);
}

TEST_F(RateUsTrigger, WithAutomaticNextLevelItListensToTheTransitionInstead) {
    Start(true);
    AtLevel(3, Hub().OnShowNextLevelPanel);
    EXPECT_TRUE(asked.empty());
    AtLevel(3, Hub().OnLevelTransitionCompleted);
    EXPECT_THAT(asked, testing::ElementsAre(3));
}

TEST_F(RateUsTrigger, AnInstallThatShowedItNeverShowsItAgain) {
    // Stored before Start(), as an earlier run would have left it.
    engine::StoredPreferences::SetInt("RateUs", 1);
    Start();
    AtLevel(3, Hub().OnShowNextLevelPanel);
    EXPECT_TRUE(asked.empty());
}

} // namespace

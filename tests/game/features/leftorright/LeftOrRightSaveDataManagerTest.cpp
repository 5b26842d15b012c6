#include "engine/storage/StoredPreferences.h"
#include "game/features/leftorright/LeftOrRightClaimPanelContainer.h"
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"
#include "game/features/leftorright/LeftOrRightSelectionContainer.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CategoryType;

constexpr const char* kKey = "LeftOrRightSaveData";

class LeftOrRightSaveDataManagerTest : public testing_support::GameSceneTest {
protected:
    void Start(const std::string& stored = {}) {
        if (!stored.empty()) engine::StoredPreferences::SetString(kKey, stored);
        StartGameScene();
    }
    game::LeftOrRightSaveDataManager& Saves() { return *Root().LeftOrRightSaveDataManager; }
    static std::string Stored() { return engine::StoredPreferences::GetString(kKey); }
    static game::LeftOrRightLevelSkinData::Outfit Outfit(bool firstLeft) {
        game::LeftOrRightLevelSkinData::Outfit outfit;
        for (int step = 1; step <= 6; ++step) {
            outfit.push_back({static_cast<CategoryType>(step), step == 1 ? firstLeft : false});
        }
        return outfit;
    }
};

TEST_F(LeftOrRightSaveDataManagerTest, FirstLaunchWritesAnEmptyRecord) {
    Start();
    EXPECT_EQ(Stored(), R"({"currentSkinDataName":null,"leftOrRightSkinDictionary":{}})");
    EXPECT_FALSE(Saves().CurrentSelectionContainerToUse());
}

TEST_F(LeftOrRightSaveDataManagerTest, UnreadableRecordIsReplacedByAnEmptyOne) {
    Start(R"({"leftOrRightSkinDictionary":{"LOR_1":[{"categoryType":"x"}]}})");
    EXPECT_EQ(Stored(), R"({"currentSkinDataName":null,"leftOrRightSkinDictionary":{}})");
    EXPECT_EQ(Log().Count("is not readable"), 1);
}

TEST_F(LeftOrRightSaveDataManagerTest, SavingALevelAgainKeepsItsFirstPlace) {
    Start();
    const auto catalogue = game::LeftOrRightSelectionContainer::Load("LeftOrRight/Outfits_1");
    ASSERT_TRUE(catalogue);
    Saves().SaveOutfit("LOR_1", catalogue, Outfit(true));
    Saves().SaveOutfit("LOR_2", catalogue, Outfit(true));
    Saves().SaveOutfit("LOR_1", catalogue, Outfit(false));
    const auto& levels = Saves().LeftOrRightLevelSkinData().leftOrRightSkinDictionary;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].first, "LOR_1");
    EXPECT_FALSE(levels[0].second[0].isLeftSelected) << "the latest choices";
    EXPECT_TRUE(Stored().starts_with(
        R"({"currentSkinDataName":"Outfits_1","leftOrRightSkinDictionary":)"
        R"({"LOR_1":[{"categoryType":1,"isLeftSelected":false})"));
    EXPECT_LT(Stored().find("LOR_1"), Stored().find("LOR_2"));
}

TEST_F(LeftOrRightSaveDataManagerTest, StoredOrderAndCatalogueAreReadBack) {
    Start(R"({"currentSkinDataName":"Outfits_1","leftOrRightSkinDictionary":{"LOR_9":[],"LOR_3":[{"categoryType":1,"isLeftSelected":true}]}})");
    const auto& levels = Saves().LeftOrRightLevelSkinData().leftOrRightSkinDictionary;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].first, "LOR_9");
    ASSERT_TRUE(Saves().CurrentSelectionContainerToUse());
    EXPECT_EQ(Saves().CurrentSelectionContainerToUse()->Name(), "Outfits_1");
}

TEST_F(LeftOrRightSaveDataManagerTest, NormalLevelCompletionChangesNothing) {
    Start();
    const auto before = Stored();
    Hub().CompleteLevel();
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Log().Count("Current Level is not a LOR level"), 1);
}

TEST_F(LeftOrRightSaveDataManagerTest, ClaimContainerNeedsAnOutfitAndItsSwitch) {
    Start();
    auto& claim = *Ui().NextLevelPanel->GetLeftOrRightClaimPanelContainer();
    claim.enable = true;
    EXPECT_FALSE(claim.CheckCanActivate()) << "no outfit saved";
    Saves().SaveOutfit("LOR_1", game::LeftOrRightSelectionContainer::Load("LeftOrRight/Outfits_1"),
                       Outfit(true));
    EXPECT_TRUE(claim.CheckCanActivate());
    EXPECT_TRUE(claim.IsUsed);
    claim.enable = false;
    EXPECT_FALSE(claim.CheckCanActivate());
    EXPECT_FALSE(claim.IsUsed);
}

} // namespace

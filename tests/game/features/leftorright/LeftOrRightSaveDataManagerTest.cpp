/*
 * Checks how the chosen outfits of each level are saved, read back and shown again. A test may
 * seed the stored record, then starts the scene, where the manager reads it or writes an empty one
 * in its place. SaveOutfit changes the levels in memory and the stored JSON together, so tests
 * look at both. The second fixture builds a claim container that takes the last saved outfit from
 * the same manager and merges it into its own skeleton, so an outfit has to be saved or seeded
 * before the container is asked to activate.
 */
#include "engine/assets/AssetInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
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
    // The text has to be stored before the scene starts, because the record is read during that
    // start. An empty argument leaves the key alone, which gives the first-launch case.
    void Start(const std::string& stored = {}) {
        if (!stored.empty()) engine::StoredPreferences::SetString(kKey, stored);
        StartGameScene();
    }
    game::LeftOrRightSaveDataManager& Saves() { return *Root().LeftOrRightSaveDataManager; }
    static std::string Stored() { return engine::StoredPreferences::GetString(kKey); }
    // Builds six choices for categories 1 to 6, of which only the first can be left. Outfit(true)
    // gives left for category 1 and right for 2 to 6, so the first choice tells two saved outfits
    // apart.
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
    // The category is text where a number belongs. One bad entry makes the whole record
    // unreadable, so it is replaced as a whole and logged once.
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
    // The repeated key must overwrite its value in place. Appending would give three entries, and
    // removing and adding again would move LOR_1 behind LOR_2.
    Saves().SaveOutfit("LOR_1", catalogue, Outfit(false));
    const auto& levels = Saves().LeftOrRightLevelSkinData().leftOrRightSkinDictionary;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].first, "LOR_1");
    EXPECT_FALSE(levels[0].second[0].isLeftSelected) << "the latest choices";
    // Compares only the start of the text, up to the first choice, which is false after the second
    // save of LOR_1. The catalogue is stored by its name without the folder it was loaded from.
    EXPECT_TRUE(Stored().starts_with(
        R"({"currentSkinDataName":"Outfits_1","leftOrRightSkinDictionary":)"
        R"({"LOR_1":[{"categoryType":1,"isLeftSelected":false})"));
    EXPECT_LT(Stored().find("LOR_1"), Stored().find("LOR_2"));
}

TEST_F(LeftOrRightSaveDataManagerTest, StoredOrderAndCatalogueAreReadBack) {
    // LOR_9 stands before LOR_3 on purpose: a container that sorts its keys would swap them. Its
    // empty list still counts as a level.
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
    // Without the log line the test would also pass if the manager never heard of the completion.
    EXPECT_EQ(Log().Count("Current Level is not a LOR level"), 1);
}

TEST_F(LeftOrRightSaveDataManagerTest, ClaimContainerNeedsAnOutfitAndItsSwitch) {
    Start();
    auto& claim = *Ui().NextLevelPanel->GetLeftOrRightClaimPanelContainer();
    // Switched on first, so that the refusal below can only come from the missing outfit.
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


/// A claim container with its own character, whose skins are those of the shipped catalogue.
class ClaimContainerTest : public LeftOrRightSaveDataManagerTest {
protected:
    // Returns an empty reference when the tree yields no root, so callers assert on the result
    // before using it.
    engine::Ref<game::LeftOrRightClaimPanelContainer> MakeContainer() {
        nlohmann::json skins = nlohmann::json::array();
        nlohmann::json slots = nlohmann::json::array();
        // Gives each slot three skins with one attachment apiece, named like the skin itself.
        // Reading "Hair_Left" back from the skeleton therefore names the skin that was merged.
        for (const char* slot : {"Hair", "Shirt", "Skirt", "Accessory", "Shoes", "Face"}) {
            slots.push_back({{"name", slot}, {"attachment", std::string(slot) + "_Default"}});
            for (const char* side : {"_Default", "_Left", "_Right"}) {
                const auto name = std::string(slot) + side;
                skins.push_back({{"name", name}, {"attachments", {{{"slot", slot}, {"attachment", name}}}}});
            }
        }
        const nlohmann::json data = {{"animations", {{{"name", "A0"}, {"duration", 1.0}}, {{"name", "A1"}, {"duration", 1.0}},
                                                     {{"name", "A2"}, {"duration", 1.0}}, {{"name", "POSE"}, {"duration", 2.0}}}},
                                     {"skins", skins}, {"slots", slots}};
        const nlohmann::json tree = {
            {"name", "Claim"},
            {"active", false},
            {"components",
             {{{"type", "CanvasGroup"}},
              {{"type", "LeftOrRightClaimPanelContainer"},
               {"fields", {{"canvasGroup", {{"ref", ""}}}, {"enable", true}, {"quoteData", {{"quotes", {"Q1"}}}},
                           {"balloonText", {{"ref", "Balloon"}}}, {"nextLevelButton", {{"ref", ""}}},
                           {"skeleton", {{"ref", "Character"}}}, {"shine", nullptr}}}}}},
            {"children",
             {{{"name", "Character"}, {"components", {{{"type", "Skeleton"}, {"fields", {{"data", data}}}}}}},
              {{"name", "Balloon"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
        const auto made = engine::AssetInstantiator::Instantiate(tree, "Claim");
        return made.root ? made.root->GetComponent<game::LeftOrRightClaimPanelContainer>()
                         : engine::Ref<game::LeftOrRightClaimPanelContainer>();
    }
};

TEST_F(ClaimContainerTest, ShowsTheLastSavedOutfitAndFadesAfterNext) {
    Start();
    const auto catalogue = game::LeftOrRightSelectionContainer::Load("LeftOrRight/Outfits_1");
    Saves().SaveOutfit("LOR_1", catalogue, Outfit(false));
    // The two levels differ in the first choice only. Using LOR_1 by mistake would show Hair_Right
    // instead of Hair_Left.
    Saves().SaveOutfit("LOR_2", catalogue, Outfit(true));
    const auto claim = MakeContainer();
    ASSERT_TRUE(claim);
    ASSERT_TRUE(claim->CheckCanActivate());
    claim->Init();
    EXPECT_EQ(claim->balloonText->GetText(), "Q1");
    Frame();
    EXPECT_TRUE(claim->GetSceneObject()->ActiveSelf()) << "shown on the next turn";
    EXPECT_EQ(claim->skeleton->Attachment("Hair"), "Hair_Left") << "the last level's outfit";
    EXPECT_EQ(claim->skeleton->Attachment("Face"), "Face_Right");
    EXPECT_FLOAT_EQ(claim->canvasGroup->Alpha(), 1.f);
    Hub().ClickNextButtonEvent();
    // The two waits bracket the fade: still opaque 0.9 s after the click, fully transparent by 1.4
    // s.
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(claim->canvasGroup->Alpha(), 1.f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(claim->canvasGroup->Alpha(), 0.f);
}

TEST_F(ClaimContainerTest, AnEmptyStoredListKeepsTheCharactersSkin) {
    Start(R"({"currentSkinDataName":"Outfits_1","leftOrRightSkinDictionary":{"LOR_1":[]}})");
    const auto claim = MakeContainer();
    ASSERT_TRUE(claim);
    // Starts from a skin other than the default, so that a reset to Hair_Default by the empty
    // merge would be noticed.
    claim->skeleton->MergeSkins({"Hair_Right"});
    claim->MergeSkins(claim->skeleton);
    EXPECT_EQ(claim->skeleton->Attachment("Hair"), "Hair_Right");
}

} // namespace

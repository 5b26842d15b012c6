/*
 * Plays left-or-right levels through the real panel, from the first step to completion. Six
 * choices, one per category, fill a temporary record and dress the character; then curtains open
 * onto a social page, which gives way to a snapshot whose next button, or the automatic setting,
 * completes the level. Completion saves the outfit under the level's name. Waits are in game time
 * and follow the lengths of the animations, so a change to those lengths can break tests whose
 * logic is untouched. Other tests cover rewarded options, the replay from the hub card and the
 * clean-up of objects released into the scene.
 */
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/LeftOrRightAutoplay.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/hub/LeftOrRightLevelCard.h"
#include "game/features/hub/LeftOrRightLevelCardHandler.h"
#include "game/features/hub/SpecialLevelsPopup.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/features/leftorright/BubbleController.h"
#include "game/features/leftorright/LeftOrRightCategoryTab.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/features/leftorright/LeftOrRightPanel.h"
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"
#include "game/features/leftorright/LeftOrRightSocialPage.h"
#include "game/features/leftorright/SnapshotPage.h"
#include "game/features/leftorright/SocialPageReactionPool.h"
#include "game/levels/LevelManager.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::CategoryTabState;
using game::CategoryType;

// The helpers look up the level and its panel anew on each call, so they follow whatever level is
// current. A test that has to see the panel destroyed keeps its own reference from before.
class LeftOrRightLevelTest : public testing_support::LevelTest {
protected:
    void StartLevel() {
        StartWithOrder({"LOR_1", "LV_1"});
        // CurrentLevel is empty until the load ends and CurrentStep is 0 until play begins, so
        // both are awaited. At 0.02 s counted per frame, the loop gives up after about 250 frames.
        for (float passed = 0.f; passed < 5.f && !(Level() && Level()->CurrentStep > 0); passed += 0.02f) Frame();
        ASSERT_TRUE(Level()) << "the left-or-right level comes into play";
        ASSERT_TRUE(Panel());
    }
    engine::Ref<game::LeftOrRightLevel> Level() { return Levels().CurrentLevel.As<game::LeftOrRightLevel>(); }
    // Needs a left-or-right level in play, since it reaches through Level() without a check.
    engine::Ref<game::LeftOrRightPanel> Panel() { return Level()->GetPanel(); }
    /// Presses one side and waits out the choice and the step change (by default).
    void Choose(bool left, float seconds = 3.f) {
        // Calls the panel's handlers directly, so the panel's own guards against untimely choices
        // still apply.
        left ? Panel()->HandleClickLeft() : Panel()->HandleClickRight();
        RunFor(seconds);
    }
    std::vector<CategoryTabState> TabStates() {
        std::vector<CategoryTabState> states;
        for (const auto& tab : Panel()->CategoryTabs()) states.push_back(tab->CurrentTabState());
        return states;
    }
};

TEST_F(LeftOrRightLevelTest, StartsAtStepOneWithItsPanelOnTheMovieLayer) {
    StartLevel();
    EXPECT_EQ(Level()->CurrentStep, 1);
    EXPECT_TRUE(Panel()->GetSceneObject()->ActiveSelf());
    // The panel is moved out of the level onto the movie layer, yet it must still know its level,
    // which the next check confirms.
    EXPECT_TRUE(Panel()->GetTransform()->Parent() == Ui().MOVIE_1->GetTransform());
    EXPECT_TRUE(Panel()->CurrentLevel() == Level()) << "found while the panel sat in the level";
    EXPECT_TRUE(Panel()->CanSelect());
    ASSERT_EQ(Level()->bubbleControllers.size(), 2u);
    EXPECT_TRUE(Level()->bubbleControllers[0]->IsLeft());
    EXPECT_FALSE(Level()->bubbleControllers[1]->IsLeft());
    const std::vector<CategoryTabState> expected{CategoryTabState::Current, CategoryTabState::Idle,
                                                 CategoryTabState::Idle,    CategoryTabState::Idle,
                                                 CategoryTabState::Idle,    CategoryTabState::Idle};
    EXPECT_EQ(TabStates(), expected);
    // Categories are numbered from 1 and tabs from 0, so tab 0 holds category 1 and tab 5 holds
    // category 6.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Panel()->CategoryTabs()[i]->CategoryType(), static_cast<CategoryType>(i + 1));
    // The default part is worn before any choice; a left choice later changes it to "Hair_Left".
    EXPECT_EQ(Level()->Skeleton_0->Attachment("Hair"), "Hair_Default");
}

TEST_F(LeftOrRightLevelTest, EachChoiceRecordsTheStepsCategoryAndMovesTheTabs) {
    StartLevel();
    // Left and right are mixed so that a record which ignored the side would be caught.
    const bool sides[] = {true, false, true, true, false, true};
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        // No video loads here, so a rewarded right option is passed over for the left one.
        const bool left = sides[step - 1] ||
                          Panel()->GetRightContentType() == game::ContentType::Rewarded;
        // The icon lands 1.05 s after the press; the curtains that follow the sixth hide the tabs.
        Choose(left, step < 6 ? 3.f : 1.2f);
        ASSERT_EQ(Level()->selectionTemporarySaveData.size(), static_cast<std::size_t>(step));
        EXPECT_EQ(Level()->selectionTemporarySaveData.back().categoryType, static_cast<CategoryType>(step));
        EXPECT_EQ(Level()->selectionTemporarySaveData.back().isLeftSideSelected, left);
        EXPECT_EQ(Level()->CurrentStep, step + 1);
        const auto states = TabStates();
        for (int tab = 0; tab < 6; ++tab) {
            // After step 2, tabs 0 and 1 are done, tab 2 is current and the rest are idle. After
            // step 6 no tab equals the step, so all six are done.
            const auto want = tab < step ? CategoryTabState::Done
                              : tab == step ? CategoryTabState::Current
                                            : CategoryTabState::Idle;
            EXPECT_EQ(states[tab], want) << "tab " << tab + 1;
        }
    }
    // The step counter runs one past the last category, which is how a finished set of choices
    // shows.
    EXPECT_EQ(Level()->CurrentStep, 7);
    EXPECT_TRUE(Level()->bubbleControllers.size() <= 2u) << "no bubbles for a seventh step";
}

TEST_F(LeftOrRightLevelTest, ChoicesWhileOnePlaysAreRefused) {
    StartLevel();
    Panel()->HandleClickLeft();
    RunFor(0.1f);
    Panel()->HandleClickRight();
    EXPECT_EQ(Log().Count("Returning... buttons are not active right now"), 1);
    // This sends the choice as an event, past the panel's click handler, while the first one still
    // plays. It must be refused too, so the single record stays the left one.
    Hub().SelectLeftOrRightOption(false);
    RunFor(3.f);
    ASSERT_EQ(Level()->selectionTemporarySaveData.size(), 1u);
    EXPECT_TRUE(Level()->selectionTemporarySaveData[0].isLeftSideSelected);
    EXPECT_TRUE(Panel()->CanSelect()) << "the next step takes a choice again";
}

TEST_F(LeftOrRightLevelTest, ARewardedOptionWithoutAVideoLeavesTheStepOpen) {
    StartLevel();
    // The first choice just leads to step 2, whose right option is the rewarded one.
    Choose(true);
    ASSERT_EQ(Panel()->GetRightContentType(), game::ContentType::Rewarded) << "the catalogue's step 2";
    Panel()->HandleClickRight();
    RunFor(3.f);
    // Nothing is recorded and the step does not advance, but the panel must accept choices again,
    // or the player would be stuck on this step.
    EXPECT_EQ(Level()->CurrentStep, 2);
    EXPECT_EQ(Level()->selectionTemporarySaveData.size(), 1u);
    EXPECT_TRUE(Panel()->CanSelect());
}

using LeftOrRightWithAVideo = testing_support::WithRewardedVideo<LeftOrRightLevelTest>;

TEST_F(LeftOrRightWithAVideo, AWatchedVideoTakesTheRewardedOptionAsTheStepsChoice) {
    StartLevel();
    // The helper can fail fatally inside itself, which by itself ends only the helper; the macro
    // makes the test stop as well.
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    Choose(true);
    ASSERT_EQ(Panel()->GetRightContentType(), game::ContentType::Rewarded)
        << "the catalogue's step 2";
    Panel()->HandleClickRight();
    // Recorded as the icon lands on its tab, after the video.
    const auto& choices = Level()->selectionTemporarySaveData;
    // The reference points at the level's own list, so the wait sees it grow. Waiting on the list
    // avoids relying on the length of the video.
    ASSERT_TRUE(Engine().RunUntil([&] { return choices.size() == 2; }, 10.f));
    EXPECT_EQ(Level()->CurrentStep, 3);
    EXPECT_EQ(choices[1].categoryType, static_cast<CategoryType>(2));
    EXPECT_FALSE(choices[1].isLeftSideSelected);
}

TEST_F(LeftOrRightLevelTest, TheSixthChoiceOpensTheCurtainsOntoTheDressedCharacter) {
    StartLevel();
    const auto social = Panel()->GetSocialPage();
    ASSERT_TRUE(social);
    // The canvases are collected before play and their sorting layer is read once the page is up.
    std::vector<engine::Ref<engine::Canvas>> hintCanvases;
    for (const auto& image : {social->tapBg, social->tap, social->cursor}) {
        ASSERT_TRUE(image);
        hintCanvases.push_back(image->GetSceneObject()->GetComponent<engine::Canvas>());
        ASSERT_TRUE(hintCanvases.back()) << "each part of the tap hint has its own canvas";
    }
    // The curtains close 0.5 s after the sixth choice's animation (1.2 s) and take 1 s.
    for (int step = 1; step <= 6; ++step) Choose(true);
    // The last Choose has already waited 3 s, beyond the 1.2 + 0.5 + 1 = 2.7 s that the curtains
    // take. This adds a margin for the page to appear.
    RunFor(0.5f);
    EXPECT_TRUE(social->GetSceneObject()->ActiveSelf());
    for (const auto& canvas : hintCanvases) {
        EXPECT_EQ(canvas->SortingLayerName(), "MOVIE_1") << "the tap hint draws on the movie layer";
    }
    EXPECT_FALSE(Panel()->leftButton->GetSceneObject()->ActiveSelf());
    // With left taken at every step, each of the six slots must carry its "_Left" part, for
    // example "Shoes_Left".
    for (const char* slot : {"Hair", "Shirt", "Skirt", "Accessory", "Shoes", "Face"}) {
        EXPECT_EQ(Level()->Skeleton_0->Attachment(slot), std::string(slot) + "_Left");
    }
}

TEST_F(LeftOrRightLevelTest, TheDebugCurtainRunPlaysAllThreeCurtainsAndCompletesTheLevel) {
    StartLevel();
    // Must be set before the sixth choice, as that choice sets off the curtains.
    Panel()->playTestCurtain = true;
    int completions = 0;
    // Declared after the counter it refers to, so it is destroyed first and never calls into a
    // dead variable.
    const engine::ScopedSubscription counted(Hub().OnCompleteLevel, [&completions] { ++completions; });
    const auto social = Panel()->GetSocialPage();
    for (int step = 1; step <= 6; ++step) Choose(true);
    // The first curtain has ended by now: the normal run would have opened the social page.
    EXPECT_FALSE(social->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    // Kept from before the run ends, because Panel() goes through the current level, while this
    // reference can show that the panel itself is gone.
    const auto panel = Panel();
    RunFor(2.f);
    EXPECT_EQ(Log().Count("curtain is closed"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel) << "the run destroys the panel";
}

TEST_F(LeftOrRightLevelTest, CompletionSavesTheOutfitUnderTheLevelsName) {
    StartLevel();
    // The right side is taken at step 3 alone, which appears below as entry 2 of the saved outfit.
    for (int step = 1; step <= 6; ++step) Choose(step != 3);
    // Completion is raised directly, without the social page and snapshot, so the saving is shown
    // to hang on the completion event itself.
    Hub().CompleteLevel();
    const auto& saved = Root().LeftOrRightSaveDataManager->LeftOrRightLevelSkinData();
    ASSERT_EQ(saved.leftOrRightSkinDictionary.size(), 1u);
    EXPECT_EQ(saved.leftOrRightSkinDictionary[0].first, "LOR_1");
    const auto& outfit = saved.leftOrRightSkinDictionary[0].second;
    ASSERT_EQ(outfit.size(), 6u);
    EXPECT_FALSE(outfit[2].isLeftSelected);
    EXPECT_EQ(outfit[5].categoryType, CategoryType::Face);
    EXPECT_EQ(*saved.currentSkinDataName, "Outfits_1");
}


TEST_F(LeftOrRightLevelTest, TheSnapshotsNextCompletesTheLevelOnceAndKeepsTheCounts) {
    StartLevel();
    int completions = 0;
    const engine::ScopedSubscription counted(Hub().OnCompleteLevel, [&completions] { ++completions; });
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(engine::StoredPreferences::GetInt("newRecordValue", -1), -1) << "the first broadcast starts at 0";
    const auto snapshotCanvas =
        Panel()->GetSocialPage()->snapshotPage->GetSceneObject()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(snapshotCanvas) << "the snapshot page has its own canvas";
    for (int step = 1; step <= 6; ++step) Choose(true);
    RunFor(0.5f);
    const auto social = Panel()->GetSocialPage();
    ASSERT_TRUE(social->GetSceneObject()->ActiveSelf());
    // The social page closes itself after its lifetime; the extra 0.1 s puts the check safely
    // behind that moment.
    RunFor(social->socialPageLifeTimeValue + 0.1f);
    const auto snapshot = social->snapshotPage;
    ASSERT_TRUE(snapshot->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(snapshotCanvas->SortingLayerName(), "HUD_2") << "the snapshot draws above the movie layer";
    EXPECT_FALSE(social->GetSceneObject()->ActiveSelf());
    // The final view and heart counts must equal the stored ones, so that the next broadcast can
    // compare against them.
    const int views = social->LastViewAmount();
    EXPECT_GT(views, 0);
    EXPECT_EQ(engine::StoredPreferences::GetInt("newRecordValue"), views);
    EXPECT_EQ(engine::StoredPreferences::GetInt("newHeartValue"), social->LastHeartAmount());
    ASSERT_TRUE(snapshot->nextButton->GetSceneObject()->ActiveSelf());
    const auto panel = Panel();
    // Two presses in a row, with no frame between them, must complete the level once and save one
    // outfit.
    snapshot->nextButton->Clicked().Raise();
    snapshot->nextButton->Clicked().Raise();
    EXPECT_EQ(completions, 1);
    const auto& saved = Root().LeftOrRightSaveDataManager->LeftOrRightLevelSkinData();
    EXPECT_EQ(saved.leftOrRightSkinDictionary.size(), 1u);
    RunFor(1.f);
    EXPECT_FALSE(panel) << "the panel fades and goes";
}

TEST_F(LeftOrRightLevelTest, WithAutomaticNextLevelsTheSnapshotMovesOnByItself) {
    StartLevel();
    // The studio settings may be shared beyond this test: put the switch back however it ends.
    struct AutoNextLevelOn {
        // Must stay declared before the saved flag, because members are initialized in order and
        // the flag reads its old value through this pointer.
        std::shared_ptr<game::FernvaleConfig> config;
        bool was = config->autoNextLevel;
        ~AutoNextLevelOn() { config->autoNextLevel = was; }
    } autoNext{Root().FernvaleConfig()};
    autoNext.config->autoNextLevel = true;
    int completions = 0;
    const engine::ScopedSubscription counted(Hub().OnCompleteLevel, [&completions] { ++completions; });
    for (int step = 1; step <= 6; ++step) Choose(true);
    const auto snapshot = Panel()->GetSocialPage()->snapshotPage;
    // The 0.1 s margin is kept short so that the snapshot is seen open before it moves on by
    // itself; the completion comes within the following second.
    RunFor(0.5f + Panel()->GetSocialPage()->socialPageLifeTimeValue + 0.1f);
    ASSERT_TRUE(snapshot->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(snapshot->nextButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    RunFor(1.f);
    EXPECT_EQ(completions, 1) << "the next-level panel opened and moved on";
    // Two more seconds show that the automatic step does not fire a second time.
    RunFor(2.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(LeftOrRightLevelTest, TapsSpeedTheCountersUpForABurst) {
    StartLevel();
    for (int step = 1; step <= 6; ++step) Choose(true);
    RunFor(0.5f);
    const auto social = Panel()->GetSocialPage();
    ASSERT_TRUE(social->GetSceneObject()->ActiveSelf());
    for (int tap = 1; tap <= 10; ++tap) {
        social->IncreaseClick();
        EXPECT_EQ(social->TapCount(), tap);
        // The rate starts at 2 and gains one per tap, so three taps give 5, until kMaxEmissionRate
        // caps it.
        EXPECT_EQ(social->EmissionRate(), std::min(2 + tap, game::LeftOrRightSocialPage::kMaxEmissionRate));
    }
    // Views are counted over two windows of 0.1 s, one during the burst and one after it. The
    // views keep rising in both, so it is the gains that are compared, not the totals.
    const int before = social->CurrentViewAmount();
    RunFor(0.1f);
    const int boosted = social->CurrentViewAmount() - before;
    // The cooldown is held in milliseconds while RunFor takes seconds, hence the division. Once it
    // has passed, the tap count falls to 0 and the rate to 2.
    RunFor(social->cooldownTimer / 1000.f + 0.1f);
    EXPECT_EQ(social->TapCount(), 0) << "the burst ended";
    EXPECT_EQ(social->EmissionRate(), 2);
    const int calm = social->CurrentViewAmount();
    RunFor(0.1f);
    EXPECT_LT(social->CurrentViewAmount() - calm, boosted);
}

TEST_F(LeftOrRightLevelTest, EachTapFloatsAReactionThatReturnsToThePool) {
    StartLevel();
    for (int step = 1; step <= 6; ++step) Choose(true);
    RunFor(0.5f);
    const auto social = Panel()->GetSocialPage();
    const auto pool = social->reactionPool;
    ASSERT_TRUE(pool);
    // The starting count is read from the pool, so the test does not depend on its size, just on
    // there being idle reactions to take.
    const auto idle = pool->IdleCount();
    ASSERT_GT(idle, 0u);
    social->IncreaseClick();
    social->IncreaseClick();
    EXPECT_EQ(pool->IdleCount(), idle - 2);
    RunFor(2.5f);
    EXPECT_EQ(pool->IdleCount(), idle) << "back once their float ends";

    // With no spawn area the pool must report the fault in the log instead of reaching through an
    // empty reference.
    pool->spawnArea = {};
    pool->SetRandomPosition(pool->GetTransform());
    EXPECT_EQ(Log().Count("Spawn area not defined for ObjectPool!"), 1);
}


TEST_F(LeftOrRightLevelTest, TheHubsCardReplaysALevelThatThePlayerPlaysThroughToItsSnapshot) {
    StartWithOrder({"LV_1", "LV_2", "LOR_1", "LV_3", "LV_4"});
    // StartLevel is not used, since this order opens on a main level. The level flow sets the
    // level index at its first load, so the progress is set after this wait.
    RunFor(2.f);
    Levels().SetLastPlayedLevelIndex(3);
    Levels().currentLevelIndex = 4;
    Hub().ShowPopup(game::PopupType::SpecialLevels);
    ASSERT_TRUE(Root().popupManager->IsOpen(game::PopupType::SpecialLevels));
    const auto hub = Root().popupManager->Get(game::PopupType::SpecialLevels).As<game::SpecialLevelsPopup>();
    const auto& cards = hub->leftOrRightLevelCardHandler->Cards();
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_TRUE(cards[0]->IsActive());
    cards[0]->Click();

    game::LeftOrRightAutoplay player({});
    // The player acts once per frame until it reports completion. The limit of 40 s, about 2000
    // frames, ends a run that gets stuck.
    for (float passed = 0.f; passed < 40.f && !player.Completed(); passed += 0.02f) {
        player.Step();
        Frame();
    }
    ASSERT_TRUE(player.Completed()) << "played through its panel and snapshot";
    // The card borrows the progress to start LOR_1, so after the whole replay it must be back at
    // 3, with the outfit still saved under LOR_1.
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 3) << "the main progress stays";
    const auto& saved = Root().LeftOrRightSaveDataManager->LeftOrRightLevelSkinData();
    ASSERT_EQ(saved.leftOrRightSkinDictionary.size(), 1u);
    EXPECT_EQ(saved.leftOrRightSkinDictionary[0].first, "LOR_1") << "keyed by the level played";
    EXPECT_EQ(saved.leftOrRightSkinDictionary[0].second.size(), 6u);
}

} // namespace

namespace {

/// The objects at the top of the active scene with that name.
std::vector<engine::Ref<engine::SceneObject>> RootObjectsNamed(const std::string& name) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    // Looks at top-level objects without regard to their active state, since landed icons are
    // switched off yet still have to be counted.
    for (const auto& object : engine::SceneManager::Current().ActiveScene().RootObjects()) {
        if (object && object->Name() == name) found.push_back(object);
    }
    return found;
}

TEST_F(LeftOrRightLevelTest, LandedIconsGoOffAndTheReleasedObjectsLeaveWithTheLevel) {
    StartLevel();
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        // Step 1 goes left; step 2 goes right unless that option is rewarded, as no video is
        // available here.
        Choose(Panel()->GetRightContentType() == game::ContentType::Rewarded || step == 1);
        const auto icons = RootObjectsNamed("Icon");
        ASSERT_EQ(icons.size(), static_cast<std::size_t>(step)) << "one icon per choice";
        for (const auto& icon : icons) EXPECT_FALSE(icon->ActiveSelf()) << "switched off on landing";
        EXPECT_EQ(RootObjectsNamed("Burst").size(), static_cast<std::size_t>(step));
    }
    // Leaving for the home page ends the level. The icons and bursts stand at the top of the
    // scene, not beneath the level, so they would remain there unless they were removed along with
    // it.
    Root().StreamingManager->ShowHomePage();
    Frame();
    EXPECT_FALSE(Level());
    EXPECT_TRUE(RootObjectsNamed("Icon").empty());
    EXPECT_TRUE(RootObjectsNamed("Burst").empty());
}

} // namespace

#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/decision/DecisionButton.h"
#include "game/features/decision/DecisionLevelsCanvasController.h"
#include "game/features/decision/DecisionLevelsFailPanel.h"
#include "game/features/decision/DecisionLevelsGameOverPanel.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionLevelsOfferPopup.h"
#include "game/features/decision/DecisionLevelsWinPanel.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "game/features/decision/DecisionsLevelTutorialHandler.h"
#include "game/features/decision/SkinCompleteButtonHandler.h"
#include "game/features/decision/TransitionPanel.h"
#include "services/remoteconfig/RemoteBoundAsset.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::DecisionLevelsManager;
using game::DecisionResultType;

constexpr const char* kSaveKey = "DecisionLevelsSaveData";

/// The game scene with the shipped decision levels; the save is whatever the test stored before
/// the scene starts.
class DecisionLevelsTest : public testing_support::GameSceneTest {
protected:
    void Start(const std::string& storedSave = {}) {
        if (!storedSave.empty()) engine::StoredPreferences::SetString(kSaveKey, storedSave);
        StartGameScene();
        // Keeps the shipped display list whatever a remote value set before.
        Manager().DecisionLevelsContainerData()->displayLevelDataString =
            R"([{"containerToPlay":0,"displayIndex":10},{"containerToPlay":0,"displayIndex":25}])";
    }

    DecisionLevelsManager& Manager() { return *Root().DecisionLevelsManager; }
    engine::Ref<game::DecisionsLevelBase> Level() { return Manager().CurrentDecisionLevel; }
    game::DecisionLevelsCanvasController& Controller() { return *Manager().CanvasController(); }
    bool OfferOpen() { return Root().popupManager->IsOpen(game::PopupType::DecisionLevelsOffer); }

    /// Runs until the live level's step takes picks.
    void UntilButtonsReady() {
        ASSERT_TRUE(Engine().RunUntil([&] { return Level() && Level()->AreButtonsReady(); }, 10.f))
            << "the step never showed its buttons";
    }
    /// The first shown button of that kind at the current step.
    engine::Ref<game::DecisionButton> ButtonOf(DecisionResultType type) {
        for (const auto& button : Level()->decisionButtons) {
            if (button->GetSceneObject()->ActiveSelf() && button->ResultType() == type) return button;
        }
        ADD_FAILURE() << "no shown button of that kind";
        return {};
    }
    void Pick(DecisionResultType type) {
        UntilButtonsReady();
        ButtonOf(type)->Button()->Clicked().Raise();
    }
    /// Plays decision level 1 (two steps) with right picks up to its win panel.
    void WinLevelOne() {
        Pick(DecisionResultType::True);
        Pick(DecisionResultType::True);
        ASSERT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelWinPanel()); },
                                      10.f));
    }
    std::string StoredSave() { return engine::StoredPreferences::GetString(kSaveKey); }
    std::vector<int> Reveals() {
        std::vector<int> reveals;
        for (const auto& reveal : Manager().RevealData()) reveals.push_back(reveal.popupLevelIndex);
        return reveals;
    }
};

struct SaveRow {
    const char* name;
    const char* stored;
    const char* written;
    std::vector<int> reveals;
};

void PrintTo(const SaveRow& row, std::ostream* os) {
    *os << row.name;
}

class DecisionLevelsSaveTest : public DecisionLevelsTest,
                               public ::testing::WithParamInterface<SaveRow> {};

TEST_P(DecisionLevelsSaveTest, StartNormalisesTheSaveAndBuildsTheRevealListFromKeyZero) {
    Start(GetParam().stored);
    EXPECT_EQ(StoredSave(), GetParam().written);
    EXPECT_EQ(Reveals(), GetParam().reveals);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DecisionLevelsSaveTest,
    ::testing::Values(
        SaveRow{"FirstRun", "", R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":0})", {}},
        SaveRow{"TwoFinished", R"({"levelSaveDataAsIndex":{"0":2},"skinSaveIndex":3})",
                R"({"levelSaveDataAsIndex":{"0":2},"skinSaveIndex":3})", {10, 25}},
        SaveRow{"BeyondTheList", R"({"levelSaveDataAsIndex":{"0":7},"skinSaveIndex":0})",
                R"({"levelSaveDataAsIndex":{"0":7},"skinSaveIndex":0})", {10, 25}},
        SaveRow{"EmptyMap", R"({"levelSaveDataAsIndex":{},"skinSaveIndex":1})",
                R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":1})", {}},
        SaveRow{"NotJson", "{broken", R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":0})", {}},
        SaveRow{"WrongShape", R"({"levelSaveDataAsIndex":[1],"skinSaveIndex":"a"})",
                R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":0})", {}}),
    [](const ::testing::TestParamInfo<SaveRow>& info) { return std::string(info.param.name); });

TEST_F(DecisionLevelsTest, OfferOpensOnceAtItsLevelAndItsButtonCreatesTheSavedLevel) {
    Start();
    Manager().TryCreateOfferPanel(0.9f, 10);
    RunFor(0.85f);
    EXPECT_FALSE(OfferOpen());
    RunFor(0.1f);
    ASSERT_TRUE(OfferOpen());
    Root().popupManager->Get(game::PopupType::DecisionLevelsOffer)
        .As<game::DecisionLevelsOfferPopup>()
        ->ClickExit();
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->DecisionLevelsData().id, "DecisionLevel_1");
    EXPECT_EQ(Reveals(), std::vector<int>{10});
    EXPECT_EQ(Log().Count("name AnimalLevelPopupClick dict CurrentAnimalLevelIndex 0"), 1);

    RunFor(1.f);
    Manager().TryCreateOfferPanel(0.9f, 10);
    Manager().TryCreateOfferPanel(0.9f, 11);
    RunFor(1.f);
    EXPECT_FALSE(OfferOpen()) << "revealed, and no offer at level 11";
}

TEST_F(DecisionLevelsTest, OfferStaysShutWhenNoDecisionLevelIsLeft) {
    Start(R"({"levelSaveDataAsIndex":{"0":2},"skinSaveIndex":0})");
    Manager().DecisionLevelsContainerData()->displayLevelDataString =
        R"([{"containerToPlay":0,"displayIndex":10},{"containerToPlay":0,"displayIndex":25},)"
        R"({"containerToPlay":0,"displayIndex":40}])";
    Manager().TryCreateOfferPanel(0.f, 40);
    RunFor(0.5f);
    EXPECT_FALSE(OfferOpen());
}

TEST_F(DecisionLevelsTest, MalformedDisplayTextFallsBackToTheShippedList) {
    Start();
    Manager().DecisionLevelsContainerData()->displayLevelDataString = "[{\"displayIndex\":";
    const auto list = Manager().DecisionLevelsContainerData()->DisplayLevelDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].displayIndex, 10);
    EXPECT_EQ(Log().Count("the display list is not valid JSON"), 1);
}

TEST_F(DecisionLevelsTest, OfferPathWinAdvancesTheSaveAndTheTransitionRestoresTheNormalLevel) {
    Start();
    Manager().CreateDecisionLevel(false, 5);
    EXPECT_EQ(Level()->DecisionLevelsData().id, "DecisionLevel_1") << "the saved index wins";
    WinLevelOne();
    EXPECT_EQ(Manager().GetLevelIndexToPlay(), 1);
    EXPECT_EQ(StoredSave(), R"({"levelSaveDataAsIndex":{"0":1},"skinSaveIndex":0})");

    Controller().CurrentDecisionLevelWinPanel()->Next();
    EXPECT_EQ(Log().Count("name AnimalLevelComplete dict CurrentAnimalLevelIndex 1"), 1);
    ASSERT_TRUE(Controller().CurrentTransitionPanel());
    RunFor(0.75f);
    EXPECT_TRUE(Manager().HasAnyDecisionLevelActive()) << "the teardown waits 0.8 s";
    RunFor(0.1f);
    EXPECT_FALSE(Manager().HasAnyDecisionLevelActive());
    EXPECT_FALSE(Controller().CurrentDecisionLevelWinPanel());
}

TEST_F(DecisionLevelsTest, HubEnteredLevelsNeverChangeTheSaveAndReturnToTheHub) {
    Start(R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":2})");
    Manager().CreateDecisionLevel(true, 0);
    WinLevelOne();
    Controller().CurrentDecisionLevelWinPanel()->Next();
    EXPECT_FALSE(Controller().CurrentTransitionPanel()) << "no transition for the hub path";
    EXPECT_FALSE(Manager().HasAnyDecisionLevelActive());
    EXPECT_EQ(StoredSave(), R"({"levelSaveDataAsIndex":{"0":0},"skinSaveIndex":2})");
    EXPECT_TRUE(Manager().RevealData().empty());
}

TEST_F(DecisionLevelsTest, WrongPickAtTheFirstStepIsGameOverAndRestartsTheSameLevel) {
    Start();
    Manager().CreateDecisionLevel(true, 1);
    UntilButtonsReady();
    // Level 2 opens on a skin step: confirm it, then fail the next step's first pick.
    Pick(DecisionResultType::True);
    ASSERT_TRUE(Engine().RunUntil([&] { return Level()->skinCompleteButtonHandler->IsShown(); }, 5.f));
    Manager().RestartLevel();
    const auto restarted = Level();
    Pick(DecisionResultType::True);
    ASSERT_TRUE(Engine().RunUntil([&] { return Level()->skinCompleteButtonHandler->IsShown(); }, 5.f));
    Level()->skinCompleteButtonHandler->OnCompleteButtonClicked();
    Pick(DecisionResultType::False);
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelFailPanel()); }, 5.f))
        << "a wrong pick past step 0 opens the fail panel";
    EXPECT_FALSE(Controller().CurrentDecisionLevelsGameOverPanel());

    Manager().RestartLevel();
    EXPECT_NE(Level(), restarted);
    EXPECT_EQ(Level()->CurrentStepIndex(), 0);
    // Level 1's first step fails into the game-over panel.
    Manager().CreateDecisionLevel(true, 0);
    const auto failed = Level();
    Pick(DecisionResultType::False);
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelsGameOverPanel()); }, 5.f));
    EXPECT_FALSE(Controller().CurrentDecisionLevelFailPanel());
    const float restartAfter = 0.75f + Controller().CurrentDecisionLevelsGameOverPanel()->delayToAutoDispose + 0.75f;
    RunFor(restartAfter - 0.1f);
    EXPECT_EQ(Level(), failed);
    RunFor(0.2f);
    EXPECT_NE(Level(), failed) << "restarted without input";
    EXPECT_EQ(Manager().CurrentLevelListIndex(), 0);
    EXPECT_EQ(Level()->CurrentStepIndex(), 0);
}

TEST_F(DecisionLevelsTest, FailPanelHidesRestartForThreeSecondsAndContinueOnlyAfterAVideo) {
    Start();
    Manager().CreateDecisionLevel(false, 0);
    Pick(DecisionResultType::True);
    Pick(DecisionResultType::False);
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelFailPanel()); }, 5.f));
    const auto panel = Controller().CurrentDecisionLevelFailPanel();
    EXPECT_FALSE(panel->restartButton->GetSceneObject()->ActiveSelf());
    RunFor(2.9f);
    EXPECT_FALSE(panel->restartButton->GetSceneObject()->ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(panel->restartButton->GetSceneObject()->ActiveSelf());
    // The ad module is not ready in the bare scene: the continue only vibrates.
    panel->Continue();
    EXPECT_TRUE(Controller().CurrentDecisionLevelFailPanel());
    EXPECT_EQ(Manager().GetLevelIndexToPlay(), 0) << "a failure never changes the save";

    RunFor(static_cast<float>(panel->timerStartValue));
    EXPECT_FALSE(panel->IsContinueAvailable()) << "the countdown ended";
    Manager().ContinueLevel();
    EXPECT_FALSE(Controller().CurrentDecisionLevelFailPanel());
    EXPECT_EQ(Level()->CurrentStepIndex(), 1) << "the same step again";
    Pick(DecisionResultType::True);
    EXPECT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelWinPanel()); }, 10.f));
}

TEST_F(DecisionLevelsTest, SkinNamesAndSavesFollowTheButtonNumber) {
    Start();
    Manager().CreateDecisionLevel(false, 1);
    struct Row {
        int button;
        const char* skin;
        int saved;
    };
    for (const Row row : {Row{-1, "Skin00", 0}, Row{1, "Skin02", 2}, Row{0, "Skin01", 1}}) {
        SCOPED_TRACE(row.skin);
        Level()->TrySetSkin(row.button);
        EXPECT_EQ(Level()->skeleton->Skin().name, row.skin);
        EXPECT_EQ(Manager().SavedSkinDataIndex(), row.saved);
    }
    Log().Clear();
    Level()->TrySetSkin(9);
    EXPECT_EQ(Manager().SavedSkinDataIndex(), 10) << "Skin010";
    EXPECT_GE(Log().Count("Skin010"), 1) << "the level ships no tenth skin";
}

TEST_F(DecisionLevelsTest, TheHandShowsAfterTheCountdownAndAPickHidesIt) {
    Start();
    Manager().CreateDecisionLevel(false, 0);
    const auto hand = Level()->GetSceneObject()->GetComponentInChildren<game::DecisionsLevelTutorialHandler>();
    ASSERT_TRUE(hand);
    UntilButtonsReady();
    RunFor(hand->countDownDuration - 0.1f);
    EXPECT_FALSE(hand->IsHandShown());
    RunFor(0.2f);
    EXPECT_TRUE(hand->IsHandShown());
    ButtonOf(DecisionResultType::True)->Button()->Clicked().Raise();
    EXPECT_FALSE(hand->IsHandShown());
}

TEST_F(DecisionLevelsTest, TheHandWaitsForTheCountdownRemoteConfigurationSets) {
    const auto data = std::make_shared<game::DecisionLevelsContainerData>();
    const auto bound =
        services::RemoteBoundAsset::Of(data, &game::DecisionLevelsContainerData::DescribeRemoteSettings);
    const services::RemoteSettingField* countdown = nullptr;
    for (const auto& field : *bound.fields) {
        if (field.attribute.Name == "animalLevelTutorialCountDownDuration") countdown = &field;
    }
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->attribute.ParserType, services::RemoteSettingAttribute::Parser::None);
    countdown->store(data.get(), services::RemoteValue(2.f));
    struct RestoreDefault {
        ~RestoreDefault() { game::DecisionsLevelTutorialHandler::RemoteCountDownDuration = 5.f; }
    } restore;

    Start();
    Manager().CreateDecisionLevel(false, 0);
    const auto hand = Level()->GetSceneObject()->GetComponentInChildren<game::DecisionsLevelTutorialHandler>();
    ASSERT_TRUE(hand);
    UntilButtonsReady();
    RunFor(1.9f);
    EXPECT_FALSE(hand->IsHandShown());
    RunFor(0.2f);
    EXPECT_TRUE(hand->IsHandShown());
}

TEST_F(DecisionLevelsTest, RewardedPickWithoutAVideoStaysOpen) {
    Start();
    Manager().CreateDecisionLevel(false, 0);
    UntilButtonsReady();
    const auto rewarded = ButtonOf(DecisionResultType::Rewarded);
    rewarded->Button()->Clicked().Raise();
    RunFor(1.f);
    EXPECT_FALSE(rewarded->IsClicked());
    EXPECT_TRUE(Level()->AreButtonsReady());
}

/// Decision levels with a rewarded video ready: every video shown is watched.
class DecisionWithAVideo : public testing_support::WithRewardedVideo<DecisionLevelsTest> {
protected:
    /// A decision level at its second step, its buttons ready.
    void AtTheSecondStep() {
        Start();
        ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
        Manager().CreateDecisionLevel(false, 0);
        Pick(DecisionResultType::True);
        UntilButtonsReady();
        ASSERT_EQ(Level()->CurrentStepIndex(), 1);
    }
};

TEST_F(DecisionWithAVideo, ARewardedPickTakesTheStepOnceTheVideoIsWatched) {
    Start();
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    Manager().CreateDecisionLevel(false, 0);
    UntilButtonsReady();
    const auto rewarded = ButtonOf(DecisionResultType::Rewarded);
    rewarded->Button()->Clicked().Raise();
    EXPECT_TRUE(rewarded->IsClicked());
    EXPECT_TRUE(Engine().RunUntil([&] { return Level() && Level()->CurrentStepIndex() == 1; }, 10.f))
        << "the pick counts as the step's";
}

TEST_F(DecisionWithAVideo, TheFailPanelsContinueGivesTheSameStepAgain) {
    ASSERT_NO_FATAL_FAILURE(AtTheSecondStep());
    Pick(DecisionResultType::False);
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelFailPanel()); }, 5.f));
    int secondChances = 0;
    engine::ScopedSubscription counting(Manager().OnGiveSecondChance, [&] { ++secondChances; });
    Controller().CurrentDecisionLevelFailPanel()->Continue();
    EXPECT_EQ(secondChances, 1);
    EXPECT_FALSE(Controller().CurrentDecisionLevelFailPanel());
    EXPECT_EQ(Level()->CurrentStepIndex(), 1);
    Pick(DecisionResultType::True);
    EXPECT_TRUE(Engine().RunUntil([&] { return bool(Controller().CurrentDecisionLevelWinPanel()); }, 10.f));
}

} // namespace

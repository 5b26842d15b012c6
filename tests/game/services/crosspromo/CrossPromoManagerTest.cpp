/*
 * Runs the cross-promotion card in the shipped game scene, with the rules text, the close time and
 * the automatic next level replaced before the scene starts. A test moves to a level index and
 * then either calls PopulateView itself or, with the automatic next level on, raises the level
 * transition event and lets the manager show the card. Time is then run on, because the card
 * scales in after a delay. What counts as shown is decided in one place, CardShown, from the
 * background, the canvas group and the card's scale.
 */
#include "game/services/crosspromo/CrossPromoManager.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/core/TWUtility.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/levels/LevelManager.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CrossPromoManager;

/// The shipped game scene with the cross-promotion rules and the automatic next level set
/// before it starts, its first level open.
class CrossPromoManagerTest : public testing_support::GameSceneTest {
public:
    // displayIndex counts levels from 1, so 5 matches level index 4. Card type 1 is the mini card
    // and 0 the half-page one. These are public because the parameter list of the auto-close suite
    // names them from outside the class.
    static constexpr const char* kMiniAfterLevel5 =
        R"([{"displayIndex": 5, "isVideo": false, "volumeAmount": 0, "cardType": 1}])";
    static constexpr const char* kHalfPageAfterLevel5 =
        R"([{"displayIndex": 5, "isVideo": true, "volumeAmount": 0.4, "cardType": 0}])";

protected:
    /// `closeSeconds` is the auto-close time of both card types.
    void Start(const std::string& rules, bool autoNextLevel, float closeSeconds = 0.f) {
        // The scene works from the same loaded settings, so they have to be changed before
        // StartGameScene.
        const auto settings = framework::TWUtility::LoadConfig<game::CrossPromoSettings>();
        ASSERT_TRUE(settings) << "the settings asset is not shipped";
        settings->crossPromoDataList = rules;
        settings->halfPageCrossPromoCloseDuration = closeSeconds;
        settings->miniCrossPromoCloseDuration = closeSeconds;
        game::FernvaleConfig::Load()->autoNextLevel = autoNextLevel;
        StartGameScene();
        RunFor(2.f); // the first level opens
    }

    CrossPromoManager& Manager() { return *Root().crossPromoManager; }
    game::CrossPromoHandler& Handler() { return *Manager().crossPromoHandler; }
    engine::Ref<engine::Transform> Card() { return Manager().crossPromoCard->GetTransform(); }
    // All of these must hold together. The scale is part of it because a card waiting for its
    // scale-in is already placed but still has scale 0.
    bool CardShown() {
        return Manager().crossPromoBg->Enabled() && Handler().canvasGroup->Alpha() == 1.f &&
               Handler().canvasGroup->BlocksRaycasts() && Card()->LocalScale().x > 0.f;
    }
    void AtLevelIndex(int index) { Root().LevelManager->SetCurrentLevelIndex(index); }
    // Raises the click event directly, without a pointer or a raycast.
    void TapBackground() { Manager().crossPromoClickableBackground->Clicked().Raise(); }
};

TEST_F(CrossPromoManagerTest, StartsHiddenWithThePinnedPromotion) {
    Start(kMiniAfterLevel5, false);
    EXPECT_EQ(Manager().crossPromoCard->PromoMap(), "Quimbly2");
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(Handler().canvasGroup->Interactable());
    EXPECT_EQ(Log().Count("is null"), 0) << "the scene misses a reference";
}

TEST_F(CrossPromoManagerTest, ARuleShowsOnlyAfterItsLevel) {
    Start(kMiniAfterLevel5, false);
    // The rule names level 5, so only index 4 matches; 3 and 5 are its neighbours on both sides.
    for (const int index : {3, 4, 5}) {
        SCOPED_TRACE(index);
        // Hides the card of the round before; otherwise the one shown at index 4 would still be up
        // at index 5.
        Manager().ActivateCrossPromoCard(false);
        AtLevelIndex(index);
        Manager().PopulateView();
        RunFor(1.f);
        EXPECT_EQ(CardShown(), index == 4);
    }
}

TEST_F(CrossPromoManagerTest, AMiniCardSitsAtHalfScaleInItsFrameAfterTheScaleIn) {
    Start(kMiniAfterLevel5, false);
    AtLevelIndex(4);
    Manager().PopulateView();
    // The card moves into its frame during the call, before any time has passed; only the scaling
    // is delayed.
    EXPECT_EQ(Card()->Parent(), Handler().GetCardReference(1)->GetTransform());
    RunFor(CrossPromoManager::kScaleInDelay * 0.5f);
    EXPECT_FLOAT_EQ(Card()->LocalScale().x, 0.f) << "the scale-in waits its delay";
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Card()->LocalScale().x, CrossPromoManager::kMiniCardScale);
    EXPECT_FALSE(Handler().CloseButton()->GetSceneObject()->ActiveSelf());
}

TEST_F(CrossPromoManagerTest, AHalfPageVideoCardTakesTheRulesVideoAndVolume) {
    Start(kHalfPageAfterLevel5, false);
    AtLevelIndex(4);
    Manager().PopulateView();
    RunFor(1.f);
    EXPECT_EQ(Card()->Parent(), Handler().GetCardReference(0)->GetTransform());
    EXPECT_FLOAT_EQ(Card()->LocalScale().x, 1.f);
    EXPECT_TRUE(Manager().crossPromoCard->PlayVideo());
    EXPECT_FLOAT_EQ(Handler().VideoPlayer()->DirectAudioVolume(0), 0.4f);
}

TEST_F(CrossPromoManagerTest, NoCardShowsInSpecialMode) {
    Start(kMiniAfterLevel5, false);
    AtLevelIndex(4);
    // Index 4 matches the rule, so the mode alone keeps the card away.
    Root().LevelManager->currentLevelMode = game::LevelMode::Special;
    Manager().PopulateView();
    RunFor(1.f);
    EXPECT_FALSE(CardShown());
}

TEST_F(CrossPromoManagerTest, MalformedRulesShowNothing) {
    Start("{not json", false);
    AtLevelIndex(4);
    Manager().PopulateView();
    RunFor(1.f);
    EXPECT_FALSE(CardShown());
}

TEST_F(CrossPromoManagerTest, OneBackgroundTapClosesTheCardAfterAnyNumberOfShowings) {
    Start(kMiniAfterLevel5, false);
    AtLevelIndex(4);
    Manager().PopulateView();
    // Shown twice on purpose: if each showing added its own click handler, the count below would
    // be 2.
    Manager().PopulateView();
    RunFor(1.f);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Manager().crossPromoClickableBackground->Clicked().Count(), 1u);
    TapBackground();
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(Root().GameplayCanvas()->Enabled());
}

struct AutoCloseRow {
    const char* name;
    const char* rules;
    /// Only the half-page card offers its close button.
    bool closeButtonShown;
};

// Runs the same closing sequence for both card types, which differ here in their rule and in
// whether the close button appears.
class CrossPromoAutoCloseTest : public CrossPromoManagerTest,
                                public ::testing::WithParamInterface<AutoCloseRow> {};

TEST_P(CrossPromoAutoCloseTest, WithAutomaticNextLevelTheCardClosesByItselfAndShowsOnce) {
    Start(GetParam().rules, true, 3.f);
    AtLevelIndex(4);
    // PopulateView is not called here: with the automatic next level on, the end of the transition
    // shows the card.
    Hub().OnLevelTransitionCompleted.Raise();
    RunFor(1.f);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Handler().CloseButton()->GetSceneObject()->ActiveSelf(), GetParam().closeButtonShown);
    EXPECT_FALSE(Root().GameplayCanvas()->Enabled()) << "the level waits behind the card";
    // This makes 2.5 s since the transition, still short of the 3 s close time; the next second
    // brings it to 3.5 s, past it.
    RunFor(1.5f);
    EXPECT_TRUE(CardShown()) << "closes 3 s after showing, not before";
    RunFor(1.f);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(Handler().CloseButton()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Root().GameplayCanvas()->Enabled());
    ASSERT_EQ(Manager().ShownList().size(), 1u);
    // The list keeps the level number from the rule, 5, and not the index 4.
    EXPECT_EQ(Manager().ShownList()[0].levelIndex, 5);

    Hub().OnLevelTransitionCompleted.Raise();
    RunFor(1.f);
    EXPECT_FALSE(CardShown()) << "a rule shows once per run";
}

INSTANTIATE_TEST_SUITE_P(
    CardTypes, CrossPromoAutoCloseTest,
    ::testing::Values(AutoCloseRow{"HalfPage", CrossPromoManagerTest::kHalfPageAfterLevel5, true},
                      AutoCloseRow{"Mini", CrossPromoManagerTest::kMiniAfterLevel5, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CrossPromoManagerTest, WithAutomaticNextLevelTheCloseButtonClosesTheCard) {
    // The close time stays at its default of 0, and the card is still up a second later, so the
    // button is what closes it.
    Start(kHalfPageAfterLevel5, true);
    AtLevelIndex(4);
    Hub().OnLevelTransitionCompleted.Raise();
    RunFor(1.f);
    ASSERT_TRUE(CardShown());
    Handler().CloseButton()->Clicked().Raise();
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(Root().GameplayCanvas()->Enabled());
}

TEST_F(CrossPromoManagerTest, WithoutAutomaticNextLevelTransitionsShowNothingByThemselves) {
    Start(kMiniAfterLevel5, false);
    AtLevelIndex(4);
    // The same event that shows the card in the automatic mode must do nothing here, although the
    // level matches the rule.
    Hub().OnLevelTransitionCompleted.Raise();
    RunFor(1.f);
    EXPECT_FALSE(CardShown());
}

TEST_F(CrossPromoManagerTest, TheHandlerRetranslatesItsTextsWhenTheLanguageChanges) {
    Start(kMiniAfterLevel5, false);
    // Both texts are blanked first, so their content afterwards can only come from the language
    // event.
    Handler().cpGameTitleLegacyText->SetText("");
    Handler().buttonLegacyText->SetText("");
    Root().OnLanguageChanged.Raise();
    const auto translated = [](const char* key) {
        return game::LocalizationManagerFV::Translate(key).value_or("");
    };
    EXPECT_EQ(Handler().cpGameTitleLegacyText->GetText(),
              "Quimbly 2 : " + translated("CP_GAME_TITLE"));
    EXPECT_EQ(Handler().buttonLegacyText->GetText(), translated("LETS_PLAY"));
    EXPECT_EQ(Handler().cpAdsLegacyText->GetText(), translated("CP_ADS"));
}

TEST_F(CrossPromoManagerTest, TheHeartbeatPunchesTheHolderAndStopsAtItsScale) {
    Start(kMiniAfterLevel5, false);
    const auto holder = Handler().GetTransform();
    const float rest = holder->LocalScale().x;
    float largest = rest;
    // The punch rises and falls between frames, so the largest scale over 240 frames is kept
    // instead of one sample.
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        largest = std::max(largest, holder->LocalScale().x);
    }
    EXPECT_GT(largest, rest + 0.05f);
    // Switching the handler off may catch the punch at any point; the scale must be back at rest
    // at once, with no further frame.
    Handler().GetSceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(holder->LocalScale().x, rest);
}

} // namespace

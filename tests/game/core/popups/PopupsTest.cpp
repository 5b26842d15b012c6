#include "engine/application/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/services/shop/IAPItemController.h"
#include "game/core/popups/IAPProcessingPopup.h"
#include "game/core/popups/InternetConnectionPopup.h"
#include "game/core/popups/LanguagePopup.h"
#include "game/core/popups/PopupBase.h"
#include "game/core/popups/PopupManager.h"
#include "game/services/rating/RateStars.h"
#include "game/core/popups/RateUsPopup.h"
#include "game/core/popups/SettingsPopup.h"
#include "game/core/popups/ShopPopup.h"
#include "game/core/popups/TermsOfUsePopup.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "sdk/playreview/PlayReview.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using game::PopupType;

/// The game scene started, with a stand-in level whose mechanics container the popups switch.
class Popups : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        auto levelObject = engine::SceneObject::Create("TestLevel");
        mechanics = engine::SceneObject::Create("Mechanics", levelObject->GetTransform());
        level = levelObject->AddComponent<game::LevelBase>();
        level->mechanics = mechanics;
        Root().LevelManager->CurrentLevel = level;
    }
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameSceneTest::TearDown();
    }

    game::PopupManager& Manager() { return *Root().popupManager; }
    template <class T = game::PopupBase> engine::Ref<T> Open(PopupType type) {
        Hub().ShowPopup(type);
        return Manager().IsOpen(type) ? Manager().Get(type).As<T>() : engine::Ref<T>();
    }
    /// Long enough for any card to finish growing or shrinking.
    void Settle() { RunFor(0.5f); }
    /// The cards under the popup canvas, closing ones included.
    int CardCount() { return Manager().PopupCanvas()->GetTransform()->ChildCount(); }
    static void Press(const engine::Ref<engine::Button>& button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    /// Exceptions, and error lines of the popup code.
    int Failures() {
        int count = Log().Count(engine::LogSeverity::Exception);
        for (const auto& entry : Log().Entries(engine::LogSeverity::Error)) {
            if (entry.message.find("Popup") != std::string::npos) ++count;
        }
        return count;
    }

    engine::Ref<engine::SceneObject> mechanics;
    engine::Ref<game::LevelBase> level;
};

TEST_F(Popups, EachTemplatedTypeOpensItsOwnPopupGrowsAndClosesThroughTheHub) {
    struct Row {
        PopupType type;
        const char* popup;
    };
    const std::vector<Row> rows = {{PopupType::Default, "DefaultTestPopup"},
                                   {PopupType::Settings, "SettingsPopup"},
                                   {PopupType::PrivacyPolicy, "PrivacyPolicyPopup"},
                                   {PopupType::TermsOfUse, "TermsOfUsePopup"},
                                   {PopupType::Language, "LanguagePopup"},
                                   {PopupType::Shop, "ShopPopup"},
                                   {PopupType::IAPProcessing, "IAPProcessingPopup"},
                                   {PopupType::RateUs, "RateUsPopup"},
                                   {PopupType::InternetConnection, "InternetConnectionPopup"}};
    int failuresBefore = Failures();
    ASSERT_TRUE(Manager().PopupCanvas());
    EXPECT_EQ(Manager().PopupCanvas()->PlaneDistance(), 100.f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.popup);
        auto popup = Open(row.type);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->TypeName(), row.popup);
        EXPECT_EQ(popup->appearDuration, 0.15f);
        EXPECT_EQ(popup->GetTransform()->Parent(), Manager().PopupCanvas()->GetTransform());
        EXPECT_EQ(popup->content->GetTransform()->LocalScale().x, 0.f) << "grows from nothing";
        EXPECT_FALSE(mechanics->ActiveSelf());
        Settle();
        EXPECT_FLOAT_EQ(popup->content->GetTransform()->LocalScale().x, 1.f);
        Hub().HidePopup(row.type);
        EXPECT_FALSE(Manager().IsOpen(row.type)) << "forgotten before it shrinks";
        EXPECT_TRUE(mechanics->ActiveSelf());
        Settle();
        EXPECT_FALSE(popup) << "destroyed once shrunk";
    }
    EXPECT_EQ(Failures(), failuresBefore);
}

TEST_F(Popups, ATypeWithoutTemplateIsAnErrorAndShowsNothing) {
    // A value the configuration does not list.
    const auto unlisted = static_cast<PopupType>(99);
    Hub().ShowPopup(unlisted);
    EXPECT_FALSE(Manager().IsOpen(unlisted));
    EXPECT_EQ(CardCount(), 0);
    EXPECT_TRUE(mechanics->ActiveSelf());
    EXPECT_TRUE(0 < Log().Count("no template for popup type 99"));
}

TEST_F(Popups, AskingForAPopupThatIsNotOpenLogsAndAnswersNone) {
    EXPECT_FALSE(Manager().Get(PopupType::Shop));
    EXPECT_TRUE(0 < Log().Count("no open popup of type 5"));
    Hub().HidePopup(PopupType::Shop);
    EXPECT_EQ(CardCount(), 0);
}

TEST_F(Popups, OpeningAnOpenTypeAgainDoesNothing) {
    auto first = Open(PopupType::Settings);
    Settle();
    Hub().ShowPopup(PopupType::Settings);
    EXPECT_EQ(CardCount(), 1);
    EXPECT_EQ(Manager().Get(PopupType::Settings), first);
    EXPECT_FLOAT_EQ(first->content->GetTransform()->LocalScale().x, 1.f) << "not re-animated";
}

TEST_F(Popups, ClosingOnePopupSwitchesTheMechanicsOnWhileAnotherIsStillOpen) {
    auto settings = Open<game::SettingsPopup>(PopupType::Settings);
    Press(settings->privacyPolicyButton);
    ASSERT_TRUE(Manager().IsOpen(PopupType::PrivacyPolicy));
    EXPECT_FALSE(mechanics->ActiveSelf());
    Hub().HidePopup(PopupType::PrivacyPolicy);
    EXPECT_TRUE(Manager().IsOpen(PopupType::Settings));
    EXPECT_TRUE(mechanics->ActiveSelf()) << "popups keep no count";
}

TEST_F(Popups, WithoutALevelOpeningAndClosingChangesNothingInTheLevel) {
    Root().LevelManager->CurrentLevel = {};
    Open(PopupType::Settings);
    EXPECT_TRUE(mechanics->ActiveSelf());
    Root().LevelManager->CurrentLevel = level;
    level->mechanics = {};
    Hub().HidePopup(PopupType::Settings);
    Open(PopupType::Shop);
    EXPECT_TRUE(mechanics->ActiveSelf());
}

TEST_F(Popups, ReopeningATypeDuringItsCloseAnimationMakesASecondCard) {
    auto first = Open(PopupType::Language);
    Settle();
    Hub().HidePopup(PopupType::Language);
    RunFor(0.05f);
    auto second = Open(PopupType::Language);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(CardCount(), 2);
    Settle();
    EXPECT_FALSE(first) << "the old card finished shrinking";
    EXPECT_TRUE(second);
    EXPECT_EQ(Manager().Get(PopupType::Language), second);
}

TEST_F(Popups, ExitButtonsAndTheSettingsButtonsOpenAndCloseTheirTypes) {
    auto settings = Open<game::SettingsPopup>(PopupType::Settings);
    EXPECT_FALSE(settings->cmpButton->GetSceneObject()->ActiveSelf())
        << "consent is not required here";
    Press(settings->termsOfUseButton);
    auto terms = Manager().Get(PopupType::TermsOfUse).As<game::TermsOfUsePopup>();
    ASSERT_TRUE(terms);
    Press(terms->crossButton);
    EXPECT_FALSE(Manager().IsOpen(PopupType::TermsOfUse));
    Press(settings->exitButton);
    EXPECT_FALSE(Manager().IsOpen(PopupType::Settings));
}

TEST_F(Popups, ShopEnablesItsScrollViewOnceTheLayoutIsRebuiltAndHidesTheSubscription) {
    auto shop = Open<game::ShopPopup>(PopupType::Shop);
    EXPECT_FALSE(shop->scrollRect->Enabled());
    EXPECT_FALSE(shop->subsItem->GetSceneObject()->ActiveSelf()) << "subscription is off";
    Frame();
    Frame();
    EXPECT_TRUE(shop->scrollRect->Enabled());
    EXPECT_FALSE(shop->_layoutRoutine.IsRunning());
}

class RateUs : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        popup = Open<game::RateUsPopup>(PopupType::RateUs);
        ASSERT_TRUE(popup);
    }
    std::vector<bool> Filled() {
        std::vector<bool> filled;
        for (const auto& star : popup->rateStars)
            filled.push_back(star->holder->GetSprite() == star->filledSprite);
        return filled;
    }
    engine::Ref<game::RateUsPopup> popup;
};

TEST_F(RateUs, BelowFourStarsOkThanksAndClosesAtOnce) {
    for (int stars : {0, 3}) {
        SCOPED_TRACE(stars);
        if (!popup) popup = Open<game::RateUsPopup>(PopupType::RateUs);
        if (stars == 3) Press(popup->starButton3);
        Press(popup->okButton);
        EXPECT_FALSE(Manager().IsOpen(PopupType::RateUs));
        EXPECT_TRUE(Ui().MessagePanel->IsShown());
        EXPECT_EQ(Ui().MessagePanel->MessageText->GetText(),
                  game::LocalizationManagerFV::Translate("THANK_YOU").value_or("?"));
        Ui().HideMessage();
        Settle();
    }
}

TEST_F(RateUs, FromFourStarsOkWaitsForTheRatingFlowToBeDismissed) {
    sdk::PlayReview::Simulate({.launchCompletes = false});
    Press(popup->starButton4);
    Press(popup->okButton);
    RunFor(1.f);
    EXPECT_TRUE(Manager().IsOpen(PopupType::RateUs)) << "the review flow is still open";
    EXPECT_FALSE(Ui().MessagePanel->IsShown());
    sdk::PlayReview::Simulate({});
    RunFor(0.1f);
    EXPECT_FALSE(Manager().IsOpen(PopupType::RateUs)) << "a dismissed flow closes the popup";
}

TEST_F(RateUs, ChoosingFiveStarsThenTwoFillsExactlyTwo) {
    Press(popup->starButton5);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, true, true, true));
    Press(popup->starButton2);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, false, false, false));
    EXPECT_EQ(popup->SelectedStar(), 2);
}

TEST_F(Popups, LanguageChoiceStoresItRaisesBothNotificationsAndMovesTheOutline) {
    auto popup = Open<game::LanguagePopup>(PopupType::Language);
    int packageChanges = 0;
    int rootChanges = 0;
    Root().LocalizationManagerFV->OnChangeLanguage.Subscribe([&] { ++packageChanges; });
    Root().OnLanguageChanged.Subscribe([&] { ++rootChanges; });
    auto buttonNamed = [&](const std::string& name) {
        for (const auto& button : popup->languageButtons) {
            if (button->GetSceneObject()->Name() == name) return button;
        }
        return engine::Ref<game::CustomButton>();
    };
    auto outlined = [&] {
        std::vector<std::string> names;
        for (const auto& button : popup->languageButtons) {
            if (button->Image()->GetColor().a == 1.f &&
                button->Image()->GetSprite() == popup->languageSelectSprite)
                names.push_back(button->GetSceneObject()->Name());
        }
        return names;
    };
    EXPECT_THAT(outlined(), testing::ElementsAre("ENGLISH"));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Press(buttonNamed("FRENCH"));
        EXPECT_EQ(engine::StoredPreferences::GetString("CURRENT_LANGUAGE"), "FRENCH");
        EXPECT_EQ(game::LocalizationManagerFV::CurrentLanguage(), "FRENCH");
        EXPECT_EQ(packageChanges, round);
        EXPECT_EQ(rootChanges, round) << "the same language again still notifies";
        EXPECT_THAT(outlined(), testing::ElementsAre("FRENCH"));
    }
}

TEST_F(Popups, TheNoInternetPopupStaysWhileOffline) {
    auto popup = Open<game::InternetConnectionPopup>(PopupType::InternetConnection);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Press(popup->okBtn);
    Settle();
    EXPECT_TRUE(Manager().IsOpen(PopupType::InternetConnection));
    EXPECT_TRUE(popup);
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Press(popup->okBtn);
    EXPECT_FALSE(Manager().IsOpen(PopupType::InternetConnection));
    EXPECT_EQ(popup->Desc->Key, "NO_INTERNET");
}

TEST_F(Popups, TheSpinnerIsKilledByItsIdWhenThePopupGoes) {
    auto popup = Open<game::IAPProcessingPopup>(PopupType::IAPProcessing);
    RunFor(0.25f);
    EXPECT_NE(popup->loadingIcon->GetTransform()->LocalEulerAngles().z, 0.f) << "it spins";
    EXPECT_TRUE(engine::TweenRunner::Current().IsTweeningId(engine::TweenId(popup.Get())));

    // An icon outside the popup: only the kill by id stops its spin.
    auto icon = engine::SceneObject::Create("LooseIcon")->AddComponent<engine::Image>();
    auto holder = engine::SceneObject::Create("Spinner");
    holder->SetActive(false);
    auto spinner = holder->AddComponent<game::IAPProcessingPopup>();
    spinner->loadingIcon = icon;
    holder->SetActive(true);
    RunFor(0.25f);
    EXPECT_TRUE(engine::TweenRunner::Current().IsTweening(icon->GetTransform()));
    engine::Destroy(holder);
    Frame();
    EXPECT_FALSE(engine::TweenRunner::Current().IsTweening(icon->GetTransform()));
    EXPECT_EQ(icon->GetTransform()->LocalRotation(), engine::Quaternion::Identity());

    Hub().HidePopup(PopupType::IAPProcessing);
    Settle();
    EXPECT_FALSE(engine::TweenRunner::Current().IsTweeningId(engine::TweenId(popup.Get())));
}

} // namespace

#include "game/core/ui/UIManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/localization/TitlePanel.h"
#include "game/core/ui/panels/BackgroundPanel.h"
#include "game/core/ui/panels/CoinPanel.h"
#include "game/core/ui/panels/EtcPanel.h"
#include "game/core/ui/panels/GameUpdatePanel.h"
#include "game/core/ui/panels/GoToHomePagePanel.h"
#include "game/core/ui/panels/HomePageBackgroundPanel.h"
#include "game/core/ui/panels/InternetControlPanel.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "game/core/ui/panels/MoreLevelsPanel.h"
#include "game/core/ui/panels/MoviePanel.h"
#include "game/core/ui/panels/NoAdsPanel.h"
#include "game/core/ui/panels/PlayPanel.h"
#include "game/core/ui/panels/PrivacyPolicyPanel.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/mission/ChristmasEventCounterPanel.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/features/mission/InGameNoAdsPricePanel.h"
#include "game/features/mission/PreChristmasEventBar.h"
#include "game/features/mission/PreChristmasInfoPanel.h"
#include "game/features/specials/PopupPanel.h"
#include "game/features/specials/SpecialLevelChapterCompletionPanel.h"
#include "game/features/specials/SpecialLevelOfferButtonPanel.h"
#include "game/features/specials/SpecialLevelOfferPopupPanel.h"
#include "game/features/specials/SpecialLevelsChapterProgressPanel.h"
#include "game/features/specials/SpecialLevelsPanel.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizPanelButton.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/FxPanel.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/hints/TutorialPanel.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/services/crosspromo/CrossPromoBigPanel.h"
#include "game/services/language/LanguagesPanel.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/settings/SettingsPanel.h"
#include "game/services/shop/IapPanel.h"
#include "game/services/subscription/SubscriptionPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UIManager);

namespace {

void SetScale(const engine::Ref<UIPanel>& panel, engine::Vector3 scale) {
    if (panel) panel->GetTransform()->SetLocalScale(scale);
}

} // namespace

void UIManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    _uiPanels = {MoviePanel,
                 CoinPanel,
                 HintPanel,
                 noAdsPanel,
                 MechanicPanel,
                 BackgroundPanel,
                 FxPanel,
                 SettingsPanel,
                 TitlePanel,
                 MessagePanel,
                 MoreLevelsPanel,
                 EtcPanel,
                 goToHomePagePanel,
                 homePageBackgroundPanel,
                 NextLevelPanel,
                 specialLevelsPanel,
                 playPanel,
                 popupPanel,
                 specialLevelOfferPopupPanel,
                 specialLevelChapterCompletionPanel,
                 CrossPromoBigPanel,
                 IapPanel,
                 privacyPolicyPanel,
                 specialLevelOfferButtonPanel,
                 LanguagesPanel,
                 InternetControlPanel,
                 specialLevelsChapterProgressPanel,
                 TutorialPanel,
                 ChristmasEventCounterPanel,
                 InGameNoAdsPricePanel,
                 ChristmasProgressionMenuPanel,
                 PreChristmasEventBar,
                 PreChristmasInfoPanel,
                 ProgressionOfferPanel,
                 triviaQuizContentPanel,
                 TimeEventPanel};
    // Through the base type, so panels with their own show and hide get the base hide here.
    // Each panel may rely on every panel before it being initialised.
    for (const auto& panel : _uiPanels) {
        panel->GetSceneObject()->SetActive(true);
        panel->InitializePanel(gameManager);
        panel->HidePanel();
    }
    ProgressionOfferPanel->ShowPanel();
    _sortingImages = {Default_0, MOVIE_1, HUD_2};

    auto& hub = *EventManager;
    subscriptions_.emplace_back(hub.OnShowGameIn, [this] {
        HideHomePage();
        ShowGameIn();
    });
    subscriptions_.emplace_back(hub.OnShowHomePagePanel, [this] {
        HideGameIn();
        ShowHomePage();
    });
    subscriptions_.emplace_back(hub.OnShowNextLevelPanel, [this] { ShowNextLevelPanel(); });
    subscriptions_.emplace_back(hub.OnLoadLevelAsset, [this] { OnLoadLevelAsset(); });
    decisionLevels_ = GameManager::Instance->DecisionLevelsManager;
    subscriptions_.emplace_back(decisionLevels_->OnDecisionLevelCreated,
                                [this] { DeactivatePanelsForDecisionLevel(); });
    subscriptions_.emplace_back(decisionLevels_->OnDecisionLevelDestroyed,
                                [this] { ActivatePanelsForDecisionLevel(); });
    subscriptions_.emplace_back(hub.OnSpecialLevelOpened,
                                [this] { ActivatePanelsForDecisionLevel(); });
    subscriptions_.emplace_back(hub.OnSpecialLevelClosed,
                                [this] { DeactivatePanelsForDecisionLevel(); });
}

void UIManager::OnDestroy() {
    // Before the base drops the hub and the decision-level manager the subscriptions refer to.
    subscriptions_.clear();
    decisionLevels_.Reset();
    onInitCanvasClosed.Clear();
    _uiPanels.clear();
    _sortingImages.clear();
    CustomBehaviour::OnDestroy();
}

void UIManager::CloseInitCanvas() {
    if (_isInitCanvasClosed) return;
    if (_initCanvas) _initCanvas->GetSceneObject()->SetActive(false);
    _isInitCanvasClosed = true;
    onInitCanvasClosed.Raise();
}

void UIManager::ShowGameIn() {
    MoviePanel->ShowPanel();
    BackgroundPanel->ShowPanel();
    MechanicPanel->ShowPanel();
    FxPanel->ShowPanel();
    SettingsPanel->ShowPanel();
    HintPanel->ShowPanel();
    TitlePanel->ShowTitlePanel();
    EtcPanel->ShowPanel();
    goToHomePagePanel->ShowPanel();
    SettingsPanel->SetActivePrivacyAndRestorePurchaseButtons(true);
    noAdsPanel->ShowPanel();
}

void UIManager::HideHomePage() {
    homePageBackgroundPanel->HidePanel();
    specialLevelsPanel->HidePanel();
    playPanel->HidePanel();
    specialLevelChapterCompletionPanel->HidePanel();
    popupPanel->HidePanel();
    specialLevelOfferPopupPanel->HidePanel();
}

void UIManager::ShowHomePage() {
    BackgroundPanel->ShowPanel();
    homePageBackgroundPanel->ShowPanel();
    specialLevelsPanel->ShowPanel();
    playPanel->ShowPanel();
    SettingsPanel->ShowPanel();
    SettingsPanel->SetActivePrivacyAndRestorePurchaseButtons(true);
}

void UIManager::HideGameIn() {
    MoviePanel->HidePanel();
    BackgroundPanel->HidePanel();
    MechanicPanel->HidePanel();
    FxPanel->HidePanel();
    HintPanel->HidePanel();
    TitlePanel->HideTitlePanel();
    EtcPanel->HidePanel();
    goToHomePagePanel->HidePanel();
    popupPanel->HidePanel();
    specialLevelOfferPopupPanel->HidePanel();
    MoreLevelsPanel->HideMoreLevelsPanel();
}

void UIManager::ShowNextLevelPanel() {
    MechanicPanel->HidePanel();
    goToHomePagePanel->HidePanel();
    specialLevelOfferButtonPanel->HidePanel();
    noAdsPanel->HidePanel();
    triviaQuizPanelButton->Activate(false);
}

void UIManager::OnLoadLevelAsset() {
    MechanicPanel->ShowPanel();
    TitlePanel->ShowTitlePanel();
    goToHomePagePanel->ShowPanel();
    noAdsPanel->ShowPanel();
    const auto& levels = GameManager->LevelManager;
    triviaQuizPanelButton->Activate(
        triviaQuizPanelButton->config.IsAvailable(levels->currentLevelIndex + 1));
    if (levels->currentLevelMode != LevelMode::Special) specialLevelOfferButtonPanel->ShowPanel();
}

void UIManager::ActivatePanelsForDecisionLevel() {
    if (!GameManager::Instance->DecisionLevelsManager->HasAnyDecisionLevelActive()) return;
    TryActivatePanels();
}

void UIManager::DeactivatePanelsForDecisionLevel() {
    if (!GameManager::Instance->DecisionLevelsManager->HasAnyDecisionLevelActive()) return;
    ScaleDecisionLevelPanels({0.f, 0.f, 0.f});
}

void UIManager::TryActivatePanels() {
    ScaleDecisionLevelPanels(engine::Vector3::One());
}

void UIManager::ScaleDecisionLevelPanels(engine::Vector3 scale) {
    SetScale(TitlePanel, scale);
    SetScale(HintPanel, scale);
    SetScale(MoviePanel, scale);
}

void UIManager::SetSortingCanvasBlockingState(SortingImagesEnum image, bool isBlocking) {
    const auto& layer = _sortingImages.at(static_cast<std::size_t>(image));
    if (layer) layer->SetRaycastTarget(isBlocking);
}

void UIManager::SetSortingCanvasActivationState(SortingImagesEnum image, bool isActive) {
    const auto& layer = _sortingImages.at(static_cast<std::size_t>(image));
    if (layer) layer->GetSceneObject()->SetActive(isActive);
}

void UIManager::ActivateTopUIElements(bool isActive) {
    for (const auto& element : topUIElements) {
        if (element) element->SetActive(isActive);
    }
}

void UIManager::ShowMessage(const std::string& key, std::function<void()> onOk) {
    MessagePanel->ShowMessage(key, std::move(onOk));
}

void UIManager::HideMessage() {
    MessagePanel->HideMessage();
}

void UIManager::DescribeFields(engine::FieldList<UIManager>& fields) {
    CustomBehaviour::DescribeFields(fields);
    fields.Add("isChristmasUIActive", &UIManager::isChristmasUIActive)
        .Add("topUIElements", &UIManager::topUIElements)
        .Add("Canvas", &UIManager::Canvas)
        .Add("Default_0", &UIManager::Default_0)
        .Add("MOVIE_1", &UIManager::MOVIE_1)
        .Add("HUD_2", &UIManager::HUD_2)
        .Add("MoviePanel", &UIManager::MoviePanel)
        .Add("CoinPanel", &UIManager::CoinPanel)
        .Add("HintPanel", &UIManager::HintPanel)
        .Add("noAdsPanel", &UIManager::noAdsPanel)
        .Add("MechanicPanel", &UIManager::MechanicPanel)
        .Add("BackgroundPanel", &UIManager::BackgroundPanel)
        .Add("FxPanel", &UIManager::FxPanel)
        .Add("SettingsPanel", &UIManager::SettingsPanel)
        .Add("TitlePanel", &UIManager::TitlePanel)
        .Add("MessagePanel", &UIManager::MessagePanel)
        .Add("MoreLevelsPanel", &UIManager::MoreLevelsPanel)
        .Add("EtcPanel", &UIManager::EtcPanel)
        .Add("goToHomePagePanel", &UIManager::goToHomePagePanel)
        .Add("homePageBackgroundPanel", &UIManager::homePageBackgroundPanel)
        .Add("NextLevelPanel", &UIManager::NextLevelPanel)
        .Add("specialLevelsPanel", &UIManager::specialLevelsPanel)
        .Add("playPanel", &UIManager::playPanel)
        .Add("popupPanel", &UIManager::popupPanel)
        .Add("specialLevelOfferPopupPanel", &UIManager::specialLevelOfferPopupPanel)
        .Add("specialLevelChapterCompletionPanel", &UIManager::specialLevelChapterCompletionPanel)
        .Add("CrossPromoBigPanel", &UIManager::CrossPromoBigPanel)
        .Add("IapPanel", &UIManager::IapPanel)
        .Add("privacyPolicyPanel", &UIManager::privacyPolicyPanel)
        .Add("specialLevelOfferButtonPanel", &UIManager::specialLevelOfferButtonPanel)
        .Add("LanguagesPanel", &UIManager::LanguagesPanel)
        .Add("InternetControlPanel", &UIManager::InternetControlPanel)
        .Add("specialLevelsChapterProgressPanel", &UIManager::specialLevelsChapterProgressPanel)
        .Add("TutorialPanel", &UIManager::TutorialPanel)
        .Add("ChristmasEventCounterPanel", &UIManager::ChristmasEventCounterPanel)
        .Add("InGameNoAdsPricePanel", &UIManager::InGameNoAdsPricePanel)
        .Add("ChristmasProgressionMenuPanel", &UIManager::ChristmasProgressionMenuPanel)
        .Add("PreChristmasEventBar", &UIManager::PreChristmasEventBar)
        .Add("PreChristmasInfoPanel", &UIManager::PreChristmasInfoPanel)
        .Add("ProgressionOfferPanel", &UIManager::ProgressionOfferPanel)
        .Add("triviaQuizContentPanel", &UIManager::triviaQuizContentPanel)
        .Add("TimeEventPanel", &UIManager::TimeEventPanel)
        .Add("GameUpdatePanel", &UIManager::GameUpdatePanel)
        .Add("SubscriptionPanel", &UIManager::SubscriptionPanel)
        .Add("_initCanvas", &UIManager::_initCanvas)
        .Add("triviaQuizPanelButton", &UIManager::triviaQuizPanelButton);
}

} // namespace game

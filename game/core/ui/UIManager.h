#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class Image;
class SceneObject;
} // namespace engine

namespace game {

class UIPanel;
class MoviePanel;
class CoinPanel;
class HintPanel;
class NoAdsPanel;
class MechanicPanel;
class BackgroundPanel;
class FxPanel;
class SettingsPanel;
class TitlePanel;
class MessagePanel;
class MoreLevelsPanel;
class EtcPanel;
class GoToHomePagePanel;
class HomePageBackgroundPanel;
class NextLevelPanel;
class SpecialLevelsPanel;
class PlayPanel;
class PopupPanel;
class SpecialLevelOfferPopupPanel;
class SpecialLevelChapterCompletionPanel;
class CrossPromoBigPanel;
class IapPanel;
class PrivacyPolicyPanel;
class SpecialLevelOfferButtonPanel;
class LanguagesPanel;
class InternetControlPanel;
class SpecialLevelsChapterProgressPanel;
class TutorialPanel;
class ChristmasEventCounterPanel;
class InGameNoAdsPricePanel;
class ChristmasProgressionMenuPanel;
class PreChristmasEventBar;
class PreChristmasInfoPanel;
class ProgressionOfferPanel;
class TriviaQuizContentPanel;
class TimeEventPanel;
class GameUpdatePanel;
class SubscriptionPanel;
class TriviaQuizPanelButton;
class DecisionLevelsManager;

/// The three full-screen layer images of the UI, in drawing order.
enum class SortingImagesEnum { Default_0 = 0, MOVIE_1 = 1, HUD_2 = 2 };

/// The root of the game scene's UI: holds every screen panel, initialises 36 of them in a
/// fixed order (each activated, initialised and hidden, then the offer panel shown), and
/// switches groups of panels as the game moves between the level, the home page, the
/// level-complete moment and a new level's load.
class UIManager : public CustomBehaviour {
public:
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// Closes the start-up cover canvas; acts only the first time.
    void CloseInitCanvas();

    void ShowGameIn();
    void HideGameIn();
    void ShowHomePage();
    void HideHomePage();
    void ShowNextLevelPanel();
    void OnLoadLevelAsset();

    /// Restores scale one of the title, hint and movie panels while a decision level exists.
    void ActivatePanelsForDecisionLevel();
    /// Shrinks the title, hint and movie panels to zero while a decision level exists.
    void DeactivatePanelsForDecisionLevel();
    /// Restores the three scales without condition.
    void TryActivatePanels();

    void SetSortingCanvasBlockingState(SortingImagesEnum image, bool isBlocking);
    void SetSortingCanvasActivationState(SortingImagesEnum image, bool isActive);
    void ActivateTopUIElements(bool isActive);

    /// Forwards to the message panel.
    void ShowMessage(const std::string& key, std::function<void()> onOk);
    void HideMessage();

    bool IsChristmasUIActive() const { return isChristmasUIActive; }
    const engine::Ref<game::NoAdsPanel>& NoAdsPanel() const { return noAdsPanel; }
    const engine::Ref<game::SettingsPanel>& GetSettingsPanel() const { return SettingsPanel; }
    /// The initialised panels, in initialisation order.
    const std::vector<engine::Ref<UIPanel>>& Panels() const { return _uiPanels; }
    bool IsInitCanvasClosed() const { return _isInitCanvasClosed; }

    static void DescribeFields(engine::FieldList<UIManager>& fields);

    /// Whether the mission event's decorations are on.
    bool isChristmasUIActive = false;
    /// Raised once, when the start-up cover canvas closes.
    engine::Event<> onInitCanvasClosed;
    /// Switched together by `ActivateTopUIElements`.
    std::vector<engine::Ref<engine::SceneObject>> topUIElements;
    /// The UI canvas; the drag mechanics map the pointer into its rectangle.
    engine::Ref<CustomBehaviour> Canvas;
    engine::Ref<engine::Image> Default_0;
    engine::Ref<engine::Image> MOVIE_1;
    engine::Ref<engine::Image> HUD_2;

    engine::Ref<game::MoviePanel> MoviePanel;
    engine::Ref<game::CoinPanel> CoinPanel;
    engine::Ref<game::HintPanel> HintPanel;
    engine::Ref<game::NoAdsPanel> noAdsPanel;
    engine::Ref<game::MechanicPanel> MechanicPanel;
    engine::Ref<game::BackgroundPanel> BackgroundPanel;
    engine::Ref<game::FxPanel> FxPanel;
    engine::Ref<game::SettingsPanel> SettingsPanel;
    engine::Ref<game::TitlePanel> TitlePanel;
    engine::Ref<game::MessagePanel> MessagePanel;
    engine::Ref<game::MoreLevelsPanel> MoreLevelsPanel;
    engine::Ref<game::EtcPanel> EtcPanel;
    engine::Ref<game::GoToHomePagePanel> goToHomePagePanel;
    engine::Ref<game::HomePageBackgroundPanel> homePageBackgroundPanel;
    engine::Ref<game::NextLevelPanel> NextLevelPanel;
    engine::Ref<game::SpecialLevelsPanel> specialLevelsPanel;
    engine::Ref<game::PlayPanel> playPanel;
    engine::Ref<game::PopupPanel> popupPanel;
    engine::Ref<game::SpecialLevelOfferPopupPanel> specialLevelOfferPopupPanel;
    engine::Ref<game::SpecialLevelChapterCompletionPanel> specialLevelChapterCompletionPanel;
    engine::Ref<game::CrossPromoBigPanel> CrossPromoBigPanel;
    engine::Ref<game::IapPanel> IapPanel;
    engine::Ref<game::PrivacyPolicyPanel> privacyPolicyPanel;
    engine::Ref<game::SpecialLevelOfferButtonPanel> specialLevelOfferButtonPanel;
    engine::Ref<game::LanguagesPanel> LanguagesPanel;
    engine::Ref<game::InternetControlPanel> InternetControlPanel;
    engine::Ref<game::SpecialLevelsChapterProgressPanel> specialLevelsChapterProgressPanel;
    engine::Ref<game::TutorialPanel> TutorialPanel;
    engine::Ref<game::ChristmasEventCounterPanel> ChristmasEventCounterPanel;
    engine::Ref<game::InGameNoAdsPricePanel> InGameNoAdsPricePanel;
    engine::Ref<game::ChristmasProgressionMenuPanel> ChristmasProgressionMenuPanel;
    engine::Ref<game::PreChristmasEventBar> PreChristmasEventBar;
    engine::Ref<game::PreChristmasInfoPanel> PreChristmasInfoPanel;
    engine::Ref<game::ProgressionOfferPanel> ProgressionOfferPanel;
    engine::Ref<game::TriviaQuizContentPanel> triviaQuizContentPanel;
    engine::Ref<game::TimeEventPanel> TimeEventPanel;
    /// Held but neither initialised nor hidden by the root.
    engine::Ref<game::GameUpdatePanel> GameUpdatePanel;
    engine::Ref<game::SubscriptionPanel> SubscriptionPanel;
    /// The start-up cover shown until the first level is created.
    engine::Ref<engine::Canvas> _initCanvas;
    engine::Ref<game::TriviaQuizPanelButton> triviaQuizPanelButton;

protected:
    void OnDestroy() override;

private:
    /// The title, hint and movie panels: what a decision level shrinks away.
    void ScaleDecisionLevelPanels(engine::Vector3 scale);

    std::vector<engine::Ref<engine::Image>> _sortingImages;
    std::vector<engine::Ref<UIPanel>> _uiPanels;
    bool _isInitCanvasClosed = false;
    // Declared before the subscriptions, so the events they refer to outlive them.
    engine::Ref<game::DecisionLevelsManager> decisionLevels_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game

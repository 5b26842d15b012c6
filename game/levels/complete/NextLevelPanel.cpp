/*
 * Drives the level-complete panel from the hub's show event to the player's choice. `ShowPanel`
 * waits, checks that the level is still the same, then opens either the quote container or
 * `TransitionRoutine`. That routine shows buttons, or with auto-next waits for open offers and
 * presses next itself. Both buttons share the `_isClicked` latch, which stays set until the
 * delayed hide has finished. The delays run as routines, so the state they rely on is checked
 * again after the wait.
 */
#include "game/levels/complete/NextLevelPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/data/ClaimPanelQuoteData.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/features/leftorright/LeftOrRightClaimPanelContainer.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/ClaimPanelContainer.h"
#include "game/levels/complete/DefaultPanelContainer.h"
#include "game/services/crosspromo/CrossPromoManager.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/offers/ProgressionOffersManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NextLevelPanel);

namespace {

void CrossPromoCard(bool populate) {
    const auto& root = GameManager::Instance;
    if (!root || !root->crossPromoManager) return;
    if (populate) {
        root->crossPromoManager->PopulateView();
    } else {
        root->crossPromoManager->ActivateCrossPromoCard(false);
    }
}

} // namespace

void NextLevelPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    _gameManager = gameManager;
    // Quotes or a config set beforehand are kept; only missing ones are fetched. Without a preset
    // config, `gameManager` must be valid here.
    if (!claimPanelQuoteData) claimPanelQuoteData = ClaimPanelQuoteData::Load();
    if (!fernvaleConfig) fernvaleConfig = gameManager->FernvaleConfig();
    auto self = Self<NextLevelPanel>();
    showToken_ = EventManager->OnShowNextLevelPanel.Subscribe([self] {
        if (self) self->ShowPanel();
    });
    hideToken_ = EventManager->OnResetScreen.Subscribe([self] {
        if (self) self->HidePanel();
    });
    if (claimPanelContainer) claimPanelContainer->Initialize(claimPanelQuoteData);
    if (nextLevelButton) {
        nextLevelButton->Initialize(gameManager, [self] {
            if (self) self->ClickGoNextLevelBtn();
        });
    }
    if (replayLevelButton) {
        replayLevelButton->Initialize(gameManager, [self] {
            if (self) self->ClickGoReplayLevelBtn();
        });
    }
}

void NextLevelPanel::ShowPanel() {
    if (GameManager::Instance && GameManager::Instance->IsHuaweiVersion && noAdsButtonObject) {
        noAdsButtonObject->SetActive(false);
    }
    // Both contents go off first, so a container left on by the previous level can't show beside
    // the new one.
    GenericTools::SetActive(claimPanelContainer, false);
    GenericTools::SetActive(defaultPanelContainer, false);
    _isGameIn = StreamingManager && StreamingManager->GetGameState() == GameState::GameIn;
    if (!_isGameIn) return;
    const auto levels = game::GameManager::LevelsOf();
    // Remembered so that `ShowAfterDelay` can tell whether the level changed during its wait.
    _currentLevelId = levels ? levels->currentLevelId : std::string();
    StartRoutine(ShowAfterDelay());
}

engine::Routine NextLevelPanel::ShowAfterDelay() {
    co_await engine::WaitSeconds(kShowDelaySeconds);
    const auto levels = game::GameManager::LevelsOf();
    // A level change during the delay cancels the showing. `_isGameIn` is the value stored by
    // `ShowPanel`, not a fresh query of the game state.
    if (!levels || levels->currentLevelId != _currentLevelId || !_isGameIn) co_return;
    EventManager->SetInteractableHomePageButton(true);
    // The qualified call opens the base panel; an unqualified one would start the delay over
    // again.
    UIPanel::ShowPanel();
    if (ShouldShowClaimContainer()) {
        GenericTools::SetActive(claimPanelContainer, true);
        claimPanelContainer->PrepareContainer(levels->currentLevelIndex);
        // `TransitionRoutine` is skipped on this path, so auto-next doesn't apply to a level that
        // shows a quote.
        co_return;
    }
    StartRoutine(TransitionRoutine());
}

bool NextLevelPanel::IsClaimFrequencyLevel(int levelNumber, int frequency) {
    // Zero turns the quotes off and must be caught before the modulo. With a frequency of 3,
    // levels 3, 6 and 9 qualify; the lower bound keeps out level 0, whose remainder is also 0.
    if (frequency == 0) return false;
    return levelNumber >= frequency && levelNumber % frequency == 0;
}

bool NextLevelPanel::ShouldShowClaimContainer() const {
    const auto levels = game::GameManager::LevelsOf();
    if (!levels || !claimPanelContainer) return false;
    if (levels->currentLevelMode == LevelMode::Special) return false;
    if (!RemoteConfigManager::IsComplimentPanelEnabled()) return false;
    const int quoteCount =
        claimPanelQuoteData ? static_cast<int>(claimPanelQuoteData->QuoteDatas.size()) : 0;
    const int index = levels->currentLevelIndex;
    // Keeps the index within the range that `PrepareContainer` expects; levels beyond the last
    // quote get the ordinary transition.
    if (index < 0 || index >= quoteCount) return false;
    // Indices start at 0 and level numbers at 1: index 5 is level 6, which a frequency of 3
    // accepts.
    return IsClaimFrequencyLevel(index + 1, RemoteConfigManager::ComplimentPanelShowFrequency());
}

engine::Routine NextLevelPanel::TransitionRoutine() {
    co_await engine::NextFrame();
    const bool autoNext = fernvaleConfig && fernvaleConfig->autoNextLevel;
    if (!autoNext) {
        // Without auto-next the routine ends here, and the next step comes from a button.
        if (LeftOrRightCanActivate()) {
            leftOrRightClaimPanelContainer->Init();
        } else {
            OpenDefaultPanelContainer();
        }
        CrossPromoCard(true);
        co_return;
    }
    // A finished special chapter hands over to its own completion sequence, so no next press is
    // simulated.
    if (IsCurrentSpecialLevelCompleted()) {
        EventManager->CompleteCurrentSpecialLevelSequence();
        co_return;
    }
    const auto& root = GameManager::Instance;
    if (!_uiManager && root) _uiManager = root->UiManager;
    if (!_progressionOffersManager && root)
        _progressionOffersManager = root->ProgressionOffersManager;
    auto offers =
        _uiManager ? _uiManager->ProgressionOfferPanel : engine::Ref<ProgressionOfferPanel>();
    bool waitForOffers = false;
    // `TryOpenNoAdsPanel` is evaluated before the offer conditions, so it is called even when they
    // refuse. In that case the other branch still waits if some offer is already open.
    if (_progressionOffersManager && _progressionOffersManager->TryOpenNoAdsPanel() &&
        (RemoteConfigManager::IsOfferConditionsActive() ||
         (root && root->overrideOfferRemoteCondition))) {
        if (offers) offers->OpenPanel(offers->noAdsOfferPanel);
        waitForOffers = true;
    } else {
        waitForOffers = offers && offers->IsAnyOpen();
    }
    if (waitForOffers) {
        co_await engine::NextFrame();
        // A destroyed offer panel counts as closed, so the wait can't hang on it.
        auto closed = [offers] { return !offers || offers->IsAllClosed(); };
        co_await engine::Until(closed);
    }
    StimulateClickNextLevelButton();
}

bool NextLevelPanel::LeftOrRightCanActivate() const {
    return leftOrRightClaimPanelContainer && leftOrRightClaimPanelContainer->CheckCanActivate();
}

bool NextLevelPanel::IsLeftOrRightLevelRunning() const {
    const auto levels = game::GameManager::LevelsOf();
    // The first creator test matters: two empty references would otherwise compare equal and count
    // as a running level.
    return levels && levels->CurrentCreator && levels->CurrentCreator == levels->LevelCreatorLOR;
}

void NextLevelPanel::StimulateClickNextLevelButton() {
    // Advances at once when such a level is already running or its container can't activate;
    // otherwise the container is shown first and the press follows after the configured duration,
    // or a zero delay without a config.
    if (IsLeftOrRightLevelRunning() || !LeftOrRightCanActivate()) {
        ClickGoNextLevelBtn();
        return;
    }
    leftOrRightClaimPanelContainer->Init();
    auto self = Self<NextLevelPanel>();
    Delay(
        [self] {
            if (self) self->ClickGoNextLevelBtn();
        },
        fernvaleConfig ? fernvaleConfig->lorClaimPanelDuration : 0.f);
}

void NextLevelPanel::ClickGoNextLevelBtn() {
    if (_isClicked) return;
    _isClicked = true;
    // Stored before the streaming call below, so code reached from there already sees this choice.
    // The replay handler keeps the same order and makes the same call, so the stored choice is
    // what tells the two apart.
    _levelEndChoice = game::LevelEndChoice::NextLevel;
    if (StreamingManager) StreamingManager->ClickNextLevelBtn();
    CrossPromoCard(false);
    // While the left-or-right container is in use the panel stays up, and with it the latch, until
    // `HidePanel` is called another way, such as by the reset-screen event.
    if (!leftOrRightClaimPanelContainer || !leftOrRightClaimPanelContainer->IsUsed) HidePanel();
    EventManager->ClickNextButtonEvent();
}

void NextLevelPanel::ClickGoReplayLevelBtn() {
    if (_isClicked) return;
    _isClicked = true;
    _levelEndChoice = game::LevelEndChoice::ReplayLevel;
    if (StreamingManager) StreamingManager->ClickNextLevelBtn();
    HidePanel();
}

void NextLevelPanel::OpenDefaultPanelContainer() {
    GenericTools::SetActive(defaultPanelContainer, true);
    if (defaultPanelContainer) defaultPanelContainer->PrepareContainer();
}

void NextLevelPanel::HidePanel() {
    StartRoutine(HideAfterDelay());
}

engine::Routine NextLevelPanel::HideAfterDelay() {
    // A routine of the panel: it ends with the panel, which then needs no hiding.
    co_await engine::WaitSeconds(kHideDelaySeconds);
    // Qualified, because this class's own `HidePanel` would only start another delayed hide.
    UIPanel::HidePanel();
    if (claimPanelContainer) claimPanelContainer->ResetContainer();
    // Released only now, so further presses during the hide delay are ignored.
    _isClicked = false;
}

bool NextLevelPanel::IsCurrentSpecialLevelCompleted() const {
    const auto levels = game::GameManager::LevelsOf();
    // No current chapter counts as not completed, which lets the ordinary auto-next path go on.
    return levels && levels->currentSpecialLevelChapter &&
           levels->currentSpecialLevelChapter->IsCompleted();
}

void NextLevelPanel::OnDestroy() {
    if (EventManager) {
        // Both hub subscriptions from `InitializePanel` end here, and the shared quotes and config
        // are released before the base class tears down.
        EventManager->OnShowNextLevelPanel.Unsubscribe(showToken_);
        EventManager->OnResetScreen.Unsubscribe(hideToken_);
    }
    showToken_ = hideToken_ = 0;
    claimPanelQuoteData.reset();
    fernvaleConfig.reset();
    UIPanel::OnDestroy();
}

} // namespace game

#include "game/core/StreamingManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelsOfferPopup.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/FxPanel.h"
#include "game/levels/order/LevelOrder_AB.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(StreamingManager);

float StreamingManager::completionDelay = 0.f;

namespace {

/// Seconds from the next or replay press to the level start and to `OnLevelCompleted`.
struct TransitionTiming {
    float startDelay;
    float completedDelay;
};
constexpr TransitionTiming kDefaultTiming{0.8f, 0.8f};
constexpr TransitionTiming kLorTiming{1.0f, 0.75f};

bool IsLeftOrRightName(const std::string& name) {
    return name.find("LOR") != std::string::npos;
}

} // namespace

void StreamingManager::ShowGameIn() {
    gameState = GameState::GameIn;
    EventManager->ShowGameIn();
}

void StreamingManager::ShowHomePage() {
    gameState = GameState::HomePage;
    EventManager->SetLevelTypeToNormal();
    EventManager->ResetScreen();
    EventManager->ShowHomePage();
}

void StreamingManager::StartMovie() {
    ScheduleLapCheck();
    StartRoutine(GetReady());
}

bool StreamingManager::IsOrderFetched() const {
    const auto levels = LevelManager();
    return levels && levels->IsFetchedLevels();
}

void StreamingManager::ScheduleLapCheck() {
    if (IsOrderFetched()) {
        CheckLap();
        return;
    }
    // The level manager picks the name in the poll that first sees the order; this wait is
    // registered before the load event starts that manager's wait, so it is polled first.
    if (isLapCheckWaiting_) return;
    isLapCheckWaiting_ = true;
    StartRoutine(LapCheckWhenFetched());
}

engine::Routine StreamingManager::LapCheckWhenFetched() {
    auto fetched = [this] { return IsOrderFetched(); };
    co_await engine::Until(fetched);
    isLapCheckWaiting_ = false;
    CheckLap();
}

void StreamingManager::CheckLap() {
    const auto levels = LevelManager();
    if (!levels) return;
    // The fetched order, which the level manager is about to play; the scene's own list only
    // when the order settled on it.
    const auto& fetched = LevelOrder_AB::Instance()->levelPrefabNames;
    const auto& order = fetched.empty() ? levels->LevelPrefabNames : fetched;
    const int lastIndex = static_cast<int>(order.size()) - 1;
    if (levels->LastPlayedLevelIndex() >= lastIndex &&
        levels->currentLevelMode == LevelMode::Normal && !isReturningFromSpecialLevelPanel_ &&
        !isSpecialCompleted) {
        levels->SetCurrentLoopIndex(levels->CurrentLoopIndex() + 1);
        lastCurrentLoopIndex = levels->CurrentLoopIndex();
    }
}

engine::Routine StreamingManager::GetReady() {
    // The payload is Normal also while a special chapter is open.
    EventManager->LoadLevelAsset(CurrentLevelType::Normal);
    StartRoutine(RaiseTransitionCompleted());
    auto fetched = [this] { return IsOrderFetched(); };
    co_await engine::Until(fetched);
    const auto& root = GameManager::Instance;
    if (root && root->TriviaQuizManager) {
        root->TriviaQuizManager->TryCreateQuizPopup(kOfferAttemptSeconds);
    }
    if (root && root->DecisionLevelsManager &&
        root->DecisionLevelsManager->IsAnimalLevelsActive() &&
        !root->DecisionLevelsManager->HasAnyDecisionLevelActive()) {
        co_await engine::NextFrame();
        const auto levels = LevelManager();
        root->DecisionLevelsManager->TryCreateOfferPanel(
            kOfferAttemptSeconds, levels ? levels->currentLevelIndex + 1 : 0);
    }
    isSpecialCompleted = false;
}

engine::Routine StreamingManager::RaiseTransitionCompleted() {
    co_await engine::WaitSeconds(kTransitionSeconds);
    EventManager->LevelTransitionCompleted();
}

void StreamingManager::ShowNextLevelPanel(const std::string& levelId, float delay) {
    completionDelay = delay;
    nextLevelPanelDelayedCall.Kill();
    auto self = Self<StreamingManager>();
    nextLevelPanelDelayedCall = engine::Tween::DelayedCall(delay, [self, levelId] {
                                    if (!self) return;
                                    const auto levels = self->LevelManager();
                                    if (!levels || levels->currentLevelId != levelId) return;
                                    if (self->gameState != GameState::GameIn) return;
                                    self->EventManager->ShowNextLevelPanel();
                                }).SetIgnoreTimeScale();
}

void StreamingManager::ClickNextLevelBtn() {
    const auto levels = LevelManager();
    if (levels && levels->currentLevelMode == LevelMode::Special &&
        levels->currentSpecialLevelChapter && levels->currentSpecialLevelChapter->IsCompleted()) {
        EventManager->SetLevelTypeToNormal();
        isSpecialCompleted = true;
    }
    CheckAndPlayNewLevel();
}

bool StreamingManager::IsNextLevelLeftOrRight() const {
    const auto levels = LevelManager();
    if (!levels) return false;
    const auto& names = levels->LevelPrefabNames;
    const auto next = static_cast<std::size_t>(levels->currentLevelIndex + 1);
    if (levels->currentLevelIndex + 1 >= 0 && next < names.size()) {
        return IsLeftOrRightName(names[next]);
    }
    // Past the main list the next level comes from the backup list, one lap on (each start
    // past the end adds a lap).
    const auto& backup = levels->backupLevelsPrefabNames;
    if (backup.empty()) return false;
    const auto lap = static_cast<std::size_t>(std::max(levels->CurrentLoopIndex() + 1, 0));
    return IsLeftOrRightName(backup[lap % backup.size()]);
}

void StreamingManager::CheckAndPlayNewLevel() {
    const bool isLor = IsNextLevelLeftOrRight();
    const auto type = isLor ? ClapperBoardType::Lor : ClapperBoardType::Default;
    const auto timing = isLor ? kLorTiming : kDefaultTiming;
    ResetScreenAndPlayClapper(type);
    auto self = Self<StreamingManager>();
    Delay(
        [self] {
            if (self) self->StartMovie();
        },
        timing.startDelay);
    Delay(
        [] {
            if (const auto& root = GameManager::Instance) root->OnLevelCompleted.Raise();
        },
        timing.completedDelay);
}

void StreamingManager::ResetScreenAndPlayClapper(ClapperBoardType type) {
    if (UiManager && UiManager->FxPanel) UiManager->FxPanel->PlayClapperBoard(type);
}

void StreamingManager::ShowPopUpPanel(const Chapter& chapter) {
    EventManager->ShowPopup(PopupType::SpecialLevelsOffer);
    const auto& popups = GameManager ? GameManager->popupManager : engine::Ref<PopupManager>();
    if (!popups) return;
    const auto popup = popups->Get(PopupType::SpecialLevelsOffer).As<SpecialLevelsOfferPopup>();
    if (popup) popup->PreparePopUpAndShow(chapter);
}

void StreamingManager::SetLevelTypeToNormal() {
    EventManager->SetLevelTypeToNormal();
}
void StreamingManager::SetLevelTypeToSpecial(const Chapter& chapter) {
    EventManager->SetLevelTypeToSpecial(chapter);
}
void StreamingManager::ShowOfferPopUpPanel(const Chapter& chapter) {
    EventManager->ShowOfferPopupPanel(chapter);
}
void StreamingManager::UnlockSpecialLevelChapter(const Chapter& chapter) {
    EventManager->UnlockSpecialLevelChapter(chapter);
}
void StreamingManager::NotificateSpecialChapterOfferButton(bool isEnable) {
    EventManager->NotificateSpecialChapterOfferButton(isEnable);
}
void StreamingManager::SetActivePrivacyPolicyPanel(bool isActive) {
    EventManager->SetActivePrivacyPolicyPanel(isActive);
}
void StreamingManager::ShowSpecialChapterCompletionPanel() {
    EventManager->ShowSpecialChapterCompletionPanel();
}

engine::Ref<game::LevelManager> StreamingManager::LevelManager() const {
    return GameManager::Instance ? GameManager::Instance->LevelManager
                                 : engine::Ref<game::LevelManager>();
}

void StreamingManager::OnDestroy() {
    nextLevelPanelDelayedCall.Kill();
    CustomBehaviour::OnDestroy();
}

} // namespace game

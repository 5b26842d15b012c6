#include "game/core/EventManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(EventManager);

void EventManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    isPointerIconEnabled_ = true;
}

void EventManager::ShowGameIn() {
    OnShowGameIn.Raise();
}

void EventManager::LoadLevelAsset(CurrentLevelType currentLevelType) {
    OnLoadLevelAsset.Raise();
    OnCreateLevel.Raise();
    OnLevelLoadedWithType.Raise(currentLevelType);
}

void EventManager::CompleteLevel() {
    OnCompleteLevel.Raise();
}
void EventManager::DoAfterCreatingLevel() {
    OnDoAfterCreatingLevel.Raise();
}
void EventManager::PlayScreen() {
    OnPlayScreen.Raise();
}
void EventManager::SetLevelTypeToNormal() {
    OnSetLevelTypeToNormal.Raise();
}
void EventManager::SetLevelTypeToSpecial(const Chapter& chapter) {
    OnSetLevelTypeToSpecial.Raise(chapter);
}
void EventManager::ShowNextLevelPanel() {
    OnShowNextLevelPanel.Raise();
}
void EventManager::ShowSpecialChapterCompletionPanel() {
    OnShowSpecialChapterCompletionPanel.Raise();
}
void EventManager::ShowPopupPanel(const Chapter& chapter) {
    OnShowPopupPanel.Raise(chapter);
}
void EventManager::ShowOfferPopupPanel(const Chapter& chapter) {
    OnShowOfferPopupPanel.Raise(chapter);
}
void EventManager::UnlockSpecialLevelChapter(const Chapter& chapter) {
    OnUnlockedSpecialLevelChapter.Raise(chapter);
}
void EventManager::ResetScreen() {
    OnResetScreen.Raise();
}
void EventManager::ShowHomePage() {
    OnShowHomePagePanel.Raise();
}
void EventManager::SetActivePrivacyPolicyPanel(bool isActive) {
    OnSetActivePrivacyPanel.Raise(isActive);
}
void EventManager::SetInteractableHomePageButton(bool isInteractable) {
    OnSetInteractableHomePageButton.Raise(isInteractable);
}
void EventManager::PublishMechanicType(int index) {
    OnPublishMechanicType.Raise(index);
}
void EventManager::ReviveMechanics(bool isRevive) {
    OnReviveMechanics.Raise(isRevive);
}
void EventManager::NotificateSpecialChapterOfferButton(bool isEnable) {
    OnNotificateSpecialOfferButton.Raise(isEnable);
}
void EventManager::CreateSandboxLevel() {
    OnCreateSandboxLevel.Raise();
}
void EventManager::LevelTransitionCompleted() {
    OnLevelTransitionCompleted.Raise();
}
void EventManager::CompleteCurrentSpecialLevelSequence() {
    OnCurrentSpecialLevelSequenceCompleted.Raise();
}
void EventManager::OpenSpecialLevelEvent() {
    OnSpecialLevelOpened.Raise();
}
void EventManager::CloseSpecialLevelEvent() {
    OnSpecialLevelClosed.Raise();
}
void EventManager::ClickNextButtonEvent() {
    OnClickedNextButton.Raise();
}
void EventManager::OpenTriviaQuiz() {
    OnTriviaQuizOpened.Raise();
}
void EventManager::CloseTriviaQuiz() {
    OnTriviaQuizClosed.Raise();
}
void EventManager::OpenDecisionLevel() {
    OnDecisionLevelOpened.Raise();
}
void EventManager::CloseDecisionLevel() {
    OnDecisionLevelClosed.Raise();
}
void EventManager::UpdateLeftOrRightTab(int currentStep) {
    OnLeftOrRightTabUpdated.Raise(currentStep);
}
void EventManager::SelectLeftOrRightOption(bool isLeftSelected) {
    OnLeftOrRightOptionSelected.Raise(isLeftSelected);
}
void EventManager::ActivateLeftOrRightOptionSelection() {
    OnLeftOrRightOptionSelectionActive.Raise();
}
void EventManager::OnPanelShow() {
    OnPanelShown.Raise();
}
void EventManager::OnPanelHide() {
    OnPanelHidden.Raise();
}
void EventManager::ShowPopup(PopupType popupType) {
    OnShowPopup.Raise(popupType);
}
void EventManager::HidePopup(PopupType popupType) {
    OnHidePopup.Raise(popupType);
}

void EventManager::OnDestroy() {
    auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(OnShowGameIn, OnCreateLevel, OnCompleteLevel, OnLoadLevelAsset, OnCreateSpecialLevel,
          OnDoAfterCreatingLevel, OnPlayScreen, OnSetLevelTypeToNormal, OnLevelLoadedWithType,
          OnSetLevelTypeToSpecial, OnShowNextLevelPanel, OnShowSpecialChapterCompletionPanel,
          OnShowPopupPanel, OnShowOfferPopupPanel, OnUnlockedSpecialLevelChapter, OnResetScreen,
          OnShowHomePagePanel, OnSetActivePrivacyPanel, OnSetInteractableHomePageButton,
          OnPublishMechanicType, OnReviveMechanics, OnNotificateSpecialOfferButton,
          OnCreateSandboxLevel, OnLevelTransitionCompleted, OnCurrentSpecialLevelSequenceCompleted,
          OnSpecialLevelOpened, OnSpecialLevelClosed, OnClickedNextButton, OnTriviaQuizOpened,
          OnTriviaQuizClosed, OnDecisionLevelOpened, OnDecisionLevelClosed, OnLeftOrRightTabUpdated,
          OnLeftOrRightOptionSelected, OnLeftOrRightOptionSelectionActive, OnPanelShown,
          OnPanelHidden, OnShowPopup, OnHidePopup);
    onPopupAppeared = nullptr;
    CustomBehaviour::OnDestroy();
}

} // namespace game

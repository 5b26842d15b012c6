// Stands in for the flow driver with the least its callers need for now.
#include "game/core/StreamingManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(StreamingManager);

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
    EventManager->LoadLevelAsset(CurrentLevelType::Normal);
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
    return GameManager::Instance->LevelManager;
}

} // namespace game

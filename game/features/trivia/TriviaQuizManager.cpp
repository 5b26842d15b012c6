/*
 * Runs the trivia chapters, from the stored progress to the cards and the offer popup. Creation
 * loads the configuration, then the saved record, then one reveal slot per chapter, and later
 * calls build on these. Progress is kept by chapter id and stored on every update, whereas the
 * reveal marks are held in `_revealData` and matched by popup level. Cards are made in chapter
 * order into `_createdCardControllers`, which the active card lookup and the removal both use. The
 * level number, index + 1, decides which card is active and which offer is due.
 */
#include "game/features/trivia/TriviaQuizManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/settings/SettingsPanel.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizManager);

void TriviaQuizManager::OnCreate() {
    if (!triviaQuizLevelConfig) triviaQuizLevelConfig = game::TriviaQuizLevelConfig::Load();
    // A default configuration stands in when none is shipped, so the other methods use the pointer
    // unchecked. Its unlock level of -1 keeps the offer popup off. This has to come before
    // `SyncRevealData`, which reads the chapters from it.
    if (!triviaQuizLevelConfig) triviaQuizLevelConfig = std::make_shared<game::TriviaQuizLevelConfig>();
    GetTriviaQuizSaveData();
    SyncRevealData();
}

void TriviaQuizManager::OnDestroy() {
    RemoveTriviaQuizController();
    triviaQuizCardController = {};
}

engine::Ref<IAPManager> TriviaQuizManager::IAPManager() const {
    const auto& root = GameManager::Instance;
    return root ? root->iapManager : engine::Ref<game::IAPManager>();
}

bool TriviaQuizManager::IsTriviaUnlockedWithSubscription() const {
    const auto iap = IAPManager();
    // Without a game manager or a purchase manager the subscription counts as not bought.
    return iap && iap->IsTriviaItemPurchased();
}

void TriviaQuizManager::TryVibrate(services::VibrationType type) {
    SettingsPanel::TryVibrate(type);
}

void TriviaQuizManager::ControlMechanics(bool isActive) {
    if (const auto& root = GameManager::Instance) root->ControlLevelMechanicInteraction(isActive);
}

int TriviaQuizManager::CurrentLevelNumber() {
    const auto levels = GameManager::LevelsOf();
    // Index 4 is level number 5; with no level manager the number is 1.
    return levels ? levels->currentLevelIndex + 1 : 1;
}

void TriviaQuizManager::GetTriviaQuizSaveData() {
    // The record is emptied first, so missing or unreadable text leaves no earlier progress
    // behind.
    saveData_ = {};
    const auto text = engine::StoredPreferences::GetString(TriviaDataSaveKey);
    if (text.empty()) return;
    if (auto data = TriviaQuizSaveData::FromJson(text)) {
        saveData_ = std::move(*data);
    } else {
        engine::EngineLog::Error(std::string("Trivia: the stored ") + TriviaDataSaveKey +
                                 " is not readable (" + text + "); a fresh record is used");
    }
}

void TriviaQuizManager::SaveTriviaQuizSaveData() const {
    engine::StoredPreferences::SetString(TriviaDataSaveKey, saveData_.ToJson());
    engine::StoredPreferences::Save();
}

void TriviaQuizManager::UpdateSaveData(const std::string& id, int completedCount) {
    // The count replaces the stored one, even when it is lower; nothing is added up.
    saveData_.triviaContentData[id] = completedCount;
    SaveTriviaQuizSaveData();
}

void TriviaQuizManager::TryCompleteTriviaData(const std::string& id, bool isCompleted) {
    saveData_.triviaIsCompletedData[id] = isCompleted;
    SaveTriviaQuizSaveData();
}

bool TriviaQuizManager::HasCurrentTriviaQuizIndexByID(const std::string& id) const {
    // Tells a chapter with a stored count of 0 from one with no entry, which
    // `GetCurrentTriviaQuizIndexByID` cannot: it gives 0 for both.
    return saveData_.triviaContentData.count(id) != 0;
}

int TriviaQuizManager::GetCurrentTriviaQuizIndexByID(const std::string& id) const {
    const auto it = saveData_.triviaContentData.find(id);
    return it == saveData_.triviaContentData.end() ? 0 : it->second;
}

bool TriviaQuizManager::CheckTriviaIsCompletedByID(const std::string& id) const {
    const auto it = saveData_.triviaIsCompletedData.find(id);
    return it != saveData_.triviaIsCompletedData.end() && it->second;
}

bool TriviaQuizManager::CheckContentIsCompletedByID(const std::string& id, int targetCount) const {
    const auto it = saveData_.triviaContentData.find(id);
    // A chapter with no entry is not complete, even for a target of 0. With 3 stored, a target of
    // 3 is met and 4 is not.
    return it != saveData_.triviaContentData.end() && it->second >= targetCount;
}

void TriviaQuizManager::SendChapterEvent(const std::string& eventName) {
    if (const auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        firebase->SendCustom(eventName);
    }
    engine::EngineLog::Log("Trivia: " + eventName);
}

void TriviaQuizManager::SyncRevealData() {
    // A slot keeps its mark while its chapter stays at the same popup level, so a remote level
    // list that arrives after creation neither repeats an offer nor loses one.
    std::vector<TriviaQuizSystem::RevealData> slots;
    for (const auto& level : triviaQuizLevelConfig->LevelData()) {
        TriviaQuizSystem::RevealData reveal;
        reveal.SetPopupLevelIndex(level.popupTargetLevel);
        // The marks go by popup level and not by chapter id. If the old slot for level 10 is
        // marked and the new list has 10 and 20, only the slot for 10 starts marked. Chapters that
        // share a popup level share the mark after a sync.
        reveal.isRevealed = std::any_of(_revealData.begin(), _revealData.end(), [&](const auto& old) {
            return old.isRevealed && old.GetPopupLevelIndex() == level.popupTargetLevel;
        });
        slots.push_back(reveal);
    }
    // The old slots are replaced only now, because the loop still reads their marks.
    _revealData = std::move(slots);
}

// The result points into `_revealData`, so it must not be kept across `SyncRevealData`, which
// replaces that vector. Null means that no chapter is offered at the current level; among several,
// the first is taken.
TriviaQuizSystem::RevealData* TriviaQuizManager::GetRequiredData() {
    const int level = CurrentLevelNumber();
    const auto it = std::find_if(_revealData.begin(), _revealData.end(), [level](const auto& r) {
        return r.GetPopupLevelIndex() == level;
    });
    return it == _revealData.end() ? nullptr : &*it;
}

bool TriviaQuizManager::IsPopupRevealedOnce() {
    const auto* reveal = GetRequiredData();
    return reveal && reveal->isRevealed;
}

void TriviaQuizManager::UpdateRevealData() {
    // The slot of the current level is marked here, since the call below marks only lower ones.
    if (auto* reveal = GetRequiredData()) reveal->isRevealed = true;
    TryMarkPassedRevealData();
}

void TriviaQuizManager::TryMarkPassedRevealData() {
    const int level = CurrentLevelNumber();
    for (auto& reveal : _revealData) {
        // At level 12, slots for 5 and 10 become marked, while those for 12 and 20 stay as they
        // are. A passed level's offer is thereby used up, even if it was never shown.
        if (reveal.GetPopupLevelIndex() < level) reveal.isRevealed = true;
    }
}

void TriviaQuizManager::TryCreateQuizPopup(float seconds) {
    // These two conditions are tested once, before the wait; the routine tests the rest after it.
    if (triviaQuizLevelConfig->levelIndexToUnlock == -1 || IsTriviaUnlockedWithSubscription()) return;
    StartRoutine(QuizPopup(seconds));
}

engine::Routine TriviaQuizManager::QuizPopup(float seconds) {
    // The game can change during the wait, so the manager, the panel and the level are looked up
    // only afterwards.
    co_await engine::WaitSeconds(seconds);
    const auto& root = GameManager::Instance;
    if (!root) co_return;
    if (root->UiManager && root->UiManager->triviaQuizContentPanel &&
        root->UiManager->triviaQuizContentPanel->isPanelShown) {
        // Leaving here marks no slot, so a later call at the same level can still make the offer.
        // The same holds for a special level below.
        co_return;
    }
    // After the sync there is one slot per chapter, so a slot for this level means an offer.
    SyncRevealData();
    // Has to follow the sync, which would leave an earlier pointer dangling.
    const auto* reveal = GetRequiredData();
    const auto manager = GameManager::LevelsOf(root);
    const bool special = manager && manager->currentLevelMode == LevelMode::Special;
    if (!reveal || special || reveal->isRevealed) co_return;
    if (root->EventManager) root->EventManager->ShowPopup(PopupType::TriviaQuizOfferPopup);
    // Marks the offer as made, so that the next call at this level stops at the check above.
    UpdateRevealData();
}

// `i` must be a valid index into `levels`, as it is used unchecked; both callers see to that. The
// card is added to the list last, once it is filled.
void TriviaQuizManager::SetUpCard(const engine::Ref<TriviaQuizCardController>& card, int i,
                                  const std::vector<game::LevelData>& levels) {
    const auto& level = levels[i];
    card->SetTriviaQuizLevelData(level, triviaQuizHolder);
    card->SetChapterTextHandler(i);
    if (card->infoHandler) card->infoHandler->SetText(level.levelTargetToUnlock);
    card->CheckCardActive(level.levelTargetToUnlock, CurrentLevelNumber());
    _createdCardControllers.push_back(card);
}

void TriviaQuizManager::CreateTriviaQuizController(const engine::Ref<engine::Transform>& layoutParent) {
    // This only forgets earlier cards. `RemoveTriviaQuizController` destroys them and needs this
    // list to find them, so it has to run before a new set is made.
    _createdCardControllers.clear();
    const auto levels = triviaQuizLevelConfig->LevelData();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        auto made = engine::Resources::Instantiate(triviaQuizCardControllerPrefab, layoutParent);
        const auto card = made.root ? made.root->GetComponent<TriviaQuizCardController>()
                                    : engine::Ref<TriviaQuizCardController>();
        if (!card) {
            engine::EngineLog::Error("Trivia: the card template " + triviaQuizCardControllerPrefab +
                                     " holds no chapter card");
            // The instance already hangs in the layout, so it is destroyed rather than left there
            // as an empty entry; the remaining chapters still get their cards.
            if (made.root) engine::Destroy(made.root);
            continue;
        }
        SetUpCard(card, i, levels);
    }
}

void TriviaQuizManager::InitializeTriviaQuizController(
    const engine::Ref<TriviaQuizCardController>& card, int i) {
    // Afterwards the list holds this one card, or nothing when the card is empty or the index is
    // out of range.
    _createdCardControllers.clear();
    const auto levels = triviaQuizLevelConfig->LevelData();
    if (card && i >= 0 && i < static_cast<int>(levels.size())) SetUpCard(card, i, levels);
}

void TriviaQuizManager::RemoveTriviaQuizController() {
    for (const auto& card : _createdCardControllers) {
        if (card) engine::Destroy(card->GetSceneObject());
    }
    _createdCardControllers.clear();
}

// Finds the last chapter whose unlock level is reached and its share of the way down the list; the
// unlock levels must ascend. With 5, 10 and 20, level 12 gives index 1 and share 1 / 2 = 0.5, and
// level 20 or more gives index 2 and share 1. Below 5 neither branch applies and both fields keep
// their earlier values.
void TriviaQuizManager::FindActiveCardIndex() {
    const auto levels = triviaQuizLevelConfig->LevelData();
    const int n = static_cast<int>(levels.size());
    if (n == 0) return;
    const int level = CurrentLevelNumber();
    // A single chapter skips this loop, so the division by n - 1 never meets zero.
    for (int i = 0; i + 1 < n; ++i) {
        if (level >= levels[i].levelTargetToUnlock && level < levels[i + 1].levelTargetToUnlock) {
            activeCardIndex_ = i;
            activeCardIndexAmount_ = static_cast<float>(i) / static_cast<float>(n - 1);
            break;
        }
    }
    if (level >= levels[n - 1].levelTargetToUnlock) {
        activeCardIndex_ = n - 1;
        activeCardIndexAmount_ = 1.f;
    }
}

engine::Ref<TriviaQuizCardController> TriviaQuizManager::GetActiveQuizCardController() const {
    // The index outlives the cards, so it is checked against the current list; after a removal the
    // result is an empty reference.
    return activeCardIndex_ >= 0 && activeCardIndex_ < static_cast<int>(_createdCardControllers.size())
               ? _createdCardControllers[activeCardIndex_]
               : engine::Ref<TriviaQuizCardController>();
}

} // namespace game

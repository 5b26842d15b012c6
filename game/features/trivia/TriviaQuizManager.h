#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/features/trivia/TriviaQuizLevelConfig.h"
#include "game/features/trivia/TriviaQuizSaveData.h"
#include "services/haptics/VibrationType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class IAPManager;
class TriviaQuizCardController;

namespace TriviaQuizSystem {

/// One offer-popup slot, kept in memory only.
struct RevealData {
    bool isRevealed = false;

    int GetPopupLevelIndex() const { return _popupLevelIndex; }
    void SetPopupLevelIndex(int index) { _popupLevelIndex = index; }

private:
    int _popupLevelIndex = 0;
};

} // namespace TriviaQuizSystem

/// The trivia quiz: its chapters, the saved progress, the one-time offers and the chapter cards.
///
/// It prepares itself when created: the progress is read ("TriviaDataSave"; nothing stored or
/// unreadable text gives a fresh record) and one offer slot is made per chapter, so every app
/// start offers each chapter again.
class TriviaQuizManager : public engine::Component {
public:
    static constexpr const char* TriviaDataSaveKey = "TriviaDataSave";

    bool IsTriviaUnlockedWithSubscription() const;
    /// Vibrates when the player's haptics setting is on.
    static void TryVibrate(services::VibrationType type);
    /// The running level's mechanics on or off.
    void ControlMechanics(bool isActive);

    void GetTriviaQuizSaveData();
    void SaveTriviaQuizSaveData() const;
    void UpdateSaveData(const std::string& id, int completedCount);
    void TryCompleteTriviaData(const std::string& id, bool isCompleted);
    bool HasCurrentTriviaQuizIndexByID(const std::string& id) const;
    int GetCurrentTriviaQuizIndexByID(const std::string& id) const;
    bool CheckTriviaIsCompletedByID(const std::string& id) const;
    bool CheckContentIsCompletedByID(const std::string& id, int targetCount) const;
    /// Sends "Chapter{chapter}_Started" or "..._Completed" to the Firebase service.
    static void SendChapterEvent(const std::string& eventName);

    /// At a level start: after `seconds` of game time, offers the chapter whose popup level is
    /// the level number, once per app run (see the .cpp).
    void TryCreateQuizPopup(float seconds);
    /// One slot per chapter of the current level data; marks of unchanged slots stay.
    void SyncRevealData();
    void UpdateRevealData();
    /// The slot of the current level number; null when none matches.
    TriviaQuizSystem::RevealData* GetRequiredData();
    void TryMarkPassedRevealData();
    bool IsPopupRevealedOnce();

    /// One card per chapter under `layoutParent`.
    void CreateTriviaQuizController(const engine::Ref<engine::Transform>& layoutParent);
    /// Sets up a card the caller holds for chapter `i`; the card list then holds only it.
    void InitializeTriviaQuizController(const engine::Ref<TriviaQuizCardController>& card, int i);
    void RemoveTriviaQuizController();
    void FindActiveCardIndex();
    engine::Ref<TriviaQuizCardController> GetActiveQuizCardController() const;

    /// The player's level number: the level manager's index + 1 (1 without one).
    static int CurrentLevelNumber();

    int ActiveCardIndex() const { return activeCardIndex_; }
    float ActiveCardIndexAmount() const { return activeCardIndexAmount_; }
    const std::shared_ptr<game::TriviaQuizLevelConfig>& TriviaQuizLevelConfig() const {
        return triviaQuizLevelConfig;
    }
    const TriviaQuizSaveData& SaveData() const { return saveData_; }
    const std::vector<TriviaQuizSystem::RevealData>& RevealData() const { return _revealData; }
    const std::vector<engine::Ref<TriviaQuizCardController>>& CreatedCardControllers() const {
        return _createdCardControllers;
    }
    engine::Ref<game::IAPManager> IAPManager() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("triviaQuizCardControllerPrefab", &TriviaQuizManager::triviaQuizCardControllerPrefab)
            .Add("triviaQuizHolder", &TriviaQuizManager::triviaQuizHolder);
    }

    /// The level configuration; "Config/TriviaQuizLevelConfig" when nothing set it.
    std::shared_ptr<game::TriviaQuizLevelConfig> triviaQuizLevelConfig;
    /// Resource path of the chapter card template.
    std::string triviaQuizCardControllerPrefab;
    /// Where the cards of the chapter list place their pages.
    engine::Ref<engine::Transform> triviaQuizHolder;
    /// Raised when the offer popup opens.
    engine::Event<> OnQuizPopupAppeared;
    /// The chapter card being played; the hub's trivia card sets it before the start popup.
    engine::Ref<TriviaQuizCardController> triviaQuizCardController;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine QuizPopup(float seconds);
    void SetUpCard(const engine::Ref<TriviaQuizCardController>& card, int i,
                   const std::vector<game::LevelData>& levels);

    int activeCardIndex_ = 0;
    float activeCardIndexAmount_ = 0.f;
    TriviaQuizSaveData saveData_;
    std::vector<TriviaQuizSystem::RevealData> _revealData;
    std::vector<engine::Ref<TriviaQuizCardController>> _createdCardControllers;
};

} // namespace game

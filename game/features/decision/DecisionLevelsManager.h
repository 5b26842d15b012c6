#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/features/decision/DecisionLevelsContainerData.h"
#include "game/features/decision/DecisionLevelsSaveData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
} // namespace engine

namespace game {

class DecisionLevelsCanvasController;
class DecisionsLevelBase;

/// A display index whose decision-level offer has been consumed; kept in memory only.
struct RevealData {
    int popupLevelIndex = 0;
};

/// Owns the decision levels: creates, restarts, continues and completes them, opens the offer
/// at the start of the display list's levels, keeps the saved progress and sends the mode's
/// analytics.
///
/// It starts itself with the scene: the save is loaded (a missing or unreadable one is replaced
/// by a new record), key 0 is made present, the record is written and the reveal list is
/// rebuilt from it, so offers of levels already finished never show again. Levels opened from
/// the hub never change the save.
class DecisionLevelsManager : public engine::Component {
public:
    static constexpr const char* DecisionsSaveData = "DecisionLevelsSaveData";

    /// Creates and starts a decision level. From the offer path (`isEnteredFromSpecialLevel`
    /// false) `index` is ignored and the saved next index is used. An index outside the level
    /// list logs an error and creates nothing.
    void CreateDecisionLevel(bool isEnteredFromSpecialLevel, int index);
    /// The live level again from its first step, on the same entry path.
    void RestartLevel();
    /// After a watched continue: the fail panel goes and the level replays the same step.
    void ContinueLevel();
    /// Raises `OnDecisionLevelDestroyed`; the transition and the teardown follow.
    void CompleteLevel();
    /// Destroys the live level's object, if any, and forgets it.
    void DestroyLevel();
    /// Started on the live level after a wrong pick: `OnFailPanelCalled`, 0.1 s of game time,
    /// then the fail panel (step index above 0) or the game-over panel (step 0).
    engine::Routine CRCreateFailPanel();
    void CreateWinPanel();
    void CreateOfferPanel();
    /// Waits `seconds` of game time, then opens the offer when a display entry's index equals
    /// `currentLevelIndex`, it is not revealed and a decision level is left to play.
    void TryCreateOfferPanel(float seconds, int currentLevelIndex);

    int GetLevelIndexToPlay() const;
    int GetLastSavedLevelIndex() const { return GetLevelIndexToPlay(); }
    int SavedSkinDataIndex() const { return decisionLevelsSaveData_.skinSaveIndex; }
    /// Unless the live level came from the hub: stores the skin number and writes the save.
    void SaveSkinData(int index);
    bool HasSavedSkinData() const { return decisionLevelsSaveData_.skinSaveIndex != 0; }
    /// Unless the live level came from the hub: the next index + 1, written.
    void SaveLevelData();
    /// Debug reset: next index 0 and the default skin.
    void Test();

    /// The stored record; none when the key is absent or its text unreadable (logged).
    std::optional<game::DecisionLevelsSaveData> GetDecisionsLevelSaveData() const;
    void SetDecisionsLevelSaveData() const;

    void SendStartCompleteEventsToFirebase(const std::string& eventName);
    void SendDecisionEventsToFirebase(const std::string& eventName, const std::string& resultType);
    void SendRewardedContinueEventsToFirebase(const std::string& eventName);
    /// Adds or removes the analytics senders on the four request events.
    void ToggleEvents(bool isToggled);

    const engine::Ref<DecisionsLevelBase>& GetCurrentDecisionLevel() const {
        return CurrentDecisionLevel;
    }
    const std::shared_ptr<game::DecisionLevelsContainerData>& DecisionLevelsContainerData() const {
        return decisionLevelsContainerData;
    }
    const engine::Ref<DecisionLevelsCanvasController>& CanvasController() const {
        return canvasController;
    }
    /// True while a live level object exists.
    bool HasAnyDecisionLevelActive() const;
    bool IsAnimalLevelsActive() const;
    const engine::Ref<engine::Canvas>& CurrentTargetCanvas() const { return currentTargetCanvas_; }
    void SetCurrentTargetCanvas(engine::Ref<engine::Canvas> canvas) {
        currentTargetCanvas_ = std::move(canvas);
    }
    const game::DecisionLevelsSaveData& DecisionLevelsSaveData() const {
        return decisionLevelsSaveData_;
    }
    const std::vector<game::RevealData>& RevealData() const { return _revealData; }
    bool IsEnteredFromSpecialLevel() const { return isEnteredFromSpecialLevel_; }
    /// The index of the live level in the level list.
    int CurrentLevelListIndex() const { return _index; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("canvasController", &DecisionLevelsManager::canvasController);
    }

    /// The settings asset; "Config/DecisionLevelsContainerData" when the scene sets none.
    std::shared_ptr<game::DecisionLevelsContainerData> decisionLevelsContainerData;
    engine::Ref<DecisionLevelsCanvasController> canvasController;
    /// The step a new level starts at; reset to 0 on restart and completion.
    int latestStepIndex = 0;
    engine::Ref<DecisionsLevelBase> CurrentDecisionLevel;

    engine::Event<> OnDecisionLevelCreated;
    engine::Event<> OnDecisionLevelDestroyed;
    engine::Event<> OnSetPanelTransform;
    engine::Event<> OnSuccessPanelAppeared;
    engine::Event<> OnFailPanelCalled;
    engine::Event<> OnFailPanelAppeared;
    engine::Event<> OnGameOverPanelAppeared;
    engine::Event<> OnOfferPanelCalled;
    engine::Event<> OnBeforeDecisionLevelCreated;
    engine::Event<> OnTransitionCompleted;
    engine::Event<> OnLanguageChanged;
    engine::Event<> OnGiveSecondChance;
    /// Analytics requests: event name (and the result type's name).
    engine::Event<const std::string&> OnSendOfferPopupClickEvent;
    engine::Event<const std::string&, const std::string&> OnSendDecisionResultEvent;
    engine::Event<const std::string&> OnSendRewardedClickEvent;
    engine::Event<const std::string&> OnSendCompleteLevelEvent;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine OfferCheck(float seconds, int currentLevelIndex);
    /// The display entry at `index`, or none.
    std::optional<DisplayLevelData> DisplayEntry(int index) const;
    void AppendReveal(int levelIndex);

    engine::Ref<engine::Canvas> currentTargetCanvas_;
    game::DecisionLevelsSaveData decisionLevelsSaveData_;
    std::vector<game::RevealData> _revealData;
    bool isEnteredFromSpecialLevel_ = false;
    int _index = 0;
    std::vector<engine::ScopedSubscription> senders_;
};

} // namespace game

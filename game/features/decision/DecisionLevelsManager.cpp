/*
 * Keeps the state of decision-level play: it builds the live level from a template, announces each
 * stage through events and stores progress as JSON in the preferences. The saved index under key 0
 * picks the level on the offer path, while the hub path brings its own index and skips the
 * progress writes. RestartLevel builds the level anew, whereas ContinueLevel keeps the live
 * object. CompleteLevel only raises an event; DestroyLevel does the removal. OnStart has to run
 * first, since it loads the record and connects the analytics senders.
 */
#include "game/features/decision/DecisionLevelsManager.h"

#include "game/core/CustomBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "game/features/decision/DecisionLevelsCanvasController.h"
#include "game/features/decision/DecisionLevelsTemplate.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsManager);

namespace DecisionLevelsManagerDetail {

constexpr const char* kLevelIndexParameter = "CurrentAnimalLevelIndex";
constexpr const char* kStepIndexParameter = "CurrentAnimalLevelStepIndex";

void Send(const std::string& eventName, const services::AnalyticsParameters& parameters) {
    // Without a registered service the event is dropped silently.
    if (const auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        firebase->SendCustom(eventName, parameters);
    }
}

} // namespace DecisionLevelsManagerDetail

void DecisionLevelsManager::OnStart() {
    if (!decisionLevelsContainerData) {
        decisionLevelsContainerData = game::DecisionLevelsContainerData::Load();
    }
    decisionLevelsSaveData_ = GetDecisionsLevelSaveData().value_or(game::DecisionLevelsSaveData{});
    // Only key 0 is read; a record without it counts as a new player's.
    auto [next, added] = decisionLevelsSaveData_.levelSaveDataAsIndex.try_emplace(0, 0);
    // The index serves as a list position and as a count of finished levels, so a negative stored
    // value is raised to 0. The iterator points into the record, so the write that follows stores
    // the corrected value.
    if (next->second < 0) next->second = 0;
    SetDecisionsLevelSaveData();
    _revealData.clear();
    const auto display = decisionLevelsContainerData
                             ? decisionLevelsContainerData->DisplayLevelDataList()
                             : std::vector<DisplayLevelData>{};
    // A saved index of 2 with 4 display entries marks entries 0 and 1 as revealed; a saved index
    // of 7 is capped at 4, which keeps the loop inside the list.
    const int finished = std::min<int>(next->second, static_cast<int>(display.size()));
    for (int i = 0; i < finished; ++i) _revealData.push_back({display[i].displayIndex});
    ToggleEvents(true);
}

void DecisionLevelsManager::OnDestroy() {
    // Raised before the references are reset, so listeners can still reach the live level.
    OnDecisionLevelDestroyed.Raise();
    ToggleEvents(false);
    CurrentDecisionLevel.Reset();
    currentTargetCanvas_.Reset();
}

std::optional<game::DecisionLevelsSaveData>
DecisionLevelsManager::GetDecisionsLevelSaveData() const {
    const auto text = engine::StoredPreferences::GetString(DecisionsSaveData);
    if (text.empty()) return std::nullopt;
    auto data = game::DecisionLevelsSaveData::FromJson(text);
    if (!data) {
        engine::EngineLog::Error(std::string("Decision levels: the stored ") + DecisionsSaveData +
                                 " is not readable (" + text + "); a new record replaces it");
    }
    // An empty result makes OnStart begin with a default record and write it over the stored text.
    return data;
}

void DecisionLevelsManager::SetDecisionsLevelSaveData() const {
    // The whole record is written each time, so the skin and the level index are stored together
    // whichever of them changed.
    engine::StoredPreferences::SetString(DecisionsSaveData, decisionLevelsSaveData_.ToJson());
    engine::StoredPreferences::Save();
}

int DecisionLevelsManager::GetLevelIndexToPlay() const {
    const auto it = decisionLevelsSaveData_.levelSaveDataAsIndex.find(0);
    return it == decisionLevelsSaveData_.levelSaveDataAsIndex.end() ? 0 : it->second;
}

void DecisionLevelsManager::SaveSkinData(int index) {
    if (isEnteredFromSpecialLevel_) return;
    decisionLevelsSaveData_.skinSaveIndex = index;
    SetDecisionsLevelSaveData();
}

void DecisionLevelsManager::SaveLevelData() {
    if (isEnteredFromSpecialLevel_) return;
    // Moves the saved index on by one, for example from 2 to 3, without a cap at the end of the
    // level list. CreateDecisionLevel and OfferCheck therefore compare it with the list size
    // themselves.
    decisionLevelsSaveData_.levelSaveDataAsIndex[0] = GetLevelIndexToPlay() + 1;
    SetDecisionsLevelSaveData();
}

void DecisionLevelsManager::Test() {
    decisionLevelsSaveData_.levelSaveDataAsIndex[0] = 0;
    SaveSkinData(0);
    // SaveSkinData returns early for a level opened from the hub, so this write is what stores the
    // index reset on that path.
    SetDecisionsLevelSaveData();
}

bool DecisionLevelsManager::HasAnyDecisionLevelActive() const {
    return static_cast<bool>(CurrentDecisionLevel);
}

bool DecisionLevelsManager::IsAnimalLevelsActive() const {
    return decisionLevelsContainerData && decisionLevelsContainerData->IsAnimalLevelsActive();
}

std::optional<DisplayLevelData> DecisionLevelsManager::DisplayEntry(int index) const {
    if (!decisionLevelsContainerData) return std::nullopt;
    const auto display = decisionLevelsContainerData->DisplayLevelDataList();
    if (index < 0 || index >= static_cast<int>(display.size())) return std::nullopt;
    return display[index];
}

void DecisionLevelsManager::AppendReveal(int levelIndex) {
    // The argument is a position in the display list, but the value stored is that entry's
    // displayIndex, which is what OfferCheck compares. A position outside the list adds nothing.
    if (const auto entry = DisplayEntry(levelIndex)) _revealData.push_back({entry->displayIndex});
}

void DecisionLevelsManager::CreateDecisionLevel(bool isEnteredFromSpecialLevel, int index) {
    isEnteredFromSpecialLevel_ = isEnteredFromSpecialLevel;
    // Goes out while the previous level is still in CurrentDecisionLevel.
    OnBeforeDecisionLevelCreated.Raise();
    if (CurrentDecisionLevel) engine::Destroy(CurrentDecisionLevel->GetSceneObject());
    if (!isEnteredFromSpecialLevel) index = GetLevelIndexToPlay();
    _index = index;
    // Cleared before the checks below, so a failed creation leaves no level active instead of a
    // reference to the destroyed one.
    CurrentDecisionLevel = {};
    // Stands in when there is no settings asset; its size of 0 makes the range check reject every
    // index.
    static const std::vector<DecisionLevelsData> noLevels;
    const auto& levels = decisionLevelsContainerData ? decisionLevelsContainerData->LevelList()
                                                     : noLevels;
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        engine::EngineLog::Error("Decision levels: no decision level at index " +
                                 std::to_string(index));
        return;
    }
    const auto level = DecisionLevelsTemplate::Instantiate<DecisionsLevelBase>(
        levels[index].levelPrefab, GetTransform());
    if (!level) {
        engine::EngineLog::Error("Decision levels: the template " + levels[index].levelPrefab +
                                 " holds no decision level");
        return;
    }
    // Set before Init and the created event, so code run by either can find the new level here.
    // The step index is likewise in place before Init.
    CurrentDecisionLevel = level;
    level->SetCurrentStepIndex(latestStepIndex);
    level->Init(decisionLevelsContainerData, 0, index);
    OnDecisionLevelCreated.Raise();
    if (canvasController) canvasController->GetSceneObject()->SetActive(true);
    // Reached only after a successful creation, so a failed one does not use up the offer. A
    // restart on this path adds the same entry again, which does not alter the any_of test in
    // OfferCheck.
    if (!isEnteredFromSpecialLevel) AppendReveal(index);
}

void DecisionLevelsManager::RestartLevel() {
    // Must be zeroed first, because CreateDecisionLevel passes it to the new level. The entry flag
    // is handed on, so a restarted hub level still leaves the save alone.
    latestStepIndex = 0;
    CreateDecisionLevel(isEnteredFromSpecialLevel_, _index);
}

void DecisionLevelsManager::ContinueLevel() {
    if (canvasController) canvasController->DestroyFailPanel();
    if (CurrentDecisionLevel) CurrentDecisionLevel->GiveSecondChange();
    OnGiveSecondChance.Raise();
}

void DecisionLevelsManager::CompleteLevel() {
    OnDecisionLevelDestroyed.Raise();
}

void DecisionLevelsManager::DestroyLevel() {
    if (CurrentDecisionLevel) engine::Destroy(CurrentDecisionLevel->GetSceneObject());
    // Lets later saves through again after a level from the hub.
    isEnteredFromSpecialLevel_ = false;
    CurrentDecisionLevel = {};
}

engine::Routine DecisionLevelsManager::CRCreateFailPanel() {
    OnFailPanelCalled.Raise();
    co_await engine::WaitSeconds(0.1);
    // Read after the wait, so it reflects the level as it is then. Step 0 or no live level leads
    // to game over; step 2, for example, leads to the fail panel.
    const bool atFirstStep = !CurrentDecisionLevel || CurrentDecisionLevel->CurrentStepIndex() == 0;
    if (atFirstStep) {
        OnGameOverPanelAppeared.Raise();
    } else {
        OnFailPanelAppeared.Raise();
    }
}

void DecisionLevelsManager::CreateWinPanel() {
    OnSuccessPanelAppeared.Raise();
}

void DecisionLevelsManager::CreateOfferPanel() {
    // Comes first so that listeners placing the panel are notified before the offer is called.
    OnSetPanelTransform.Raise();
    OnOfferPanelCalled.Raise();
}

void DecisionLevelsManager::TryCreateOfferPanel(float seconds, int currentLevelIndex) {
    // Returns at once; the outcome shows only through the events CreateOfferPanel raises.
    StartRoutine(OfferCheck(seconds, currentLevelIndex));
}

engine::Routine DecisionLevelsManager::OfferCheck(float seconds, int currentLevelIndex) {
    co_await engine::WaitSeconds(seconds);
    if (!decisionLevelsContainerData) co_return;
    // The conditions are evaluated after the delay, so a level created in the meantime already
    // counts as revealed.
    const auto display = decisionLevelsContainerData->DisplayLevelDataList();
    const bool offered = std::any_of(display.begin(), display.end(), [&](const auto& entry) {
        return entry.displayIndex == currentLevelIndex;
    });
    const bool revealed = std::any_of(_revealData.begin(), _revealData.end(), [&](const auto& r) {
        return r.popupLevelIndex == currentLevelIndex;
    });
    // A display list longer than the level list would offer a level that does not exist.
    const bool levelLeft =
        GetLevelIndexToPlay() < static_cast<int>(decisionLevelsContainerData->LevelList().size());
    // Take display indexes 5 and 9, two levels, a saved index of 1 and 5 already revealed. Then 9
    // opens the offer, 5 is refused as revealed and 7 as not listed. Once the saved index reaches
    // 2, nothing is offered.
    if (offered && !revealed && levelLeft) CreateOfferPanel();
}

void DecisionLevelsManager::SendStartCompleteEventsToFirebase(const std::string& eventName) {
    // Read at the time of the call, so an event sent after SaveLevelData carries the index already
    // raised.
    const int levelIndex = GetLevelIndexToPlay();
    DecisionLevelsManagerDetail::Send(
        eventName, {{DecisionLevelsManagerDetail::kLevelIndexParameter, levelIndex}});
    engine::EngineLog::Log("name " + eventName + " dict " +
                           DecisionLevelsManagerDetail::kLevelIndexParameter + " " +
                           std::to_string(levelIndex));
}

void DecisionLevelsManager::SendDecisionEventsToFirebase(const std::string& eventName,
                                                         const std::string& resultType) {
    // Step 0 is reported when no level is live, the same value as for a level at its first step.
    const int step = CurrentDecisionLevel ? CurrentDecisionLevel->CurrentStepIndex() : 0;
    DecisionLevelsManagerDetail::Send(
        eventName, {{DecisionLevelsManagerDetail::kLevelIndexParameter, GetLevelIndexToPlay()},
                    {DecisionLevelsManagerDetail::kStepIndexParameter, step},
                    {"DecisionButtonType", resultType}});
}

void DecisionLevelsManager::SendRewardedContinueEventsToFirebase(const std::string& eventName) {
    const int step = CurrentDecisionLevel ? CurrentDecisionLevel->CurrentStepIndex() : 0;
    DecisionLevelsManagerDetail::Send(
        eventName, {{DecisionLevelsManagerDetail::kLevelIndexParameter, GetLevelIndexToPlay()},
                    {DecisionLevelsManagerDetail::kStepIndexParameter, step}});
}

void DecisionLevelsManager::ToggleEvents(bool isToggled) {
    // Dropping the old subscriptions first keeps a repeated call with true from sending each event
    // twice.
    senders_.clear();
    if (!isToggled) return;
    // These lambdas hold a bare this, so the subscriptions must not outlive the manager; OnDestroy
    // clears them.
    senders_.emplace_back(OnSendOfferPopupClickEvent, [this](const std::string& name) {
        SendStartCompleteEventsToFirebase(name);
    });
    senders_.emplace_back(OnSendCompleteLevelEvent, [this](const std::string& name) {
        SendStartCompleteEventsToFirebase(name);
    });
    senders_.emplace_back(OnSendDecisionResultEvent,
                          [this](const std::string& name, const std::string& resultType) {
                              SendDecisionEventsToFirebase(name, resultType);
                          });
    senders_.emplace_back(OnSendRewardedClickEvent, [this](const std::string& name) {
        SendRewardedContinueEventsToFirebase(name);
    });
}

} // namespace game

/*
 * Carries a level from set-up to its end on behalf of the scripts derived from it. Initialize
 * gathers the mechanics under one container, which is what lets the end of the level find and
 * disable them again. CompleteByTime marks the level complete, notifies listeners and asks for the
 * next-level panel at once or, when a mission reward was granted, after the mission menu closes;
 * both ways meet in ShowNextLevelPanel and share _currentDuration. The counter methods only keep
 * and compare numbers, so scripts decide when to check them. Playback methods addressed by cue
 * position look the cue up through FindCue and defer the sound through AfterFrames.
 */
#include "game/levels/LevelBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "framework/core/StaticState.h"
#include "framework/log/DebugLine.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/EtcPanel.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/mechanics/UISlot.h"
#include "game/levels/mechanics/drag/Drag.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelBase);

namespace {

/// Local y below which a drag under the mechanics container is parked off screen.
constexpr float kParkedBelowY = -700.f;

} // namespace

LevelBase::LevelBase() {
    // Reserved room, not a limit: a script can register more than three mechanics at the cost of a
    // reallocation.
    Mechanics.reserve(3);
}

// The event is built on the first call and never deleted, so references handed out stay valid.
// StaticState receives a callback that clears the subscribers but keeps the event object itself.
engine::Event<LevelMode, float>& LevelBase::OnShowNextLevelPanelWithLevelType() {
    static auto* event = [] {
        auto* made = new engine::Event<LevelMode, float>();
        framework::StaticState::Register([made] { made->Clear(); });
        return made;
    }();
    return *event;
}

void LevelBase::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (ignoreTriggers) return;
    CounterCurrentLevel = 0;
    if (UiManager) MechanicPanel = UiManager->MechanicPanel;
    // Needs the MechanicPanel set just above, and runs before the re-parenting below, so it looks
    // only at children already in the container.
    CheckAndFixUiPositions();
    const auto object = GetSceneObject();
    if (!mechanics) return;
    const auto container = mechanics->GetTransform();
    for (const auto& mechanic : object->GetComponentsInChildren<MechanicBase>()) {
        const auto transform = mechanic->GetSceneObject()->GetTransform();
        // Mechanics nested deeper or placed elsewhere in the level become direct children, because
        // SetDisableAllMechanics looks no further down than that.
        if (transform->Parent() != container) transform->SetParent(container, true);
    }
}

void LevelBase::CheckAndFixUiPositions() {
    const auto root = GetSceneObject()->GetTransform();
    if (root->ChildCount() <= kMechanicsChildIndex) return;
    const auto container = root->GetChild(kMechanicsChildIndex);
    if (!MechanicPanel || !MechanicPanel->BottomSlots ||
        MechanicPanel->BottomSlots->Slots.empty() || !MechanicPanel->BottomSlots->Slots[0]) {
        return;
    }
    // The first slot's height stands for the whole row; each moved drag keeps its own x.
    const float slotY = MechanicPanel->BottomSlots->Slots[0]->InitialPos.y;
    for (int i = 0; i < container->ChildCount(); ++i) {
        const auto child = container->GetChild(i);
        if (!child->GetSceneObject()->GetComponent<Drag>()) continue;
        const auto position = child->LocalPosition();
        // With slotY at -520, a drag at (120, -900) moves to (120, -520, 0), while one at exactly
        // -700 stays because the comparison is strict.
        if (position.y < kParkedBelowY) child->SetLocalPosition({position.x, slotY, 0.f});
    }
}

void LevelBase::ForcePlayScreen() {
    PlayScreen();
}

void LevelBase::PlayScreen() {
    if (Skeleton_0) SkeletonTools::Play(Skeleton_0);
}

void LevelBase::CompleteByTime(float duration) {
    // Set before listeners are notified, so code reacting to the completion already reads the
    // level as complete.
    SetIsLevelComplete(true);
    EventManager->CompleteLevel();
    EventManager->SetInteractableHomePageButton(false);
    // Kept in a member because EventPanelClosed runs later, without a parameter, and needs the
    // same delay.
    _currentDuration = duration;
    const auto levels = game::GameManager::LevelsOf(GameManager);
    auto& typed = OnShowNextLevelPanelWithLevelType();
    if (!typed.Empty())
        typed.Raise(levels ? levels->currentLevelMode : LevelMode::Normal, duration);

    const auto& mission = GameManager ? GameManager->ChristmasEventManager
                                      : engine::Ref<game::ChristmasEventManager>();
    // Without a mission manager or a granted reward nothing has to be waited for, so the panel is
    // requested here and the menu subscription below is skipped.
    if (!mission || !mission->IsRewardGranted()) {
        ShowNextLevelPanel(_currentDuration);
        return;
    }
    if (UiManager && UiManager->HintPanel) {
        UiManager->HintPanel->ActivateHintButton();
        UiManager->HintPanel->DisableHintButton();
    }
    const auto menu = UiManager ? UiManager->ChristmasProgressionMenuPanel
                                : engine::Ref<game::ChristmasProgressionMenuPanel>();
    if (!menu) return;
    auto self = Self<LevelBase>();
    // The token and the menu are stored as a pair: UnsubscribeEventPanel needs both to take this
    // handler off again.
    eventPanelToken_ = menu->OnEventPanelClosed.Subscribe([self] {
        if (self) self->EventPanelClosed();
    });
    eventPanelMenu_ = menu;
}

void LevelBase::CompleteBySkeleton(std::uint8_t index) {
    CompleteByTime(SkeletonTools::Duration(Skeleton_0, index));
}

void LevelBase::ShowNextLevelPanel(float duration) {
    const auto levels = game::GameManager::LevelsOf(GameManager);
    if (StreamingManager) {
        StreamingManager->ShowNextLevelPanel(levels ? levels->currentLevelId : std::string(),
                                             duration);
    }
    SetDisableAllMechanics();
    if (LevelHint) LevelHint->KillAll();
}

void LevelBase::EventPanelClosed() {
    // Unsubscribing comes first so that a later closing of the same menu does not request the
    // panel again for this level.
    UnsubscribeEventPanel();
    ShowNextLevelPanel(_currentDuration);
}

// Token 0 means no subscription. Both members are cleared at the end, so the call from OnDestroy
// does nothing when EventPanelClosed has already run.
void LevelBase::UnsubscribeEventPanel() {
    if (eventPanelMenu_.Get() && eventPanelToken_ != 0) {
        eventPanelMenu_->OnEventPanelClosed.Unsubscribe(eventPanelToken_);
    }
    eventPanelToken_ = 0;
    eventPanelMenu_.Reset();
}

void LevelBase::SetDisableAllMechanics() {
    const auto root = GetSceneObject()->GetTransform();
    if (root->ChildCount() <= kMechanicsChildIndex) return;
    const auto container = root->GetChild(kMechanicsChildIndex);
    for (int i = 0; i < container->ChildCount(); ++i) {
        if (const auto mechanic =
                container->GetChild(i)->GetSceneObject()->GetComponent<MechanicBase>())
            mechanic->Disable();
    }
}

// Works on the list the script registered and switches whole objects, unlike
// SetDisableAllMechanics, which walks the container and calls Disable on the components.
void LevelBase::ControlMechanics(bool isActive) {
    for (const auto& mechanic : Mechanics) {
        if (mechanic) mechanic->GetSceneObject()->SetActive(isActive);
    }
}

void LevelBase::SetCurrentMechanic(const engine::Ref<MechanicBase>& mechanic) {
    currentMechanic = mechanic;
}

// Sets the goal only. The running count is left as it is, so a script starting a second round
// calls ResetCounter as well.
void LevelBase::SetCounterForComplete(Action onCompleteCounter, int counter) {
    CounterMaxLevel = counter;
    OnCompleteCounter = std::move(onCompleteCounter);
}

// Counting never triggers completion by itself; the script follows up with CheckCounterForComplete
// or IsCounterComplete.
void LevelBase::IncreaseCounter() {
    ++CounterCurrentLevel;
    framework::DebugLine::Log("CounterCurrentLevel", CounterCurrentLevel);
}

// With a goal of 3, counts 1 and 2 do nothing, 3 runs the action and 4 no longer does. The action
// is not cleared, so checking twice at 3 runs it twice.
void LevelBase::CheckCounterForComplete() {
    if (CounterMaxLevel == CounterCurrentLevel && OnCompleteCounter) OnCompleteCounter();
}

// Compares the numbers alone, so it is already true before a goal is set, when both are 0.
bool LevelBase::IsCounterComplete() const {
    return CounterMaxLevel == CounterCurrentLevel;
}

void LevelBase::ResetCounter() {
    CounterCurrentLevel = 0;
}

void LevelBase::ShowCross(bool isActive) {
    if (UiManager && UiManager->EtcPanel) UiManager->EtcPanel->ShowCross(isActive);
}

bool LevelBase::IsLevelComplete() const {
    const auto levels = game::GameManager::LevelsOf(GameManager);
    return levels && levels->IsLevelComplete;
}

void LevelBase::SetIsLevelComplete(bool value) {
    if (const auto levels = game::GameManager::LevelsOf(GameManager))
        levels->IsLevelComplete = value;
}

// The pointer refers into IndexTime and holds only until that list changes. Callers therefore copy
// the index and frame out of it before they defer anything.
const IndexTimeForAudio* LevelBase::FindCue(int position) const {
    if (position >= 0 && position < static_cast<int>(IndexTime.size())) {
        return &IndexTime[static_cast<std::size_t>(position)];
    }
    const auto object = GetSceneObject();
    engine::EngineLog::Error("Level '" + (object ? object->Name() : std::string()) +
                             "' has no audio cue at position " + std::to_string(position) + " (" +
                             std::to_string(IndexTime.size()) + " cues).");
    return nullptr;
}

IndexFrame LevelBase::GetAudioTime(int position) const {
    const auto* cue = FindCue(position);
    return cue ? IndexFrame(cue->Index, cue->Frame) : IndexFrame();
}

// Without an audio manager the action is dropped, not run at once. The cast to float keeps
// fractions: at 30 frames per second, 45 frames give 1.5 s.
void LevelBase::AfterFrames(int frames, Action action) {
    if (!AudioManager) return;
    AudioManager->CallAudioPlayFunctionWithDelay(
        static_cast<float>(frames) / IndexFrame::kFramesPerSecond, std::move(action));
}

void LevelBase::PlayLevelAudio(int position, bool isLooped, float interval) {
    const auto* cue = FindCue(position);
    if (!cue) return;
    auto audio = AudioManager;
    const int index = cue->Index;
    // Captures copies of the audio reference and the clip index, not the cue or the level, so the
    // delayed call does not depend on either still being there.
    AfterFrames(cue->Frame, [audio, index, isLooped, interval] {
        if (audio) audio->PlayLevelAudio(index, isLooped, interval);
    });
}

// All cues are scheduled in this one call and each waits for its own frame from now, so they can
// overlap; none waits for the one before it to end.
void LevelBase::PlayAllLevelAudios() {
    for (int i = 0; i < static_cast<int>(IndexTime.size()); ++i) {
        PlayLevelAudio(i, IndexTime[static_cast<std::size_t>(i)].IsLooped, 0.f);
    }
}

void LevelBase::PlayLevelAudioManually(int position, int startFrame) {
    const auto* cue = FindCue(position);
    if (!cue) return;
    auto audio = AudioManager;
    const int index = cue->Index;
    AfterFrames(startFrame, [audio, index] {
        if (audio) audio->PlayLevelAudio(index, false, 0.f);
    });
}

void LevelBase::StartLoopingLevelAudio(int position, int startFrame) {
    const auto* cue = FindCue(position);
    if (!cue) return;
    auto audio = AudioManager;
    // Here the cue's frame is a repeat period, not a delay: a cue at frame 60 with startFrame 15
    // begins after 0.5 s and repeats every 2 s.
    const IndexFrame timing(cue->Index, cue->Frame);
    AfterFrames(startFrame, [audio, timing] {
        if (audio) audio->StartLoopingLevelAudio(timing.Index, timing.Time);
    });
}

void LevelBase::StartLevelAudioByCounter(int position, int count, int startFrame) {
    const auto* cue = FindCue(position);
    if (!cue) return;
    auto audio = AudioManager;
    // With a cue at frame 30, startFrame 15 and count 3, the request goes out after 0.5 s for
    // three plays 1 s apart.
    const IndexFrame timing(cue->Index, cue->Frame);
    AfterFrames(startFrame, [audio, timing, count] {
        if (audio) audio->StartLevelAudioByCounter(timing.Index, timing.Time, count);
    });
}

void LevelBase::PlayLevelAudioByName(const std::string& name, std::uint8_t startFrame) {
    auto audio = AudioManager;
    AfterFrames(startFrame, [audio, name] {
        if (audio) audio->PlayLevelAudioByName(name);
    });
}

void LevelBase::StopLevelAudio(int) {}

void LevelBase::StopAllLevelAudio() {
    if (AudioManager) AudioManager->StopAllLevelAudios();
}

void LevelBase::StopLevelAudioLooping() {
    if (AudioManager) AudioManager->StopLevelAudioLooping();
}

void LevelBase::SetMechanicObject() {
    const auto object = GetSceneObject();
    const auto found = object->GetTransform()->Find("Mechanics");
    // A failed search empties the reference instead of keeping an earlier one; Initialize then
    // returns before it re-parents anything.
    mechanics = found ? found->GetSceneObject() : engine::Ref<engine::SceneObject>();
    if (!mechanics) engine::EngineLog::Error(object->Name() + " -- null");
}

void LevelBase::OnDestroy() {
    // Done before the base clean-up, so a menu that outlives the level does not call back into it.
    UnsubscribeEventPanel();
    CustomBehaviour::OnDestroy();
}

} // namespace game

/*
 * Runs a six-step dressing level in which each left or right choice is animated, recorded and
 * followed by a new pair of bubbles. The panel raises CurrentStep and then announces the choice.
 * PlaySelectionSkeleton takes it, and two things run side by side: the chosen bubble's flight,
 * whose landing records the choice, and the character's animation, whose end starts StepChange.
 * StepChange brings the next bubbles and unlocks the choice, or after the sixth opens the panel's
 * curtains. Code that runs after a choice therefore sees the number of the next step.
 */
#include "game/features/leftorright/LeftOrRightLevel.h"

#include "game/levels/assets/LevelScriptNeeds.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/UIManager.h"
#include "game/features/leftorright/BubbleController.h"
#include "game/features/leftorright/LeftOrRightCategoryTab.h"
#include "game/features/leftorright/LeftOrRightPanel.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

QUIMBLY_REGISTER_LEVEL(LeftOrRightLevel, {.animationIndices = {0, 1, 2, 3}});

namespace LeftOrRightLevelDetail {

constexpr int kIdleAnimation = 0;
constexpr int kFinalPoseAnimation = 3;
constexpr float kBackdropScale = 200.f;

} // namespace LeftOrRightLevelDetail

void LeftOrRightLevel::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    LevelBase::Initialize(gameManager);
    // The step is set before the panel is activated, because the panel's Init hands CurrentStep to
    // its tabs.
    SetCurrentStep(1);
    // The panel sets itself up from the level while it still sits inside it.
    if (leftOrRightPanel) leftOrRightPanel->Activate(true);
    MovePanelToUiRoot();
    // Loaded before the bubbles are made, since CreateBubbles passes the catalogue to each one.
    selectionContainer_ = LeftOrRightSelectionContainer::Load(selectionContainer);
    if (selectionContainer_) selectionContainer_->Initialize(Skeleton_0);
    ToggleEvents(true);
    CreateBubbles();
}

void LeftOrRightLevel::MovePanelToUiRoot() {
    const auto& root = GameManager::Instance;
    if (!leftOrRightPanel || !root || !root->UiManager || !root->UiManager->MOVIE_1) return;
    const auto panel = leftOrRightPanel->GetTransform();
    panel->SetParent(root->UiManager->MOVIE_1->GetTransform(), false);
    panel->SetLocalPosition({});
    if (const auto rect = leftOrRightPanel->GetComponent<engine::RectTransform>()) {
        // Anchors at the parent's corners with a zero size delta make the panel exactly as large
        // as the layer.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
    }
}

void LeftOrRightLevel::ToggleEvents(bool isToggled) {
    optionSelected_.Disconnect();
    const auto& root = GameManager::Instance;
    if (!isToggled || !root || !root->EventManager) return;
    auto self = Self<LeftOrRightLevel>();
    optionSelected_ = engine::ScopedSubscription(root->EventManager->OnLeftOrRightOptionSelected,
                                                 [self](bool isLeftSelected) {
                                                     if (self) self->PlaySelectionSkeleton(isLeftSelected);
                                                 });
}

void LeftOrRightLevel::PlaySelectionSkeleton(bool isLeftSelected) {
    // The flag stays set until StepChange has the next bubbles ready. After the sixth choice it is
    // not cleared, so no further choice plays.
    if (_isCurrentOptionSelected) return;
    _isCurrentOptionSelected = true;
    StartRoutine(PlaySelection(isLeftSelected));
}

engine::Routine LeftOrRightLevel::PlaySelection(bool isLeftSelected) {
    SettingsPanel::TryVibrate(services::VibrationType::Medium);
    PlaySelectSkeleton(isLeftSelected ? 1 : 2);
    // The character's animation goes on during these waits. The sound and the flight start after
    // 0.25 s, and 0.25 s later the step's bubbles are told to shrink, including the one that flew.
    co_await engine::WaitRealtime(0.25);
    const auto& root = GameManager::Instance;
    if (bubbleClickSound && root && root->AudioManager && root->AudioManager->IsMusicAudioSourceEnabled()) {
        bubbleClickSound->Play();
    }
    MoveBubbleToTab(isLeftSelected);
    co_await engine::WaitRealtime(0.25);
    for (const auto& bubble : bubbleControllers) {
        if (bubble) bubble->ScaleDown();
    }
}

void LeftOrRightLevel::MoveBubbleToTab(bool isLeftSelected) {
    const std::size_t index = isLeftSelected ? 0 : 1;
    if (index >= bubbleControllers.size() || !bubbleControllers[index]) return;
    const auto tab = leftOrRightPanel ? leftOrRightPanel->CurrentTab() : engine::Ref<LeftOrRightCategoryTab>();
    // With no tab the target is the origin, and the landing still records the choice.
    const auto target = tab ? tab->GetTransform()->Position() : engine::Vector3{};
    const auto& bubble = bubbleControllers[index];
    // The icon and the burst leave the bubble, which is gone before the icon lands: the level
    // switches the icon off itself and takes both away when it goes.
    const auto icon = bubble->iconRenderer;
    if (icon) released_.push_back(icon->GetSceneObject());
    if (bubble->bubbleParticle) released_.push_back(bubble->bubbleParticle);
    bubble->MoveToTab(
        target, [self = Self<LeftOrRightLevel>(), isLeftSelected, icon, tab] {
            if (!self) return;
            // The step has already moved on: after the first choice CurrentStep is 2, so category
            // 1 is recorded, while CreateBubbles used CurrentStep - 1 = 0 as the record index for
            // that same step. The bubble has to land before the next choice raises the step again.
            self->UpdateTemporarySaveData(static_cast<CategoryType>(self->CurrentStep - 1), isLeftSelected);
            const auto& root = GameManager::Instance;
            if (root && root->EventManager) root->EventManager->UpdateLeftOrRightTab(self->CurrentStep);
            if (tab) tab->ScaleUpDown();
            SettingsPanel::TryVibrate(services::VibrationType::Medium);
            GenericTools::SetActive(icon, false);
        });
}

void LeftOrRightLevel::PlaySelectSkeleton(int index) {
    SkeletonTools::SwitchWithComplete(Skeleton_0, index, false, false,
                                      WeakAction(*this, &LeftOrRightLevel::TryStartIdle));
}

void LeftOrRightLevel::TryStartIdle() {
    // Stops a step change that is still running, so that two of them don't both add bubbles.
    StopRoutine();
    stepChange_ = StartRoutine(StepChange());
}

engine::Routine LeftOrRightLevel::StepChange() {
    // True once the panel has raised the step from 6 to 7.
    if (CurrentStep > MAX_STEP_COUNT) {
        co_await engine::WaitSeconds(0.5);
        if (!leftOrRightPanel) co_return;
        // Called when the panel's second curtain animation ends, by which time the social page is
        // already set up. With the panel's playTestCurtain set it is not called.
        leftOrRightPanel->OpenUpCurtains(WeakAction(*this, [](LeftOrRightLevel& self) {
            if (self.background) {
                self.background->SetSprite(self.socialPageSpriteBackground);
                const float scale = LeftOrRightLevelDetail::kBackdropScale;
                self.background->GetTransform()->SetLocalScale({scale, scale, scale});
            }
            SkeletonTools::Switch(self.Skeleton_0, LeftOrRightLevelDetail::kFinalPoseAnimation, true, false);
        }));
        co_return;
    }
    SkeletonTools::Switch(Skeleton_0, LeftOrRightLevelDetail::kIdleAnimation, true, false);
    co_await engine::WaitSeconds(0.75);
    // The old bubbles are already on their way out.
    bubbleControllers.clear();
    CreateBubbles();
    // The new bubbles get 0.35 s on screen before a choice is accepted again.
    co_await engine::WaitSeconds(0.35);
    const auto& root = GameManager::Instance;
    if (root && root->EventManager) root->EventManager->ActivateLeftOrRightOptionSelection();
    _isCurrentOptionSelected = false;
}

void LeftOrRightLevel::CreateBubbles() {
    if (CurrentStep > MAX_STEP_COUNT) return;
    // Left goes first because MoveBubbleToTab finds the bubbles by position, 0 for left and 1 for
    // right.
    for (const bool isLeft : {true, false}) {
        const auto& anchor = isLeft ? leftBubbleTransform : rightBubbleTransform;
        auto made = engine::Resources::Instantiate(bubbleTemplate, anchor);
        const auto bubble = made.root ? made.root->GetComponent<BubbleController>() : engine::Ref<BubbleController>();
        if (!bubble) {
            engine::EngineLog::Error("Left or right: the bubble template " + bubbleTemplate + " did not instantiate");
            continue;
        }
        made.root->GetTransform()->SetLocalPosition({});
        bubble->Initialize(selectionContainer_, isLeft, CurrentStep - 1);
        bubbleControllers.push_back(bubble);
    }
}

void LeftOrRightLevel::UpdateTemporarySaveData(CategoryType categoryType, bool isLeftSideSelected) {
    selectionTemporarySaveData.push_back({categoryType, isLeftSideSelected});
}

void LeftOrRightLevel::SetAllSkins() {
    SetSnapshotSkins(Skeleton_0);
}

void LeftOrRightLevel::SetSnapshotSkins(const engine::Ref<engine::Skeleton>& skeleton) {
    if (!selectionContainer_) return;
    // Choices are applied in the order they were recorded. The catalogue takes the side as a
    // number: 1 is left, 2 is right.
    for (const auto& choice : selectionTemporarySaveData) {
        selectionContainer_->SetSkin(skeleton, choice.categoryType,
                                     choice.isLeftSideSelected ? 1 : 2);
    }
}

void LeftOrRightLevel::SetSkin(CategoryType categoryType, int index) {
    if (selectionContainer_) selectionContainer_->SetSkin(Skeleton_0, categoryType, index);
}

void LeftOrRightLevel::StopRoutine() {
    stepChange_.Stop();
}

void LeftOrRightLevel::OnDisable() {
    ToggleEvents(false);
    StopRoutine();
}

void LeftOrRightLevel::OnDestroy() {
    for (const auto& object : released_) {
        // An icon or burst may be gone already, hence the check on each reference.
        if (object) engine::Destroy(object);
    }
    released_.clear();
    LevelBase::OnDestroy();
}

} // namespace game

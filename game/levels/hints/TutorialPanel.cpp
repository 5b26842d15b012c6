/*
 * Reacts to level and ad events by placing or removing a copy of a tutorial template.
 * InitializePanel makes the subscriptions, the create-level event leads to CreateTutorial, and
 * level completion or a shown rewarded video leads to TryToDestroyTutorial. CreatedLevel links the
 * two paths, and the remote switch is asked again on each use.
 */
#include "game/levels/hints/TutorialPanel.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/hints/TutorialControl_AB.h"
#include "services/ads/RewardedVideoAd.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TutorialPanel);

void TutorialPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    hub_ = EventManager;
    // Drops earlier subscriptions first, so a repeated set-up does not handle an event twice.
    subscriptions_.clear();
    subscriptions_.emplace_back(hub_->OnCreateLevel,
                                WeakAction(*this, &TutorialPanel::CreateTutorial));
    subscriptions_.emplace_back(hub_->OnCompleteLevel,
                                WeakAction(*this, &TutorialPanel::TryToDestroyTutorial));
    subscriptions_.emplace_back(
        services::Kestrow::RewardedVideo().Shown,
        WeakHandler(*this, [](TutorialPanel& panel, const services::AdDTO&) {
            panel.TryToDestroyTutorial();
        }));
}

void TutorialPanel::ShowPanel() {
    GenericTools::SetActive(SubMain, IsEnabled());
}

void TutorialPanel::HidePanel() {
    GenericTools::SetActive(SubMain, false);
}

void TutorialPanel::CreateTutorial() {
    auto hintPanel = UiManager ? UiManager->HintPanel : engine::Ref<game::HintPanel>();
    // Shown before any of the checks, so every early return leaves the hint panel up; it is hidden
    // again only once a copy exists.
    if (hintPanel) hintPanel->ShowPanel();
    auto levels = game::GameManager::LevelsOf();
    // A level created before the switch has been read, within its first 3 s, gets no tutorial and
    // keeps the hint panel.
    if (!levels || levels->currentLevelMode != LevelMode::Normal || !IsEnabled()) return;
    auto original = FindTemplate();
    if (!original) return;
    auto level = levels->CurrentLevel;
    auto copy = engine::Clone(original->GetSceneObject(),
                              level ? level->GetTransform() : engine::Ref<engine::Transform>());
    if (!copy) return;
    // The copy inherits the template's inactive state, so it must be switched on before its start
    // step can run StartTutorial.
    copy->SetActive(true);
    CreatedLevel = copy;
    if (hintPanel) hintPanel->HidePanel();
}

void TutorialPanel::TryToDestroyTutorial() {
    if (CreatedLevel) engine::Destroy(CreatedLevel);
}

// Looks at the level name alone; neither the level mode nor the switch is considered.
bool TutorialPanel::IsCurrentLevelTutorial() const {
    return static_cast<bool>(FindTemplate());
}

engine::Ref<TutorialBase> TutorialPanel::FindTemplate() const {
    auto levels = game::GameManager::LevelsOf();
    if (!levels) return {};
    const auto name = levels->CurrentLevelName();
    for (const auto& tutorial : Tutorials) {
        // Empty list entries are skipped, and when two templates carry the same level name the
        // earlier one wins.
        if (tutorial && tutorial->LevelName == name) return tutorial;
    }
    return {};
}

bool TutorialPanel::IsEnabled() {
    return TutorialControl_AB::Instance()->TutorialPanelEnabled;
}

void TutorialPanel::OnDestroy() {
    // Before the base drops the hub the subscriptions refer to.
    subscriptions_.clear();
    hub_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game

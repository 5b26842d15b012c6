/*
 * Shows how far the player is in the special chapter being played. The hub's special-level event
 * delivers the chapter, which is kept here and given to the bar; each level load event then moves
 * the bar using that kept chapter. Normal mode and the home page hide the panel, but the chapter
 * stays held until the next one replaces it or the panel is destroyed.
 */
#include "game/features/specials/SpecialLevelsChapterProgressPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/WeakAction.h"
#include "game/features/specials/SpecialLevelChapterProgressBar.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsChapterProgressPanel);

void SpecialLevelsChapterProgressPanel::InitializePanel(
    const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    // Keeps a repeated initialization from doubling the handlers.
    subscriptions_.clear();
    if (!EventManager) return;
    auto& hub = *EventManager;
    subscriptions_.emplace_back(
        hub.OnSetLevelTypeToSpecial,
        WeakHandler(*this, [](SpecialLevelsChapterProgressPanel& self,
                              const std::shared_ptr<SpecialLevelChapter>& chapter) {
            self.SetSpecialChapterAndShowPanel(chapter);
        }));
    const auto hide = WeakAction(*this, &SpecialLevelsChapterProgressPanel::HidePanel);
    subscriptions_.emplace_back(hub.OnSetLevelTypeToNormal, hide);
    subscriptions_.emplace_back(hub.OnShowHomePagePanel, hide);
    subscriptions_.emplace_back(
        hub.OnLoadLevelAsset,
        WeakAction(*this, &SpecialLevelsChapterProgressPanel::SetProgressBar));
}

void SpecialLevelsChapterProgressPanel::SetSpecialChapterAndShowPanel(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    specialLevelChapter = chapter;
    if (progressBar) {
        if (RemoteConfigManager::IsDifficultyModeOn()) {
            // Only the bar's object is hidden: the bar still receives its chapter and the panel is
            // still shown.
            if (const auto bar = progressBar->GetSceneObject()) bar->SetActive(false);
        }
        progressBar->SetSpecialLevelChapter(chapter);
    }
    ShowPanel();
}

void SpecialLevelsChapterProgressPanel::SetProgressBar() {
    // A level load may come before any special chapter was set, and then there is nothing to show.
    // Example: 2 completed levels put the bar at 3.
    if (specialLevelChapter && progressBar) {
        progressBar->SetProgressBar(specialLevelChapter->CompletedLevelNumber() + 1);
    }
}

void SpecialLevelsChapterProgressPanel::OnDestroy() {
    subscriptions_.clear();
    specialLevelChapter.reset();
    UIPanel::OnDestroy();
}

} // namespace game

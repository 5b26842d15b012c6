/*
 * Runs the result page of a finished left-or-right level. Enabling it pops it in, saves the social
 * page and copies that page's amounts into the texts, while Init dresses the character and chooses
 * between the page's own button and a delayed next-level panel. Both ways on end in NextLevel,
 * which completes the level a single time and leaves the closing fade to a routine on the level's
 * panel.
 */
#include "game/features/leftorright/SnapshotPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/IntegerExtensions.h"
#include "game/core/ui/UIManager.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/features/leftorright/LeftOrRightPanel.h"
#include "game/features/leftorright/LeftOrRightSocialPage.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SnapshotPage);

namespace SnapshotPageDetail {

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

engine::Ref<NextLevelPanel> NextLevelPanelOfRoot() {
    const auto& root = GameManager::Instance;
    return root && root->UiManager ? root->UiManager->NextLevelPanel : engine::Ref<game::NextLevelPanel>();
}

} // namespace SnapshotPageDetail

void SnapshotPage::OnEnable() {
    // Starts from zero so that the page grows from nothing; OutBack overshoots full size a little
    // before settling.
    GetTransform()->SetLocalScale({});
    engine::Tween::Scale(GetTransform(), 1.f, 0.35f).SetEase(engine::EaseType::OutBack);
    if (leftOrRightSocialPage) {
        leftOrRightSocialPage->Save();
        const auto views = IntegerExtensions::AbbrivateNum(leftOrRightSocialPage->LastViewAmount());
        SnapshotPageDetail::Show(viewText, views);
        SnapshotPageDetail::Show(viewTextBottom, views);
        SnapshotPageDetail::Show(heartText, IntegerExtensions::AbbrivateNum(leftOrRightSocialPage->LastHeartAmount()));
    }
    SnapshotPageDetail::Show(liveText, LeftOrRightSocialPage::LiveName());
    SnapshotPageDetail::Show(newRecordText, LocalizationManagerFV::Translate("LOR_RECORD").value_or("RECORD"));
    // Cleared first so that enabling the page again cannot leave two subscriptions to the same
    // event.
    subscriptions_.clear();
    if (const auto& root = GameManager::Instance; root && root->EventManager) {
        subscriptions_.emplace_back(root->EventManager->OnClickedNextButton, WeakAction(*this, &SnapshotPage::NextLevel));
    }
    if (nextButton) {
        subscriptions_.emplace_back(nextButton->Clicked(), WeakAction(*this, &SnapshotPage::ClickNextLevelButton));
    }
}

void SnapshotPage::OnDisable() {
    subscriptions_.clear();
}

void SnapshotPage::Init(const engine::Ref<LeftOrRightLevel>& level) {
    if (level) level->SetSnapshotSkins(skeletonAnimation);
    SettingsPanel::TryVibrate(services::VibrationType::Light);
    // Rearms the button but leaves levelCompleted_ as it is, so one page object completes one
    // level.
    _isClicked = false;
    if (const auto canvas = GetSceneObject()->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName(LayerName);
    const auto& root = GameManager::Instance;
    // False without a root or a config, so the button is then shown and there is still a way on.
    const bool autoNext = root && root->FernvaleConfig() && root->FernvaleConfig()->autoNextLevel;
    GenericTools::SetActive(nextButton, !autoNext);
    if (!autoNext) return;
    // The callback captures nothing of this page and looks the panel up when it fires, so the page
    // may be gone by then. Ignoring the time scale lets it fire while game time is stopped.
    engine::Tween::DelayedCall(0.75f, [] {
        if (const auto panel = SnapshotPageDetail::NextLevelPanelOfRoot()) panel->ShowPanel();
    }).SetIgnoreTimeScale();
}

void SnapshotPage::ClickNextLevelButton() {
    if (_isClicked) return;
    _isClicked = true;
    // If this press raises the next event at once, NextLevel has already run and the direct call
    // below returns early.
    if (const auto panel = SnapshotPageDetail::NextLevelPanelOfRoot()) panel->ClickGoNextLevelBtn();
    // The panel ignores a press while an earlier one is still marked; the level completes anyway.
    NextLevel();
}

void SnapshotPage::NextLevel() {
    // Both ways on (the page's button and the next-level panel's) end here: the level
    // completes once.
    if (levelCompleted_) return;
    // Set before CompleteLevel, so a listener that leads back into NextLevel stops at the check
    // above.
    levelCompleted_ = true;
    if (const auto& root = GameManager::Instance; root && root->EventManager) root->EventManager->CompleteLevel();
    if (leftOrRightPanel) leftOrRightPanel->StartRoutine(EndRoutine(0.55f));
}

// With the 0.55 s wait and the 0.25 s fade, the panel is destroyed about 0.8 s after NextLevel.
// Without a canvas group it goes right after the wait.
engine::Routine SnapshotPage::EndRoutine(float seconds) {
    co_await engine::WaitSeconds(seconds);
    const auto panel = leftOrRightPanel;
    if (!panel) co_return;
    if (!panelCanvasGroup) {
        panel->DestroyPanel();
        co_return;
    }
    engine::Tween::To(panelCanvasGroup, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, 0.f, 0.25f)
        .OnComplete([panel] {
            // Tested again because the panel may have been destroyed during the fade.
            if (panel) panel->DestroyPanel();
        });
}

} // namespace game

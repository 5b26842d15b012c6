/*
 * Turns button clicks into choices for the level and stages the curtain scene that follows the
 * last one. A click passes through HandleClick, which may put a rewarded video in between, then
 * PerformSelection, which locks further choices, and CompleteSelection, which raises the level's
 * step and announces the choice through the event hub. When the level calls OpenUpCurtains, three
 * curtain animations follow one another, each started by the end of the one before, and the social
 * page is set up after the first.
 */
#include "game/features/leftorright/LeftOrRightPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "game/features/leftorright/LeftOrRightCategoryTab.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/features/leftorright/LeftOrRightSocialPage.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightPanel);

void LeftOrRightPanel::Init() {
    GenericTools::SetActive(socialPage, false);
    ShowDressingControls(true);
    _currentLevel = GetSceneObject()->GetComponentInParent<LeftOrRightLevel>(true);
    // Without a level among its parents the panel removes itself, and the tabs, the lock and the
    // current tab are left as they were.
    if (!_currentLevel) {
        engine::Destroy(GetSceneObject());
        return;
    }
    for (int i = 0; i < static_cast<int>(categoryTabs.size()); ++i) {
        // The tab index counts from 0 and the level's step from 1, so at step 1 the tab in play is
        // index 0.
        if (categoryTabs[i]) categoryTabs[i]->Initialize(i, _currentLevel->CurrentStep);
    }
    _canSelect = true;
    currentTab_ = categoryTabs.empty() ? engine::Ref<LeftOrRightCategoryTab>() : categoryTabs.front();
}

void LeftOrRightPanel::ShowDressingControls(bool isShown) {
    GenericTools::SetActive(tabLayout, isShown);
    GenericTools::SetActive(leftButton, isShown);
    GenericTools::SetActive(rightButton, isShown);
}

bool LeftOrRightPanel::IsMusicOn() {
    // The audio manager is fetched on first use and kept. A true result therefore means
    // _audioManager is set, which Kill relies on.
    if (!_audioManager) {
        const auto& root = GameManager::Instance;
        if (root) _audioManager = root->AudioManager;
    }
    return _audioManager && _audioManager->IsMusicAudioSourceEnabled();
}

void LeftOrRightPanel::Kill() {
    if (danceSound) danceSound->Stop();
    if (IsMusicOn()) _audioManager->ControlMusicAudio(false);
    if (GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(false);
}

void LeftOrRightPanel::ToggleEvents(bool isToggled) {
    // Old subscriptions go first, so calling this twice doesn't make a handler run twice per
    // event.
    subscriptions_.clear();
    if (!isToggled) return;
    if (const auto hub = Hub()) {
        for (auto* event : {&hub->OnDecisionLevelOpened, &hub->OnSpecialLevelOpened, &hub->OnShowHomePagePanel}) {
            subscriptions_.emplace_back(*event, WeakAction(*this, &LeftOrRightPanel::DestroyPanel));
        }
        for (auto* event : {&hub->OnDecisionLevelClosed, &hub->OnSpecialLevelClosed, &hub->OnShowGameIn}) {
            subscriptions_.emplace_back(*event, WeakAction(*this, &LeftOrRightPanel::Init));
        }
        subscriptions_.emplace_back(hub->OnLeftOrRightOptionSelectionActive,
                                    WeakAction(*this, &LeftOrRightPanel::ActivateSelection));
    }
    if (leftButton) subscriptions_.emplace_back(leftButton->Clicked(), WeakAction(*this, &LeftOrRightPanel::HandleClickLeft));
    if (rightButton) subscriptions_.emplace_back(rightButton->Clicked(), WeakAction(*this, &LeftOrRightPanel::HandleClickRight));
}

void LeftOrRightPanel::DestroyPanel() {
    // Kill comes first, so that the dance sound is stopped and the music control set back to false
    // before the object goes.
    Kill();
    engine::Destroy(GetSceneObject());
}

int LeftOrRightPanel::CurrentStep() const {
    return _currentLevel ? _currentLevel->CurrentStep : 0;
}

ContentType LeftOrRightPanel::ContentTypeOf(bool isLeft) const {
    const auto container = _currentLevel ? _currentLevel->SelectionContainer() : nullptr;
    // Step 1 reads record 0. A missing level, catalogue or record counts as Default, so the choice
    // then needs no video.
    const auto* record = container ? container->Record(CurrentStep() - 1) : nullptr;
    const auto type =
        record ? record->selectionContents.Side(isLeft).contentType : ContentType::Default;
    engine::EngineLog::Warning(std::string("type : ") + (type == ContentType::Rewarded ? "Rewarded" : "Default"));
    return type;
}

ContentType LeftOrRightPanel::GetLeftContentType() const {
    return ContentTypeOf(true);
}

ContentType LeftOrRightPanel::GetRightContentType() const {
    return ContentTypeOf(false);
}

void LeftOrRightPanel::HandleClick(bool isLeft) {
    if (!_canSelect) {
        engine::EngineLog::Error("Returning... buttons are not active right now");
        return;
    }
    if (ContentTypeOf(isLeft) != ContentType::Rewarded) {
        PerformSelection(isLeft);
        return;
    }
    auto& video = services::Kestrow::RewardedVideo();
    // With no video loaded the player gets a message and _canSelect stays true, so the other side
    // can still be clicked.
    if (!services::Kestrow::Instance().Ready() || !video.IsLoaded()) {
        const auto& root = GameManager::Instance;
        if (root && root->UiManager && root->UiManager->MessagePanel) root->UiManager->MessagePanel->ShowMessage("NO_ADS_NOW", {});
        return;
    }
    video.Show(WeakAction(*this,
                          [isLeft](LeftOrRightPanel& self) { self.PerformSelection(isLeft); }),
               WeakAction(*this, [](LeftOrRightPanel& self) { self._canSelect = true; }), std::nullopt);
}

void LeftOrRightPanel::PerformSelection(bool isLeftSelected) {
    // Checked again because the video's callback can arrive well after the click that passed the
    // check in HandleClick.
    if (!_canSelect) return;
    _canSelect = false;
    CompleteSelection(isLeftSelected);
}

void LeftOrRightPanel::CompleteSelection(bool isLeftSelected) {
    if (!_currentLevel) {
        engine::EngineLog::Error("currentLevel is null");
        return;
    }
    // The tab is taken from the old step, then the step rises, then the choice is announced. At
    // step 3 the current tab becomes index 2 and the level hears of the choice with CurrentStep at
    // 4. Raising the step first would send the bubble to the next category's tab.
    const int tab = _currentLevel->CurrentStep - 1;
    if (tab >= 0 && tab < static_cast<int>(categoryTabs.size())) currentTab_ = categoryTabs[tab];
    _currentLevel->TryUpdateCurrentStep();
    if (const auto hub = Hub()) hub->SelectLeftOrRightOption(isLeftSelected);
}

void LeftOrRightPanel::PlayCurtain(int index, std::function<void(LeftOrRightPanel&)> next) {
    SkeletonTools::SwitchWithComplete(curtainSkeleton, index, false, false,
                                      next ? WeakAction(*this, std::move(next)) : SkeletonTools::Action{});
}

void LeftOrRightPanel::OpenUpCurtains(std::function<void()> onComplete) {
    // The test run replaces the whole sequence: no social page is set up and onComplete is not
    // called.
    if (playTestCurtain) {
        PlayCurtainTest();
        return;
    }
    PlayCurtain(1, [onComplete = std::move(onComplete)](LeftOrRightPanel& self) {
        self.ShowDressingControls(false);
        if (self.socialPage) {
            self.socialPage->GetSceneObject()->SetActive(true);
            self.socialPage->Init(self._currentLevel);
        }
        // Read before the music control is changed, because the dance sound depends on how the
        // music stood until now. The call also fills _audioManager for the next line.
        const bool musicOn = self.IsMusicOn();
        if (self._audioManager) self._audioManager->ControlMusicAudio(true);
        if (musicOn && self.danceSound) self.danceSound->Play();
        self.PlayCurtain(2, [onComplete](LeftOrRightPanel& panel) {
            // The caller's changes are made after animation 2 has ended and before 3 starts.
            if (onComplete) onComplete();
            panel.PlayCurtain(3, {});
        });
    });
}

void LeftOrRightPanel::PlayCurtainTest() {
    PlayCurtain(1, [](LeftOrRightPanel& self) {
        self.PlayCurtain(2, [](LeftOrRightPanel& panel) {
            panel.PlayCurtain(3, [](LeftOrRightPanel& last) {
                engine::EngineLog::Error("curtain is closed");
                const auto& root = GameManager::Instance;
                if (root && root->UiManager && root->UiManager->NextLevelPanel) root->UiManager->NextLevelPanel->ShowPanel();
                if (const auto hub = Hub()) hub->CompleteLevel();
                // The panel destroys itself last, after the next-level panel is asked for and the
                // level is reported complete.
                engine::Destroy(last.GetSceneObject());
            });
        });
    });
}

} // namespace game
